#pragma once
// The result steps of prac over the tables of a data session, and the month of one employee as
// the monthly data window and the wage calculator compute it (napln_vp).

#include "platform/value/value.h"

namespace dufo {

class PracTables;
class WorkArea;
struct VyplRow;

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

// napln_vp: the month of the object's employee (its CCIS): the working row in PRAC_V from PRAC,
// the monthly rows (of every kind, also without hours), the insurance rows, the sick-pay items
// of the period summed into it, computed, stored back, the result rows, the warnings (unless
// nehlasit_neni) and the month fields of the employee record. Leaves PRAC_V with the computed
// row and neither VYPLATC nor VYPLATY in the session. Needs DOD, PRAC, SLM, MESDATA, NEMDATA and
// TRVDATA open.
void napln_vp(PracTables& p, bool nehlasit_neni = false);

}  // namespace dufo
