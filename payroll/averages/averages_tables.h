#pragma once
// The average hourly earnings over the tables of a data session: POMPRUM, VYPOC_PRUM and ODMENY
// as result sets, the funds of an employee found in PRAC.

#include "payroll/averages/averages.h"

namespace dufo {

struct AppState;
class DataSession;
class PracTables;

// vypprum: POMPRUM of the quarter ending with `period` (months 3, 6, 9 or 12), ordered by CCIS,
// left open and selected. Needs PRAC, ROKDATA, SLM and DOD open; false with a message otherwise.
bool vypprum(AppState& app, DataSession& session, int period);

// hodinovy_prumer of the employee from period p1 to p2; leaves VYPOC_PRUM and ODMENY open.
// Needs the tables of vypprum.
Decimal hodinovy_prumer(PracTables& p, qint64 employee, int p1, int p2);

// The funds of an employee of PRAC (0 when not there).
Decimal vrat_fond(DataSession& session, qint64 employee, const QDate& first, const QDate& last);
Decimal pracd_q(DataSession& session, qint64 employee, int quarter);

// The code list and roles as the averages read them from SLM and DOD of the session.
AverageRules averageRules(DataSession& session);

}  // namespace dufo
