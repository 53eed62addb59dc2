// Readers whose layouts are not read yet.
#include "bank/statements/z_banky.h"

namespace dufo::bank {

#define DUFO_PENDING(name) \
    bool z_banky::name() { return fail(QStringLiteral("Tento formát výpisu zatím nelze načíst.")); }
DUFO_PENDING(cs_csv)
DUFO_PENDING(cb_dsk)
DUFO_PENDING(csob_xml1)
DUFO_PENDING(gem_rf)
DUFO_PENDING(ppl_txt)
DUFO_PENDING(cposta_txt)
DUFO_PENDING(kb_xls)
DUFO_PENDING(rb_ekom)
DUFO_PENDING(era_postovni)
DUFO_PENDING(ge_xml)
bool z_banky::rb_csv(const QString&) { return fail(QStringLiteral("Tento formát výpisu zatím nelze načíst.")); }

}  // namespace dufo::bank
