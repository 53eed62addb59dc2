// The ONZ notice record.
#include "cssz/cssz.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"

namespace dufo::onz {

QString rootStart(int) { return {}; }
QString rootEnd(int) { return {}; }
Decimal mesicniHruba(const Decimal&, const Decimal&) { return {}; }

cssz::cssz(AppState& app, DataSession& session) : app_(app), session_(session) {}

bool cssz::napln(cssz*, qint64) { return false; }
void cssz::nacti(const QString&) {}
void cssz::nacti(WorkArea&) {}
void cssz::nacti(const FieldRow&) {}
bool cssz::uloz(const QString&) { return false; }
bool cssz::uloz(WorkArea&) { return false; }
void cssz::uloz(FieldRow&) const {}
bool cssz::kontrola() { return false; }
void cssz::kontrola_2022() {}
void cssz::kontrola_2009() {}
void cssz::kontrola_2008() {}
void cssz::addchyba(const QString&) {}
bool cssz::k_rc(const Value&) { return false; }
bool cssz::gen_xml() { return false; }
bool cssz::gen_xml9() { return false; }
void cssz::hlava(int, const QString&) {}
void cssz::xmlx(const QString&, const Value&, const QString&, bool, bool) {}
void cssz::pata(int, const QString&) {}
QString cssz::valtxt(const QString& t, bool* ok) { if (ok) *ok = true; return t; }
Value cssz::property(QStringView) const { return {}; }
bool cssz::setProperty(QStringView, const Value&) { return false; }
void cssz::zamestnavatel(bool) {}
bool cssz::writeElement(bool) { return false; }

}  // namespace dufo::onz
