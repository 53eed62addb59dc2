#pragma once
// The wage rows of a newly opened month: MESDATA emptied and filled from the standing rows of
// ZALDATA, as the month close and the year close open a month.

#include <QString>

namespace dufo {

class DataSession;

// Needs open in `session`: MESDATA (exclusively: it is emptied), ZALDATA, PRAC and SLM. Every
// live ZALDATA row whose employee's PRAC row does not have CVYR set (a row whose employee is
// missing from PRAC is copied too) becomes a MESDATA row with DPRAC, DSTR, DSLM, DNAKL, DATOD,
// DATDO, DHOD, DDNU, DPROC, DCENA and DCASTKA; DOVOL_S, DATZOD and DATZDO stay empty. A row
// whose component is of the monthly-wage kind (SLM.LTYP "M") gets DCASTKA = DCENA,
// DDNU = dnum and DHOD = the employee's CHODD × dnum. False, with *error, when a table is
// missing or a write fails.
bool fillNewMonthRows(DataSession& session, int dnum, QString* error = nullptr);

}  // namespace dufo
