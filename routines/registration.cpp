// Birth numbers, date texts and the years of an employment.
#include "routines/registration.h"

namespace dufo {

QString valrc(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

BirthNumber checkBirthNumber(const QString& text)
{
    const QString rc = text.trimmed();
    const qsizetype len = rc.size();
    // Comparing lengths after valrc detects foreign characters: nine digits with a slash are ten
    // characters long but leave only nine, so the number is refused.
    if ((len != 9 && len != 10) || valrc(rc).size() != len)
        return BirthNumber::BadLength;
    const int yy = rc.left(2).toInt();
    // The length chooses the century: with nine digits 53 is 1953 and 54 is 1854; with ten digits
    // 54 is 1954 and 53 is 2053.
    const int year = len == 9 ? (yy > 53 ? 1800 : 1900) + yy : (yy > 53 ? 1900 : 2000) + yy;
    int month = rc.mid(2, 2).toInt();
    // The added 70 and 20 are taken off only from 2004. In an earlier year such a month stays as
    // it is and fails the date test below, as does a month outside all the ranges.
    if (month >= 71 && month <= 82 && year > 2003)
        month -= 70;
    else if (month >= 51 && month <= 62)
        month -= 50;
    else if (month >= 21 && month <= 32 && year > 2003)
        month -= 20;
    int day = rc.mid(4, 2).toInt();
    if (day > 40)
        day -= 40;
    if (!QDate::isValid(year, month, day))
        return BirthNumber::BadDate;
    // Nine-digit numbers never get past 1953, so only ten-digit ones are checked here. Ten digits
    // can exceed a 32-bit int, hence the 64-bit value.
    if (year > 1953) {
        const qint64 whole = rc.toLongLong();
        if (whole % 11 != 0) {
            // Until 1985 a first nine digits leaving 10 got the check digit 0.
            const bool remainder10 = rc.left(9).toLongLong() % 11 == 10 && rc.back() == u'0';
            if (!remainder10)
                return BirthNumber::CheckDigit;
        }
    }
    return BirthNumber::Valid;
}

BirthNumber checkBirthNumber(const Value& rc)
{
    if (rc.isNumeric())
        return checkBirthNumber(rc.number().toString(0).remove(u' '));
    return checkBirthNumber(rc.text());
}

QString birthNumberFault(BirthNumber result)
{
    switch (result) {
    case BirthNumber::Valid: return {};
    case BirthNumber::BadLength: return QStringLiteral(" (chybná délka)");
    case BirthNumber::BadDate: return QStringLiteral(" (neplatné datum)");
    case BirthNumber::CheckDigit: return QStringLiteral(" (kontrolní číslice)");
    }
    return {};
}

QString cssz_dat(const QDate& d, bool dayAndMonthOnly)
{
    if (!d.isValid())
        return {};
    const QString dm = QStringLiteral("%1.%2.").arg(d.day()).arg(d.month());
    return dayAndMonthOnly ? dm : dm + QString::number(d.year());
}

QString cssz_dat(const Value& d, bool dayAndMonthOnly)
{
    // A date-time gives the empty text as well, unlike in obdobi, which accepts both types.
    return d.type() == Value::Type::Date ? cssz_dat(d.date(), dayAndMonthOnly) : QString();
}

QString den_mes(const QDate& d)
{
    if (!d.isValid())
        return QStringLiteral("00.00.");
    return QStringLiteral("%1.%2.").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0'));
}

int rokdny(const QDate& start, const QDate& end, bool years, const QDate& today)
{
    const QDate last = end.isValid() ? end : today;
    if (!start.isValid() || !last.isValid() || last < start)
        return 0;
    // the end day is a day of the span: count up to the day after it
    const QDate to = last.addDays(1);
    int whole = 0;
    QDate at = start;
    // Each step starts from the previous anniversary, not from start. addMonths falls back to the
    // last day of a shorter month, so a start on 29 February 2020 moves to 28 February 2021 and
    // stays on the 28th, even in 2024.
    for (QDate next = at.addMonths(12); next <= to; next = at.addMonths(12)) {
        at = next;
        // Bounds the loop, and gives 0 for the days as well as for the years.
        if (++whole > 100)
            return 0;
    }
    // The days run from the last anniversary reached: for 1.1.2020 to 1.1.2021, at is 1.1.2021 and
    // to is 2.1.2021, which leaves 1.
    return years ? whole : static_cast<int>(at.daysTo(to));
}

}  // namespace dufo
