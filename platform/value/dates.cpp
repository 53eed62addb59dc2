// Date and period helpers.
#include "platform/value/dates.h"

#include <algorithm>
#include <optional>

namespace dufo {

namespace {

// Digits only, at most maxLen of them; blanks around are allowed.
std::optional<int> number(QStringView part, int maxLen)
{
    part = part.trimmed();
    // The length limit also keeps the sum below well within an int, so it needs no overflow check:
    // callers ask for at most 4 digits.
    if (part.isEmpty() || part.size() > maxLen)
        return std::nullopt;
    int v = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

}  // namespace

QDate parseDate(QStringView text)
{
    const auto parts = text.split(u'.');
    if (parts.size() != 3)
        return QDate();
    const auto day = number(parts[0], 2);
    const auto month = number(parts[1], 2);
    const QStringView yearText = parts[2].trimmed();
    if (!day || !month || (yearText.size() != 2 && yearText.size() != 4))
        return QDate();
    auto year = number(yearText, 4);
    if (!year)
        return QDate();
    // 1.2.49 becomes 2049 and 1.2.50 becomes 1950. The length of the text decides, not the value,
    // so a year typed as 0049 stays 49.
    if (yearText.size() == 2)
        *year += *year < 50 ? 2000 : 1900;
    if (*year < 1)
        return QDate();
    return QDate(*year, *month, *day);  // invalid combinations give a null date
}

QString formatDate(const QDate& d)
{
    if (!d.isValid())
        return QStringLiteral("  .  .    ");
    return QStringLiteral("%1.%2.%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString dtos(const QDate& d)
{
    // Years that do not fit four digits give blanks too, so the result is eight characters long in
    // every case.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return QString(8, QLatin1Char(' '));
    return QStringLiteral("%1%2%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QDate fromDtos(QStringView text)
{
    // Eight blanks, which dtos gives for the empty date, shrink to nothing here and fail the
    // length test.
    text = text.trimmed();
    if (text.size() != 8)
        return QDate();
    const auto y = number(text.mid(0, 4), 4), m = number(text.mid(4, 2), 2), d = number(text.mid(6, 2), 2);
    if (!y || !m || !d || *y < 1)
        return QDate();
    return QDate(*y, *m, *d);
}

int dayOfWeekMondayFirst(const QDate& d) { return d.isValid() ? d.dayOfWeek() : 0; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

QDate lastDayOfMonth(int year, int month)
{
    if (month < 1 || month > 12 || year < 1)
        return QDate();
    return QDate(year, month, daysInMonth(year, month));
}

QDate lastDayOfMonth(const QDate& d) { return d.isValid() ? lastDayOfMonth(d.year(), d.month()) : QDate(); }

QDate addMonths(const QDate& d, int months)
{
    if (!d.isValid())
        return QDate();
    // Months counted as one number, in 64 bits so that a large count cannot overflow. 31.1.2025 +
    // 1 gives 2025 * 12 + 0 + 1 = 24301, hence y = 2025 and m = 2.
    const long long total = (long long)d.year() * 12 + (d.month() - 1) + months;
    // Rounds down below zero as well, where plain division rounds towards zero: a total of -1
    // gives y = -1 and m = 12, so m stays within 1..12.
    const long long y = total >= 0 ? total / 12 : (total - 11) / 12;
    const int m = int(total - y * 12) + 1;
    if (y < 1 || y > 9999)
        return QDate();
    const int last = daysInMonth(int(y), m);
    // 28.2.2025 is a month end and moves to 31.3.; 30.1.2025 is not, and one month on the min cuts
    // it to 28.2.
    const bool monthEnd = d.day() == daysInMonth(d.year(), d.month());
    return QDate(int(y), m, monthEnd ? last : std::min(d.day(), last));
}

}  // namespace dufo
