#pragma once
// The arithmetic of the wage compensation from 2009, one place for the sick-pay item, the
// isolation allowance and the check of the year's compensation:
//   the hourly reduction limits: each daily limit (REDHR1-3 of DOD) times 0.175, rounded up to
//   whole hellers (1466 gives 256.55, 2199 gives 384.83, 4397 gives 769.48);
//   the reduced average: the parts of the hourly average up to each limit at 90, 60 and 30 %,
//   each product rounded half up to three decimals; nothing above the third limit counts;
//   the compensation: the reduced average times 0.6 (three decimals) times the hours, rounded up
//   to whole crowns (a whole amount stays as it is).

#include "platform/value/decimal.h"

namespace dufo::sickness {

struct HourlyLimits {
    Decimal t1, t2, t3;
};

HourlyLimits hourlyLimits(const Decimal& redhr1, const Decimal& redhr2, const Decimal& redhr3);
Decimal reducedAverage(const Decimal& average, const HourlyLimits& limits);
// The compensation of one hour: the reduced average times 0.6, rounded to three decimals.
Decimal hourlyCompensation(const Decimal& reduced);
Decimal compensation(const Decimal& reduced, const Decimal& hours);

// The guaranteed hourly wage of a group for the weekly hours: from 37.5 hours a week the group's
// hourly wage times 40 / weekly hours, rounded to two decimals; for a shorter week as it is.
Decimal guaranteedHourly(const Decimal& groupHourly, const Decimal& weeklyHours);

}  // namespace dufo::sickness
