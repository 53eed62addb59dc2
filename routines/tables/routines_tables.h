#pragma once
// The date, period and text routines over the tables of the service object's current data
// session, as the program and the report layouts call them: the settings row DOD, the current
// row of the selected table, the wage components SLM and the children DETI.
//
// A table or field that a routine needs and does not find is logged through vq.chyba (no error
// window) and read as empty, as the runtime's error handler would let the program go on.

#include "platform/value/decimal.h"
#include "platform/value/value.h"
#include "routines/calendar.h"

#include <QDate>
#include <QString>
#include <optional>

namespace dufo {

class vq_proc;

// pdnu and psvatek with the holiday list of DOD when DOD is open in the current data session
// (within the year of its DOBDZ), the built-in list otherwise.
int pdnu(vq_proc& vq, const QDate& first, const QDate& last, int type);
bool psvatek(vq_proc& vq, const QDate& d);

// DNUM and DNUS of DOD in the current data session.
WorkingDays workingDays(vq_proc& vq);
// DNUM - DNUS, and its text (" 20 pracovních dnů +2 svátky").
int pocdnu(vq_proc& vq);
QString pocdnu_text(vq_proc& vq);

// Whether the employee of the current row of the selected table (PRAC or a copy of its rows:
// CPOM, CVYR, CDATZ, CDATK) was employed at some time from `first` to `last`.
bool podminka(vq_proc& vq, const QDate& first, const QDate& last);

// The describing text of the current row of the selected pay-row table (DSLM, DDNU, DHOD,
// DCENA, DPROC, DSRU, DSRS, DATOD, DATDO) with LTYP, LSKU and JEDNOTKA of the first row of SLM
// whose LCIS is its component (SLM's position is not moved; a component missing from SLM reads
// as a blank type). The N of monthly rates is `pocetDnum` when the caller has set it, otherwise
// DNUM of DOD.
QString vypltext(vq_proc& vq, std::optional<int> pocetDnum = std::nullopt);

// The progress of record `recno` out of `ccrec` (procent_text) shown as the wait text, which
// stays until replaced or cleared; nothing is shown when ccrec is 0 or not a number. Gives the
// empty text, for a layout that calls it inside an expression.
QString procent(vq_proc& vq, int recno, const Value& ccrec);

// The monthly child credit of `employee` for `period` over DETI in the current data session,
// with DZV_DITE1..3 of the current row of DOD (either table opened through use when it is not
// open there). Every row of the employee that is not the spouse's and not deleted is visited in
// DETI's order; DCASTKA and the month's POR / ZTPP columns are written where they change. DETI
// is left as the selected table. nullopt when a table cannot be opened or a row could not be
// written (logged); the rows written before stay written.
std::optional<Decimal> prepoc_dan_zv(vq_proc& vq, qint64 employee, int period);

// The child credit of the employee of the current row of PRAC in the current data session:
// prepoc_dan_zv when CZDAN is 0 (signed declaration) and CPOM_SD is false, else 0. CDAN_ZV is
// rewritten only when it differs. nullopt as for prepoc_dan_zv, or when
// PRAC is not open or CDAN_ZV could not be written.
std::optional<Decimal> storeChildCredit(vq_proc& vq, int period);

}  // namespace dufo
