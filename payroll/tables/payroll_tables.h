#pragma once
// The steps of the computation that work over whole tables of a data session: the sums of a
// result set of rows into PRAC_V, the notional bases of agreements into PRAC, and the permanent
// deductions of one employee into VYPLATC.

#include "payroll/compute/garnishments.h"
#include "platform/value/value.h"

namespace dufo {

struct AppState;
class DataSession;
class PracTables;

// Sums the rows of the result set named by `alias` (in its current order: by employee, then by
// component) into PRAC_V, creating missing working rows from PRAC. Needs PRAC_V (tag CCIS), DOD,
// SLM (tag LCIS) and PRAC open. An alias that is not a text or not open is reported.
void nacti_slm(AppState& app, DataSession& session, const Value& alias, bool currentMonth);

// The notional bases and insurance flags of agreements from MESDATA into PRAC, for every
// employee (0) or one. Needs MESDATA, PRAC (tag CCIS) and SLM (tag LCIS) open.
void nacti_fiktz(AppState& app, DataSession& session, qint64 employee);

// The employee's permanent deductions of the object's record: builds TRV1 from TRVDATA, appends
// the result rows to VYPLATC and changes the object's S900. False when TRVDATA or VYPLATC is not
// open.
bool napln_trv(PracTables& p, GarnishmentFigures* figures = nullptr);

}  // namespace dufo
