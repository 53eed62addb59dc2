/*
 * Formats one plan day of a sick-pay row for printing, with its hours and a paid mark.
 */
#include "sickness/entry/plh.h"

#include "platform/value/runtime.h"
#include "records/record.h"

namespace dufo::sickness {

namespace {

QString day(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString plh(const rec::NEMDATA& row, int n)
{
    if (n < 1 || n > 22)
        return QString();
    const Decimal hours = rec::get(row, QStringLiteral("HOD") + day(n)).number();
    const bool paidNow = rec::get(row, QStringLiteral("PLAC") + day(n)).number() == Decimal(1);
    // Only the number is trimmed, so the two-character ending stays: 8.5 hours give "8.50 P" when
    // paid.
    return rt::transform(Value(hours), QStringLiteral("99.99")).trimmed()
           + (paidNow ? QStringLiteral(" P") : QStringLiteral("  "));
}

}  // namespace dufo::sickness
