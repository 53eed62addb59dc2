#pragma once
// Date and period routines used all over the program: periods to dates, day counts of a kind,
// whether an employee was employed in an interval, the working days of the open period as a
// number and a text, and the Czech month names. Pure functions; what the program reads from
// its tables is handed in explicitly.

#include "monthly/calendar.h"

#include <QDate>
#include <QString>

namespace dufo {

// The working days of the open period, from the settings row DOD:
// dnum = DOD.DNUM (Monday to Friday of the period, paid holidays included),
// dnus = DOD.DNUS (public holidays on Monday to Friday).
struct WorkingDays {
    int dnum = 0;
    int dnus = 0;
};

// What podminka reads of the current employee row (PRAC or a copy of its rows):
// cpom = CPOM, cvyr = CVYR, cdatz = CDATZ, cdatk = CDATK.
struct EmployeeDates {
    int cpom = 0;
    bool cvyr = false;
    QDate cdatz;
    QDate cdatk;
};

// First day of the period's month; the empty date when the month is not 1 to 12 (YYYY13).
QDate datum1(int period);

// Days of the given type (0 working, 1 weekend, 2 weekday holiday, 3 any) from `first` to `last`,
// both included; 0 when `last` is before `first`. `company` as for ptyp_dne.
int pdnu(const QDate& first, const QDate& last, int type, const Holidays* company = nullptr);

// True when the date is a public holiday on Monday to Friday.
bool psvatek(const QDate& d, const Holidays* company = nullptr);

// Working days of the open period without paid holidays: DNUM - DNUS.
int pocdnu(const WorkingDays& wd);
// The same as the text of the background window and the global tdnu:
// " 21 pracovních dnů", " 22 pracovních dnů + 1 svátek", " 20 pracovních dnů +2 svátky".
// The count takes three characters, the holidays one; wider numbers are written in full.
QString pocdnu_text(const WorkingDays& wd);

// Whether the employee was employed at some time from `first` to `last`.
bool podminka(const EmployeeDates& e, const QDate& first, const QDate& last);

// Czech name of the month ("Leden" ... "Prosinec"); the empty text outside 1 to 12.
QString pmonth(int month);

// Days Monday to Friday of the period's month, public holidays included; 0 when the month is
// not 1 to 12.
int pracdnu(int period);

}  // namespace dufo
