#pragma once
// Inside the statement readers: columns of fixed records and strict number fields.

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace dufo::bank::detail {

// Columns from..to of a line, 1-based and inclusive; what lies past the end reads as empty.
inline QStringView col(QStringView line, int from, int to)
{
    if (from > line.size())
        return {};
    return line.mid(from - 1, std::min<qsizetype>(to - from + 1, line.size() - from + 1));
}

// A field of digits, blanks around them allowed; a blank field is 0 when blankIsZero.
bool digits(QStringView field, qint64* out, bool blankIsZero = true);
// A field of hundredths (digits only) as an amount.
bool hundredths(QStringView field, Decimal* out);
// The runtime's reading: leading blanks, a sign, digits, a decimal comma, up to the first
// other character; 0 without a digit there.
Decimal number(QStringView text);
// Whether the whole text, trimmed, is one decimal number (a sign, digits, one "," or ".";
// blanks between digit groups).
bool isAmount(QStringView text);
// The leading whole number of a text as the runtime reads it, towards zero.
qint64 whole(QStringView text);
// The last `places` digits of a whole number (a symbol reduced to its column).
qint64 lastDigits(qint64 n, int places);
// A date of valid parts, else the empty date.
QDate dateOf(int year, int month, int day);
// The day's number in its year (1 January is 1), 0 for the empty date.
qint64 dayOfYear(const QDate& d);

}  // namespace dufo::bank::detail
