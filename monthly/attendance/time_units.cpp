/*
 * Rounds attendance times to quarter hours, with the same limits for both notations.
 */
#include "monthly/attendance/time_units.h"

namespace dufo::attendance {

Decimal quarterHoursFromHhmm(const Decimal& hhmm)
{
    if (hhmm.isNegative())
        return Decimal(0);
    const long long v = hhmm.toInt64();
    const long long hours = v / 100, minutes = v % 100;
    // From 53 minutes the hour is carried: 753 gives 8.00, while 752 gives 7.75.
    Decimal add = minutes < 8 ? Decimal(0)
                  : minutes < 23 ? Decimal::fromMantissa(25, 2)
                  : minutes < 38 ? Decimal::fromMantissa(50, 2)
                  : minutes < 53 ? Decimal::fromMantissa(75, 2)
                                 : Decimal(1);
    return (Decimal(hours) + add).withScale(2);
}

Decimal quarterHoursFromMinutes(const Decimal& minutes)
{
    if (minutes.isNegative())
        return Decimal(0);
    // Counts whole quarters first: 52 minutes give 3, then 0.75.
    return minutes.divide(15, 0).divide(4, 2);
}

}  // namespace dufo::attendance
