// The arithmetic of the wage compensation: hourly limits rounded up to hellers, the reduced
// average in its three bands, the compensation rounded up to crowns, the guaranteed hourly wage.

#include "sickness/compensation.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

// Parses the text exactly, so that a value such as 384.83 carries no binary rounding. The text
// must be a valid number, as the parse result is dereferenced unchecked.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

}  // namespace

// Each hourly limit is the daily one times 0.175. For 2199 that is 384.825, which becomes 384.83,
// while 1552 gives exactly 271.6 and stays.
TEST(Compensation, HourlyLimitsAreRoundedUpToHellers)
{
    const struct {
        int l1, l2, l3;
        const char *t1, *t2, *t3;
    } cases[] = {
        {1552, 2328, 4656, "271.6", "407.4", "814.8"},      // 2025: exact
        {1466, 2199, 4397, "256.55", "384.83", "769.48"},   // 2024: 384.825 and 769.475 go up
        {1633, 2449, 4897, "285.78", "428.58", "856.98"},   // 2026: 285.775 goes up
        {1182, 1773, 3545, "206.85", "310.28", "620.38"},   // 2021
    };
    for (const auto& c : cases) {
        const HourlyLimits t = hourlyLimits(c.l1, c.l2, c.l3);
        EXPECT_EQ(t.t1, dec(c.t1)) << c.l1;
        EXPECT_EQ(t.t2, dec(c.t2)) << c.l2;
        EXPECT_EQ(t.t3, dec(c.t3)) << c.l3;
    }
}

// The bands count at 90, 60 and 30 percent. An average of 300 in 2025 gives 271.60 x 0.9 + 28.40 x
// 0.6 = 244.44 + 17.04 = 261.48. For 80 hours, 261.48 x 0.6 x 80 = 12551.04, rounded up to 12552.
// Whatever exceeds the third limit adds nothing.
TEST(Compensation, ReducedAverageAndAmount)
{
    const HourlyLimits y2025 = hourlyLimits(1552, 2328, 4656);
    const HourlyLimits y2024 = hourlyLimits(1466, 2199, 4397);
    // Limits of zero leave no band to count in, so the reduced average is 0 whatever the average.
    const HourlyLimits none = hourlyLimits(0, 0, 0);
    const struct {
        const char* what;
        const HourlyLimits& limits;
        const char *average, *reduced, *hours;
        int amount;
    } cases[] = {
        {"2025 two bands, 80 h", y2025, "300.00", "261.48", "80", 12552},
        {"2025 above the third limit", y2025, "900.00", "448.14", "8", 2152},
        {"2025 first band only", y2025, "250.00", "225", "8", 1080},
        {"2024 two bands, 32 h", y2024, "300.00", "256.965", "32", 4934},
        {"2024 whole crowns stay", y2024, "200.00", "180", "8", 864},
        {"2024 above the third limit", y2024, "900.00", "423.258", "1", 254},
        {"exactly at the first limit", y2025, "271.60", "244.44", "0", 0},
        {"no limits", none, "300.00", "0", "80", 0},
    };
    for (const auto& c : cases) {
        const Decimal r = reducedAverage(dec(c.average), c.limits);
        EXPECT_EQ(r, dec(c.reduced)) << c.what;
        // The amount is computed from the unrounded reduced average: 256.965 x 0.6 x 32 =
        // 4933.728, hence 4934.
        EXPECT_EQ(compensation(r, dec(c.hours)), Decimal(c.amount)) << c.what;
    }
    // The hourly compensation keeps three decimals: 261.48 x 0.6 = 156.888.
    EXPECT_EQ(hourlyCompensation(dec("261.48")), dec("156.888"));
}

// A week of 37.5 hours raises the wage to 100 x 40 / 37.5 = 106.67. A week of 30 hours leaves it
// at 100.00 and is not scaled to 133.33.
TEST(Compensation, GuaranteedHourlyWageOfTheWeek)
{
    EXPECT_EQ(guaranteedHourly(dec("100.00"), dec("37.5")), dec("106.67"));
    EXPECT_EQ(guaranteedHourly(dec("100.00"), dec("40")), dec("100.00"));
    EXPECT_EQ(guaranteedHourly(dec("100.00"), dec("30")), dec("100.00"));
}
