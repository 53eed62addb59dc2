#pragma once
// The wage rows of a newly opened month: MESDATA emptied and filled from the standing rows of
// ZALDATA, as the month close and the year close open a month.

#include <QString>

namespace dufo {

class DataSession;

// Which month the rows open: the one after a month close, or January after the year close.
enum class NewMonth { AfterMonthClose, January };

// Needs open in `session`: MESDATA (exclusively: it is emptied), ZALDATA, PRAC and SLM. Every
// live ZALDATA row becomes a MESDATA row with DPRAC, DSTR, DSLM, DNAKL, DATOD, DATDO, DHOD, DDNU,
// DPROC, DCENA and DCASTKA; DOVOL_S, DATZOD and DATZDO stay empty. A row whose component is of
// the monthly-wage kind (SLM.LTYP "M") gets DCASTKA = DCENA and DDNU = dnum.
// After a month close the rows of an employee whose PRAC row has CVYR set (employment ended) are
// left out (a row whose employee is missing from PRAC is copied), and a monthly-wage row gets
// DHOD = the employee's CHODD × dnum. January takes every row, ended employees' too, and a
// monthly-wage row keeps the standing row's DHOD.
// False, with *error, when a table is missing or a write fails.
bool fillNewMonthRows(DataSession& session, int dnum, NewMonth month, QString* error = nullptr);

}  // namespace dufo
