#pragma once
// The calendar of the payroll: periods to dates, the type of a day (working day, weekend, public
// holiday), day counts of a kind, the working days of a period and whether an employee was
// employed in an interval. Periods are YYYYMM numbers handled by dufo::period
// (platform/value/dates.h); a period YYYY13 (December closed, the year close pending) is
// December in every routine here. Pure functions: the company's holiday list and the fields of
// a row are handed in.

#include "platform/value/dates.h"
#include "platform/value/value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace dufo {

// Day types of ptyp_dne.
enum DayType : int {
    kWorkingDay = 0,   // Monday to Friday, not a public holiday
    kWeekendDay = 1,   // Saturday or Sunday (also when it is a public holiday)
    kHolidayDay = 2,   // public holiday on Monday to Friday
    kAnyDay = 3,       // pdnu only: every calendar day
};

// Day key of a date: day * 100 + month (24 December is 2412).
int dayKey(const QDate& d);

// Easter Sunday of a Gregorian year (1583 and later); the empty date before.
QDate easterSunday(int year);

// The company's public holidays of its open year.
// Filled from the settings row DOD: `year` from DOBDZ (YYYYMM, YYYY13 included) and the day keys
// from DSVAT (C 80). DSVAT is read in 15 fixed slots of four characters at positions 1, 6, 11,
// ..., 71; each slot is trimmed, a blank slot is skipped, and a slot that is not a whole number
// is skipped. Only the first 15 entries count. The text is parsed, never evaluated.
struct Holidays {
    int year = 0;
    QList<int> dayKeys;

    static Holidays fromSettings(int dobdz, const QString& dsvat);
    bool covers(const QDate& d) const { return d.isValid() && d.year() == year; }
    bool listed(const QDate& d) const { return dayKeys.contains(dayKey(d)); }
};

// The built-in public holidays, used outside the company's open year or when no company list is
// at hand: 1.1., 1.5., 8.5., 5.7., 6.7., 28.9., 28.10., 17.11., 24.-26.12. of every year, Easter
// Monday of every year, and Good Friday from 2016 on. Weekday is not looked at.
bool isBuiltInHoliday(const QDate& d);

// Type of a day. `company` is the holiday list of DOD when the settings row is open in the
// caller's data session, nullptr otherwise; within its year only its list counts (an empty list
// means no holidays that year). The empty date gives kWorkingDay.
int ptyp_dne(const QDate& d, const Holidays* company = nullptr);

// True when the date is a public holiday on Monday to Friday.
bool psvatek(const QDate& d, const Holidays* company = nullptr);

// Days of the given type (0 working, 1 weekend, 2 weekday holiday, 3 any) from `first` to `last`,
// both included; 0 when `last` is before `first` or either date is empty.
int pdnu(const QDate& first, const QDate& last, int type, const Holidays* company = nullptr);

// Period YYYYMM of a date; the empty date gives 0.
inline int obdobi(const QDate& d) { return period::fromDate(d); }
// The same for a value: a date or date-time gives its period; any other value gives nullopt,
// upon which the caller shows and logs obdobiErrorText() (error number 0) and goes on with 0.
std::optional<int> obdobi(const Value& v);
QString obdobiErrorText();   // "Chyba v použití funkce OBDOBI."

// First day of the period's month (YYYY13: 1 December); the empty date for an invalid period.
inline QDate datum1(int p) { return period::firstDay(p); }
// Calendar days of the period's month (28 to 31; YYYY13: 31); 0 for an invalid period.
inline int dny_obd(int p) { return period::daysIn(p); }
// Days Monday to Friday of the period's month, public holidays included (YYYY13: December's);
// 0 for an invalid period.
int pracdnu(int period);

// Working days (type 0) from the later of the period's first day and d1 to the earlier of its
// last day and d2; an empty d1 / d2 means the period's first / last day. 0 when the interval
// misses the period or the period is invalid.
int nem_pd(int period, const QDate& d1, const QDate& d2, const Holidays* company = nullptr);

// The working days of the open period, from the settings row DOD:
// dnum = DOD.DNUM (Monday to Friday of the period, paid holidays included),
// dnus = DOD.DNUS (public holidays on Monday to Friday).
struct WorkingDays {
    int dnum = 0;
    int dnus = 0;
};

// Working days of the open period without paid holidays: DNUM - DNUS.
int pocdnu(const WorkingDays& wd);
// The same as the text of the background window and the global tdnu:
// " 21 pracovních dnů", " 22 pracovních dnů + 1 svátek", " 20 pracovních dnů +2 svátky".
// The count takes three characters, the holidays one; wider numbers are written in full.
QString pocdnu_text(const WorkingDays& wd);

// What podminka reads of the current employee row (PRAC or a copy of its rows):
// cpom = CPOM, cvyr = CVYR, cdatz = CDATZ, cdatk = CDATK.
struct EmployeeDates {
    int cpom = 0;
    bool cvyr = false;
    QDate cdatz;
    QDate cdatk;
};

// Whether the employee was employed at some time from `first` to `last`. Dates compare as the
// runtime compares them: the empty date lies before every other date, so a filled start date is
// after an empty last date.
bool podminka(const EmployeeDates& e, const QDate& first, const QDate& last);

// Czech name of the month ("Leden" ... "Prosinec"); the empty text outside 1 to 12.
QString pmonth(int month);

}  // namespace dufo
