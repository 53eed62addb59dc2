#pragma once
// What the members of the social-insurance overview share: the company row, the one-row POM0
// that a form prints over, and the checked file of an overview.

#include "cssz/overviews/prehled_sp.h"
#include "cssz/overviews/sp_members.h"
#include "settings/company_settings.h"
#include "vq_class/export/authority/export_file.h"

#include "platform/table/file/dbf.h"

#include <QList>

#include <memory>
#include <span>
#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
namespace expr {
class Variables;
}
namespace outputs {
class tiskv;
}
}

namespace dufo::cssz::detail {

// DOD of the panel's session; a stop message and nullopt when it is not open.
std::optional<CompanySettings> dodOf(outputs::tiskv& panel);

// The form `layout` over the one blank row of POM0 (made again), with the panel's variables and
// `vars` added by the caller. POM0 stays open unless `zavrit`.
bool tiskFormulare(outputs::tiskv& panel, const QString& layout, const std::shared_ptr<expr::Variables>& vars,
                   bool zavrit = false);

// The file of an overview: the figures checked (`chyba`, named), then the save step of
// authority::saveAuthorityFile (`caption`, the proposed `name`, `filings` is DOD.DCESTA_PL and
// `folder` where the question opens). False when refused, cancelled or failed.
bool ulozSoubor(outputs::tiskv& panel, const QString& chyba, const QByteArray& bytes, const QString& schema,
                const QString& caption, const QString& name, const QString& filings, authority::AuthorityFolder folder);

// A per-employee list over POM related to PRAC0, POM closed afterwards.
bool tiskSeznamu(outputs::tiskv& panel, WorkArea& pom, const QString& layout, const std::shared_ptr<expr::Variables>& vars);

// POM made again (an open one closed first): PRAC, the amount columns `sloupce` (N 12,2, CASTKA_SP
// N 14,2), JMENO, DRUH and `more`. Null (the session's error set) when it could not be made.
WorkArea* novyPom(DataSession& session, std::span<const char* const> sloupce, const QList<FieldDef>& more);

// The per-employee list of a period up to 2022 (sp_stare.h), POM closed afterwards.
bool tiskStarehoSouhrnu(outputs::tiskv& panel, const CompanySettings& dod);

// The stop messages of the rows of old sickness benefits.
void stareNemocenske(outputs::tiskv& panel, const std::vector<qint64>& ccis);

// The start of every member up to 2022: the period's rows, the company, and in list mode the
// list (nullopt then); otherwise the overview values before the dialog, the old-sickness
// messages shown. nullopt also when something is missing (already reported).
struct Zacatek {
    CompanySettings dod;
    SpStaryPrehled p;
};
std::optional<Zacatek> zacni(outputs::tiskv& panel, bool sestava);
// The completion dialog when the caller gave one.
void dialog(const SpDialogy& d, SpDoplneni which, SpStare& h, bool zmeny);
// The panel's variables with the overview values.
std::shared_ptr<expr::Variables> promenne(outputs::tiskv& panel, const SpStare& h);
// A writer of the panel's period (mesic, rok).
prehled_sp zapisovac(outputs::tiskv& panel, const CompanySettings& dod);
// The file of 2011 and 2012 (PVPOJ2010, or PVPOJ2012 from 2012): prehlYYYYMMDD.xml in DCESTA_PL.
bool ulozDo2012(outputs::tiskv& panel, const CompanySettings& dod, const SpStare& h);

}  // namespace dufo::cssz::detail
