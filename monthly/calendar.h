#pragma once
// Periods and the calendar: the period of a date, the days of a period, the type of a day
// (working day, weekend, public holiday) and the working days of a period inside an interval.
// Pure functions: the company's holiday list is handed in as a parsed Holidays value.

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

// Period YYYYMM of a date; the empty date gives 0.
int obdobi(const QDate& d);
// The same for a value: a date or date-time gives its period; any other value gives nullopt,
// upon which the caller shows and logs obdobiErrorText() (error number 0) and goes on with 0.
std::optional<int> obdobi(const Value& v);
QString obdobiErrorText();   // "Chyba v použití funkce OBDOBI."

// Calendar days of the period's month (28 to 31). YYYY13 counts as December; a period whose
// month is not 1 to 13 gives 0.
int dny_obd(int period);

// Days of the given type (0, 1, 2, or 3 for every day) from `first` to `last`, both included;
// 0 when `last` is before `first` or either date is empty.
int countDaysOfType(const QDate& first, const QDate& last, int type, const Holidays* company = nullptr);

// Working days (type 0) from the later of the period's first day and d1 to the earlier of its
// last day and d2; an empty d1 / d2 means the period's first / last day. 0 when the interval
// misses the period. YYYY13 counts as December; any other month outside 1..12 gives 0.
int nem_pd(int period, const QDate& d1, const QDate& d2, const Holidays* company = nullptr);

}  // namespace dufo
