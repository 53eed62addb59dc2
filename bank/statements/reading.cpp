/*
 * Turns text fields into numbers and dates. digits(), and hundredths() built on it, refuse a field
 * with a wrong character, while number(), and whole() built on it, read as far as they can and
 * report no failure. A reader that must reject bad input therefore checks it with digits() or
 * isAmount() first.
 */
#include "bank/statements/reading.h"

#include "platform/value/runtime.h"

namespace dufo::bank::detail {

bool digits(QStringView field, qint64* out, bool blankIsZero)
{
    const QStringView f = field.trimmed();
    *out = 0;
    if (f.isEmpty())
        return blankIsZero;
    // Eighteen digits fit into qint64, a nineteenth could overflow it. After a refusal *out is 0.
    if (f.size() > 18)
        return false;
    qint64 n = 0;
    for (QChar c : f) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    *out = n;
    return true;
}

// 0000012345 becomes mantissa 12345 with two decimals, 123.45; a blank field is refused.
bool hundredths(QStringView field, Decimal* out)
{
    qint64 n = 0;
    if (!digits(field, &n, false))
        return false;
    *out = Decimal::fromMantissa(n, 2);
    return true;
}

Decimal number(QStringView text)
{
    // the runtime's VAL with the decimal comma; a point ends the number
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 mantissa = 0;
    int digitsRead = 0, scale = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u',' && !comma) {
            comma = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        // Leading zeros count as well. The points are replaced so that they still end the number
        // in rt::val().
        if (++digitsRead > 18)
            return rt::val(text.toString().replace(u'.', u'_'));   // beyond the fast path
        mantissa = mantissa * 10 + (c - u'0');
        // Each digit after the comma raises the scale: 1234,50 ends as mantissa 123450 with scale
        // 2.
        scale += comma;
    }
    return Decimal::fromMantissa(negative ? -mantissa : mantissa, scale);
}

bool isAmount(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool any = false, point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u' ' || c == QChar(0xA0))
            continue;   // between digit groups
        if (c >= u'0' && c <= u'9')
            any = true;
        else if ((c == u',' || c == u'.') && !point)
            point = true;
        else
            return false;
    }
    return any;
}

qint64 whole(QStringView text) { return number(text).trunc().toInt64(); }

// The sign is kept: -12345 to 4 places is -2345. places must not pass 18, or the power of ten
// overflows.
qint64 lastDigits(qint64 n, int places)
{
    qint64 m = 1;
    for (int i = 0; i < places; ++i)
        m *= 10;
    return n < 0 ? -((-n) % m) : n % m;
}

QDate dateOf(int year, int month, int day)
{
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

qint64 dayOfYear(const QDate& d) { return d.isValid() ? d.dayOfYear() : 0; }

}  // namespace dufo::bank::detail
