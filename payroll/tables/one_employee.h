#pragma once
// The result steps of prac over the tables of a data session, and the month of one employee as
// the monthly data window and the wage calculator compute it (napln_vp).

#include "payroll/tables/vyplaty_layout.h"
#include "platform/value/value.h"

#include <cstdint>
#include <vector>

namespace dufo {

class PracTables;
class WorkArea;

// A computed row appended to a result set of the VYPLATY layout.
bool appendVyplRow(WorkArea& area, const VyplRow& row);

// napln_slm: one result row of the object's employee into VYPLATC. The group counts only as a
// text, days and hours only as numbers. False when VYPLATC is not open.
bool napln_slm(PracTables& p, const Value& component, const Value& amount, const Value& group = {},
               const Value& days = {}, const Value& hours = {});
// napln_vps: every result row of the object's employee into VYPLATC, the permanent deductions
// and garnishments of TRVDATA between them; changes the object's S900.
bool napln_vps(PracTables& p);
// napln_trv4: the employee's employer-paid insurance rows 470 to 474 of TRVDATA into VYPLATC.
bool napln_trv4(PracTables& p);

// One row of the employee's month as the run writes it into VYPLATY; for a monthly row the
// record of MESDATA it came from (0 for every other row).
struct MonthRow {
    VyplRow row;
    std::uint32_t mesdataRecno = 0;
};

// napln_vp: the month of the object's employee (its CCIS), computed as the payroll run of the
// open period computes it: the run's computation over his person (his main employment and its
// further employments), the same input rows, sums, bases handed on, result rows. Leaves PRAC_V
// with his computed row and neither VYPLATC nor VYPLATY in the session; writes the month fields
// of his employee record and the notional bases of the person's employments, shows the warnings
// (unless nehlasit_neni) and, when asked, hands over his rows in the order of VYPLATY. Needs DOD,
// PRAC, SLM, MESDATA, NEMDATA and TRVDATA open.
void napln_vp(PracTables& p, bool nehlasit_neni = false, std::vector<MonthRow>* rows = nullptr);

}  // namespace dufo
