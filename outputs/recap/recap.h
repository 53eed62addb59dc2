#pragma once
// The recapitulation by wage component of the print panel's period (rekapitulace): hours, days
// and amounts of each component summed for the whole company (rek_celk, layout r0slozky) or per
// cost centre for costs (rek_str, r0slozks), over all employees or one kind of agreement,
// printed or exported to a spreadsheet. The company-wide recapitulation carries the employer's
// social insurance computed once from the company's bases.

#include "platform/value/decimal.h"

#include <QString>
#include <functional>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::outputs {

class tiskv;

// The choices of fmtisk_rek.
struct RecapChoice {
    int sestava = 1;  // 1 company, 2 per cost centre
    int vyber = 1;    // 1 all, 2 without DPP, 3 DPP only, 4 without DPČ, 5 DPČ only
    QString volba = QStringLiteral("N");  // "A" print, "E" export, "N" nothing
};

// The text of `vyber` for the layouts: "vše", "bez DPP", "jen DPP", "bez DPČ", "jen DPČ".
QString tx_pomer(int vyber);

struct CompanyRecap {
    WorkArea* pom = nullptr;  // null on failure (the session's error says why)
    int pompocp = 0;          // distinct employees with chosen rows
    Decimal employerShare;    // of the whole period, whatever the choice
};

// POM (dslm, dnaz, dhod, ddnu, dcastka) by component from VYPLATY and PRAC0 of the session,
// related by dslm to SLM when it is open. Left selected.
CompanyRecap buildCompanyRecap(DataSession& session, int period, int vyber);

// POM (dstr, snaz, dslm, dnaz, dhod, ddnu, dcastka) by cost centre and component, and POCPRAC
// (dstr, pocet) indexed on dstr; POM related by dslm to SLM, by dstr to STR and POCPRAC. POM
// left selected; null on failure.
WorkArea* buildCentreRecap(DataSession& session, int vyber);

// The panel's methods: the export flag false prints, true exports to the file of the panel's
// file question (nothing when none was chosen).
bool rek_celk(tiskv& panel, bool exportXls, int vyber);
bool rek_str(tiskv& panel, bool exportXls, int vyber);

// "Tisk" of "Rekapitulace podle složek mezd:": the choice through `dialog` (fmtisk_rek, in the
// panel's data session), then rek_celk or rek_str; "N" does nothing.
bool rekapitulace(tiskv& panel, const std::function<void(RecapChoice&)>& dialog);

}  // namespace dufo::outputs
