#pragma once
// The levy totals (t0souce, layout R0SOUHRN) and the tax-advance summary (t0soudp, R1SOUHRN) of
// the print panel's period: one row per employee in POM, each column the sum of its components'
// amounts in VYPLATY, a component after a minus sign subtracted.

#include <QString>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::outputs {

class tiskv;

enum class LevySummary {
    Totals,       // "Celkové": R0SOUHRN
    TaxAdvances,  // "Zálohy na DP": R1SOUHRN
};

QString levyLayout(LevySummary kind);

// POM from VYPLATY of the session: `poradi`, `prac` and the columns of the summary, one row per
// employee with at least one listed component, ordered by `poradi` and employee number; related
// by `prac` to PRAC0 when it is open. Left selected; null (with the session's error) when
// VYPLATY is not open or POM cannot be made.
WorkArea* buildLevySummary(DataSession& session, LevySummary kind);

// The panel's buttons: the period loaded, POM built and printed with `obdobiX`.
bool t0souce(tiskv& panel);
bool t0soudp(tiskv& panel);

}  // namespace dufo::outputs
