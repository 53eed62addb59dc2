// The payroll period YYYYMM.
#include "platform/value/period.h"

#include "platform/value/dates.h"

#include <algorithm>

namespace dufo {

// Calendar steps on the YYYYMM number: year and month are split off, moved, and put together again
// by of(). Month 13 has its own branches in next() and previous(), while dates, quarters and month
// counting fold it into December. An invalid period is turned away first, except in format().
Period Period::fromDate(const QDate& d) { return d.isValid() ? of(d.year(), d.month()) : Period(); }

bool Period::isValid() const
{
    const int y = year(), m = month();
    return p_ > 0 && m >= 1 && m <= 13 && y >= 1900 && y <= 9999;
}

Period Period::next(bool throughThirteen) const
{
    if (!isValid())
        return Period();
    const int y = year(), m = month();
    if (m == 12)
        return throughThirteen ? of(y, 13) : of(y + 1, 1);
    if (m == 13)
        return of(y + 1, 1);
    return of(y, m + 1);
}

Period Period::previous() const
{
    if (!isValid())
        return Period();
    const int y = year(), m = month();
    if (m == 1)
        return of(y - 1, 12);
    if (m == 13)
        return of(y, 12);
    return of(y, m - 1);
}

Period Period::addMonths(int months) const
{
    if (!isValid())
        return Period();
    // Months are counted from year 0 with January as 0: 202511 plus 3 is 24300 + 10 + 3 = 24313,
    // which is year 2026, remainder 1, so 202602.
    const long long total = (long long)year() * 12 + (std::min(month(), 12) - 1) + months;
    // Rounds down for negative totals too, which keeps the remainder in 0..11.
    const long long y = total >= 0 ? total / 12 : (total - 11) / 12;
    const int m = int(total - y * 12) + 1;
    const Period r = of(int(y), m);
    return r.isValid() ? r : Period();
}

QDate Period::firstDay() const
{
    if (!isValid())
        return QDate();
    return QDate(year(), std::min(month(), 12), 1);
}

QDate Period::lastDay() const
{
    if (!isValid())
        return QDate();
    return lastDayOfMonth(year(), std::min(month(), 12));
}

int Period::daysIn() const
{
    const QDate last = lastDay();
    return last.isValid() ? last.day() : 0;
}

int Period::quarter() const
{
    if (!isValid())
        return 0;
    return (std::min(month(), 12) - 1) / 3 + 1;
}

QString Period::format() const
{
    // No validity check: the null period gives "0000/00".
    return QStringLiteral("%1/%2").arg(year(), 4, 10, QLatin1Char('0')).arg(month(), 2, 10, QLatin1Char('0'));
}

}  // namespace dufo
