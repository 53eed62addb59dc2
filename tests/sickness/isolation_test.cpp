// The isolation allowance: the days within the fourteen, the hours of the weekdays, the cap of
// 370 crowns a day, the allowance rounded down, and the hand-entry mode.

#include "tests/sickness/sick_fixture.h"

#include "sickness/compensation.h"
#include "sickness/isolation.h"

using namespace dufo;
using namespace dufo::test;

namespace {

struct IsolationTest : SickFixture {};

TEST_F(IsolationTest, AllowanceOfTheDays)
{
    const struct {
        const char* what;
        const char* average;
        QDate from, to;
        int paidBefore;
        int days;
        QDate end;
        const char *hours, *compensation, *ninety, *perDay;
        int allowance;
    } cases[] = {
        {"Monday to Friday over the cap", "250.00", d(3, 3, 2025), d(7, 3, 2025), 0, 5, d(7, 3, 2025), "40", "5090",
         "9000", "370", 1850},
        {"a week below the cap", "150.00", d(3, 3, 2025), d(9, 3, 2025), 0, 7, d(9, 3, 2025), "40", "3240", "5400",
         "308.57", 2160},
        {"ten days paid before", "150.00", d(3, 3, 2025), d(9, 3, 2025), 10, 4, d(6, 3, 2025), "32", "2592",
         "4320", "370", 1480},
        {"a weekend only", "150.00", d(8, 3, 2025), d(9, 3, 2025), 0, 2, d(9, 3, 2025), "0", "0", "0", "0", 0},
        {"an empty end is one day", "150.00", d(3, 3, 2025), QDate(), 0, 1, d(3, 3, 2025), "8", "648", "1080",
         "370", 370},
        {"into the next month", "150.00", d(25, 3, 2025), d(5, 4, 2025), 0, 12, d(5, 4, 2025), "72", "5832",
         "9720", "324", 3888},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = newItem(7, c.from, c.to);
        item->dprum = dec(c.average);
        item->dprum_red = sickness::reducedAverage(item->dprum, sickness::hourlyLimits(1182, 1773, 3545));
        item->iz_od = c.from;
        item->iz_do = c.to;
        item->dnu_iz_z = c.paidBefore;
        sickness::prepoc_iz(*item, 8, nullptr);
        EXPECT_EQ(item->dnu_iz_p, Decimal(c.days));
        EXPECT_EQ(item->iz_do, c.end);
        EXPECT_EQ(item->hod_iz_p, dec(c.hours));
        EXPECT_EQ(item->dcast_nah, dec(c.compensation));
        EXPECT_EQ(item->dcastiz_90, dec(c.ninety));
        EXPECT_EQ(item->iz_den, dec(c.perDay));
        EXPECT_EQ(item->dcastka_iz, Decimal(c.allowance));
    }
}

TEST_F(IsolationTest, AllDaysPaidAndHandEntry)
{
    auto item = newItem(7, d(3, 3, 2025), d(14, 3, 2025));
    item->dprum = dec("150.00");
    item->dprum_red = dec("135");
    // Fourteen days paid in earlier periods: nothing is left, the amounts stay.
    item->iz_od = d(3, 3, 2025);
    item->dnu_iz_z = 14;
    item->dcastka_iz = 99;
    sickness::prepoc_iz(*item, 8, nullptr);
    EXPECT_EQ(item->dnu_iz_p, Decimal(0));
    EXPECT_EQ(item->iz_do, d(2, 3, 2025));
    EXPECT_EQ(item->hod_iz_p, Decimal(0));
    EXPECT_EQ(item->dcastka_iz, Decimal(99));

    // By hand: the typed days and hours stay, the amounts follow them.
    item->rucne_iz = true;
    item->dnu_iz_z = 0;
    item->dnu_iz_p = 3;
    item->hod_iz_p = 20;
    sickness::prepoc_iz(*item, 8, nullptr);
    EXPECT_EQ(item->dnu_iz_p, Decimal(3));
    EXPECT_EQ(item->dcast_nah, Decimal(1620));
    EXPECT_EQ(item->dcastiz_90, dec("2700"));
    EXPECT_EQ(item->iz_den, dec("360"));
    EXPECT_EQ(item->dcastka_iz, Decimal(1080));

    // An item of an earlier period keeps what was paid with it.
    item->dobd = 202502;
    item->hod_iz_p = 40;
    sickness::prepoc_iz(*item, 8, nullptr);
    EXPECT_EQ(item->dcastka_iz, Decimal(1080));
}

TEST_F(IsolationTest, DailyHoursOfTheEmployeeAndTheCompanysHolidays)
{
    addEmployee(7, dec("150.00"), 6);
    // 8 May 2025 is a Thursday holiday: it counts with the daily hours.
    auto item = newItem(7, d(5, 5, 2025), d(11, 5, 2025));
    item->dprum = dec("150.00");
    item->dprum_red = dec("135");
    item->iz_od = d(5, 5, 2025);
    item->iz_do = d(11, 5, 2025);
    sickness::prepoc_iz(*item);
    EXPECT_EQ(item->hod_iz_p, Decimal(30));
}

}  // namespace
