#pragma once
// The per-employee list of the social-insurance amounts of a period of 2023 to 2025 (layouts
// R2SOUHRN23, R2SOUHRN24, R2SOUHRN25): POM with one row per employee of the computed rows and
// per employee employed in the period, every amount summed, the name, ordered by name (A_TRIDIT
// of DOD) or number, related by PRAC to PRAC0; and the totals of the overview below it.
//
// Each base bears one employer rate as in the overview (sp_overview.h): from 2025 a base of an
// employee with both flags counts in the fourth category's column alone.
//
// sum_s480(employee): the report function of the employer's cost of an employee, the sum of
// components 400, 500 and 510 of the payslip print's POM (DPRAC, DSLM, DCASTKA).

#include "platform/value/decimal.h"

#include <QString>

namespace dufo {
class DataSession;
class WorkArea;
class vq_proc;
namespace expr {
class Variables;
}
namespace outputs {
class tiskv;
}
}

namespace dufo::cssz {

// The totals of the list: suma_zakl, suma_zakl1, suma_zakl_z, suma_spno, suma_poj, suma_poj_z,
// suma_sl, sp_snizeni, sum_snizpoj (sp_snizvz with a row of SLEVY_SP) and from 2025 suma_zakl_iv,
// suma_poj_iv, sum_65_sl and sum_65_z.
struct SpSouhrn {
    Decimal suma_zakl, suma_zakl_z, suma_zakl_iv, suma_spno, suma_poj, suma_poj_z, suma_poj_iv, suma_sl, sum_65_sl,
        sum_65_z, sp_snizvz, sum_snizpoj;
    bool sp_snizeni = false;
    void publish(expr::Variables& into, int rok) const;
};

// POM in `session` for the period (an open one is closed first), left selected and ordered; the
// totals into `out`. Null (the session's error set) when VYPLATY or PRAC0 is missing.
WorkArea* vytvorSouhrn(DataSession& session, int obdobi, bool a_tridit, SpSouhrn& out);

// The list printed from the panel (VYPLATY and PRAC0 loaded), POM closed afterwards.
bool tiskSouhrnu(outputs::tiskv& panel, int rok);

// The employer's cost of `ccis` from the session's POM (rows copied into POM_S480, which stays
// open); the selected work area stays selected. 0 without rows or without POM.
Decimal sum_s480(DataSession& session, qint64 ccis);
// SUM_S480 among the report functions, over the current data session of `vq` (once).
void registerSumS480(vq_proc& vq);

}  // namespace dufo::cssz
