/*
 * Stateless decimal arithmetic: the limits from hourlyLimits go into reducedAverage, whose result
 * feeds hourlyCompensation and, through it, compensation.
 */
#include "sickness/compensation.h"

#include "payroll/compute/rates.h"

namespace dufo::sickness {

HourlyLimits hourlyLimits(const Decimal& redhr1, const Decimal& redhr2, const Decimal& redhr3)
{
    const auto hourly = [](const Decimal& daily) { return (daily * rates::kSickHourlyLimitFactor).ceil(2); };
    return {hourly(redhr1), hourly(redhr2), hourly(redhr3)};
}

Decimal reducedAverage(const Decimal& average, const HourlyLimits& t)
{
    const auto part = [&](const Decimal& from, const Decimal& to) {
        if (average <= from)
            return Decimal(0);
        return (average <= to ? average : to) - from;
    };
    // With limits 256.55 and 384.83 an average of 300 splits into 256.55, 43.45 and 0, which gives
    // 230.895 + 26.07 = 256.965.
    const Decimal p1 = average <= t.t1 ? average : t.t1;
    const Decimal p2 = t.t2 > t.t1 ? part(t.t1, t.t2) : Decimal(0);
    const Decimal p3 = t.t3 > t.t2 ? part(t.t2, t.t3) : Decimal(0);
    return (p1 * rates::kSickBand1).round(3) + (p2 * rates::kSickBand2).round(3)
           + (p3 * rates::kSickBand3).round(3);
}

Decimal hourlyCompensation(const Decimal& reduced)
{
    return (reduced * rates::kSickCompensationShare).round(3);
}

Decimal compensation(const Decimal& reduced, const Decimal& hours)
{
    // The hourly figure is already rounded here: 256.965 gives 154.179, and 8 hours of it
    // 1233.432, so 1234 crowns.
    return (hourlyCompensation(reduced) * hours).ceil(0);
}

Decimal guaranteedHourly(const Decimal& groupHourly, const Decimal& weeklyHours)
{
    if (weeklyHours < rates::kGuaranteedWeekFrom)
        return groupHourly.round(2);
    // Multiplied before dividing, so only the result is rounded: 100 at 37.5 hours gives 106.67.
    return (groupHourly * rates::kGuaranteedWeekHours).divide(weeklyHours, 2);
}

}  // namespace dufo::sickness
