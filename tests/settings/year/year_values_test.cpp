// The years the program holds and the built-in components each of them writes.
#include "settings/year/year_values.h"

#include <gtest/gtest.h>

namespace dufo {
namespace {

TEST(YearValues, HeldFrom2012To2025)
{
    // Both ends are tested from each side: 2012 and 2025 are held, while 2011 and 2026 lie one
    // year beyond.
    EXPECT_FALSE(hasYearValues(2011));
    EXPECT_TRUE(hasYearValues(2012));
    EXPECT_TRUE(hasYearValues(2025));
    EXPECT_FALSE(hasYearValues(2026));
    // A year outside the range gives an empty optional and an empty list, not the values of the
    // nearest year.
    EXPECT_FALSE(yearValues(2026).has_value());
    EXPECT_TRUE(builtInComponents(2026).isEmpty());
    // Entries are day and month. Easter moves, so each year needs its own list: 0604 is Easter
    // Monday 2015, while 2025 has 1804 and 2104.
    EXPECT_EQ(yearValues(2015)->dsvat, QStringLiteral("0101,0604,0105,0805,0607,2809,2810,1711,2412,2512"));
    EXPECT_EQ(yearValues(2025)->dsvat,
              QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612"));
}

TEST(YearValues, ComponentListOfEachYear)
{
    struct Case {
        int year;
        int count;
        const char* name498;
        bool hidden498;
        bool has496, has551;
    };
    const char* oldName = "Základ ZP (po krácení MVZ)";
    const char* newName = "Základ pro zdrav.poj.";
    // Component 498 changes its name from 2015 and is hidden in 2013 and 2014 alone; 496 starts in
    // 2015, 551 in 2025.
    const Case cases[] = {
        {2012, 19, oldName, false, false, false}, {2013, 23, oldName, true, false, false},
        {2014, 23, oldName, true, false, false},  {2015, 29, newName, false, true, false},
        {2017, 29, newName, false, true, false},  {2018, 31, newName, false, true, false},
        {2021, 32, newName, false, true, false},  {2022, 33, newName, false, true, false},
        {2024, 33, newName, false, true, false},  {2025, 34, newName, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const QList<BuiltInComponent> list = builtInComponents(c.year);
        EXPECT_EQ(list.size(), c.count);
        bool has496 = false, has551 = false;
        for (const BuiltInComponent& b : list) {
            if (b.lcis == 498) {
                EXPECT_EQ(b.lnaz, QString::fromUtf8(c.name498));
                EXPECT_EQ(b.lnetisk, c.hidden498);
            }
            if (b.lcis == 496) {
                has496 = true;
                EXPECT_TRUE(b.lnetisk);
            }
            // One match anywhere in the list keeps the flag set; comparing it after the loop also
            // catches a component present in a year that should lack it.
            has551 |= b.lcis == 551;
        }
        EXPECT_EQ(has496, c.has496);
        EXPECT_EQ(has551, c.has551);
    }
}

}  // namespace
}  // namespace dufo
