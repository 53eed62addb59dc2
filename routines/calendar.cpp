// The calendar routines: holidays, day types, day counts, working days and the employment test.
#include "routines/calendar.h"

#include <algorithm>
#include <array>

namespace dufo {

namespace {

// Keys in the form dayKey produces, so 805 is 8 May. The Easter days move from year to year and
// are worked out in isBuiltInHoliday instead.
constexpr std::array<int, 11> kFixedHolidays = {101, 105, 805, 507, 607, 2809, 2810, 1711, 2412, 2512, 2612};
constexpr int kGoodFridayFrom = 2016;

QString paddedNumber(int n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char(' '));
}

// The empty text counts as no digits, which is how blank slots drop out. Signs are refused too,
// although toInt would accept them.
bool isDigits(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

}  // namespace

int dayKey(const QDate& d)
{
    return d.isValid() ? d.day() * 100 + d.month() : 0;
}

// Integer form of the well-known Gregorian Easter computation. For 2024: a = 10, h = 4, l = 5, m =
// 0, so n = 123, and 123 / 31 = 3 with 123 % 31 + 1 = 31 gives 31 March. All divisions must
// truncate.
QDate easterSunday(int year)
{
    if (year < 1583)
        return {};
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Either 0 or 1; when it is 1, n drops by 7 and the date moves a week earlier.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(year, n / 31, n % 31 + 1);
}

Holidays Holidays::fromSettings(int dobdz, const QString& dsvat)
{
    Holidays h;
    h.year = Period(dobdz).year();
    for (int slot = 0; slot < 15; ++slot) {
        // Slots start five characters apart but only four are read, so the separator between
        // entries is never looked at. Past the end of the text mid gives an empty string, so a
        // short list needs no length check.
        const QString entry = dsvat.mid(slot * 5, 4).trimmed();
        if (!isDigits(entry))
            continue;
        bool ok = false;
        const int key = entry.toInt(&ok);
        if (ok)
            h.dayKeys.append(key);
    }
    return h;
}

bool isBuiltInHoliday(const QDate& d)
{
    if (!d.isValid())
        return false;
    const int key = dayKey(d);
    if (std::find(kFixedHolidays.begin(), kFixedHolidays.end(), key) != kFixedHolidays.end())
        return true;
    // Before 1583 there is no computed Easter, and only the fixed dates count.
    const QDate easter = easterSunday(d.year());
    if (!easter.isValid())
        return false;
    if (d == easter.addDays(1))
        return true;
    // Good Friday lies two days before the Sunday: with Easter on 31 March 2024 it is 29 March.
    return d.year() >= kGoodFridayFrom && d == easter.addDays(-2);
}

int ptyp_dne(const QDate& d, const Holidays* company)
{
    if (!d.isValid())
        return kWorkingDay;
    // The weekend test comes first, so a holiday on a Saturday, such as 28 September 2024, is a
    // weekend day and is not counted as a holiday by pdnu or psvatek.
    if (d.dayOfWeek() >= 6)
        return kWeekendDay;
    // The company list replaces the built-in days for its year and is not merged with them: if 8
    // May is not listed, it is a working day there.
    const bool holiday = (company && company->covers(d)) ? company->listed(d) : isBuiltInHoliday(d);
    return holiday ? kHolidayDay : kWorkingDay;
}

std::optional<int> obdobi(const Value& v)
{
    if (v.type() != Value::Type::Date && v.type() != Value::Type::DateTime)
        return std::nullopt;
    return period::fromDate(v.date());
}

QString obdobiErrorText()
{
    return QStringLiteral("Chyba v použití funkce OBDOBI.");
}

int pdnu(const QDate& first, const QDate& last, int type, const Holidays* company)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return 0;
    // Must be answered before the loop, because ptyp_dne never returns kAnyDay. The added 1 counts
    // the first day: 1 to 31 March is 30 days apart but 31 days long.
    if (type == kAnyDay)
        return static_cast<int>(first.daysTo(last)) + 1;
    if (type < kWorkingDay || type > kHolidayDay)
        return 0;
    int count = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (ptyp_dne(d, company) == type)
            ++count;
    }
    return count;
}

int nem_pd(int p, const QDate& d1, const QDate& d2, const Holidays* company)
{
    QDate first = period::firstDay(p);
    QDate last = period::lastDay(p);
    if (!first.isValid())
        return 0;
    // The interval only ever shrinks. For period 202403 and a d1 of 5 April, first passes the last
    // day, 31 March, and pdnu returns 0 for the reversed interval.
    if (d1.isValid() && d1 > first)
        first = d1;
    if (d2.isValid() && d2 < last)
        last = d2;
    return pdnu(first, last, kWorkingDay, company);
}

bool psvatek(const QDate& d, const Holidays* company)
{
    return ptyp_dne(d, company) == kHolidayDay;
}

int pracdnu(int p)
{
    const QDate first = period::firstDay(p);
    if (!first.isValid())
        return 0;
    int count = 0;
    // Stops at the first day of the next month. Holidays are not consulted, so March 2024 gives 21
    // here, while pdnu with the built-in holidays gives 20 because of Good Friday.
    for (QDate d = first; d.month() == first.month(); d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5)
            ++count;
    }
    return count;
}

int pocdnu(const WorkingDays& wd)
{
    return wd.dnum - wd.dnus;
}

QString pocdnu_text(const WorkingDays& wd)
{
    const QString days = paddedNumber(pocdnu(wd), 3);
    if (wd.dnus == 0)
        return days + QStringLiteral(" pracovních dnů");
    if (wd.dnus == 1)
        return days + QStringLiteral(" pracovních dnů + 1 svátek");
    return days + QStringLiteral(" pracovních dnů +") + paddedNumber(wd.dnus, 1) + QStringLiteral(" svátky");
}

bool podminka(const EmployeeDates& e, const QDate& first, const QDate& last)
{
    // This case is settled before any date is looked at, so the interval has no effect on it.
    if (e.cpom == 9 && !e.cvyr)
        return true;
    // an empty date is the smallest: a filled start is after an empty last date
    if (e.cdatz.isValid() && (!last.isValid() || e.cdatz > last))
        return false;
    // cdatk counts only when cvyr is set. The comparison is strict: a cdatk equal to first still
    // overlaps by one day. An empty first excludes nobody, since no date lies before it.
    if (e.cvyr && e.cdatk.isValid() && first.isValid() && e.cdatk < first)
        return false;
    return true;
}

QString pmonth(int month)
{
    static const std::array<const char*, 12> names = {
        "Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
        "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};
    // Has to precede the lookup, which indexes the array with month - 1. Month 13 of a closed
    // December also gives the empty text.
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(names[static_cast<size_t>(month - 1)]);
}

}  // namespace dufo
