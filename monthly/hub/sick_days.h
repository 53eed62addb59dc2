#pragma once
// The sick days of an employee's month, one rule for every window that shows or stores them
// (PRAC.CNEMOC): every sick-note row of NEMDATA of the employee and the period counts, whatever
// its component. A row flags the days from its start (day 1 when it started before the period)
// to its end (the period's last day when it ends after the period or has not ended, UKON off);
// a row whose end date is empty or lies before the period flags nothing. A day flagged by two
// rows counts once.

#include <QDate>
#include <QList>

#include <array>

namespace dufo {

struct AppState;
class WorkArea;

struct SickNote {
    QDate from;    // DATOD
    QDate to;      // DATDO
    bool ended = false;  // UKON
};

// Flags of days 1 to 31 of the period (index 0 is day 1); days beyond the month stay false.
std::array<bool, 31> sickDayFlags(int period, const QList<SickNote>& notes);
int sickDayCount(int period, const QList<SickNote>& notes);

// The rows of `nemdata` (any order or filter; the pointer is put back) of the employee and the
// period.
QList<SickNote> sickNotes(WorkArea& nemdata, qint64 ccis, int period);

// prepoc: writes CNEMOC of every row of PRAC (retired and agency workers included) from the
// sick-note rows of the period, each row only when its value differs. One pass over each table.
// False when a write failed (reported through the service object's chyba).
bool prepoc(AppState& app, WorkArea& prac, WorkArea& nemdata, int period);

}  // namespace dufo
