#include "forms/pickers/calendar_picker.h"

#include <gtest/gtest.h>

using namespace dufo::pickers;

namespace {

bool holiday2025(const QDate& d)
{
    // Weekday holidays only, as the calendar's holiday test answers.
    return d == QDate(2025, 5, 1) || d == QDate(2025, 5, 8) || d == QDate(2025, 12, 24);
}

}  // namespace

TEST(CalendarPicker, FillsSixWeeksFromTheMondayWithColoursInTheirOrder)
{
    // 1 May 2025 is a Thursday; today 8 May is also a holiday: blue wins.
    CalendarPicker c({QDate(2025, 5, 1), QDate(2025, 5, 20), true, false}, QDate(2025, 5, 8), holiday2025);
    const auto& d = c.days();
    EXPECT_EQ(d[0].date, QDate(2025, 4, 28));
    EXPECT_EQ(d[41].date, QDate(2025, 6, 8));
    EXPECT_EQ(d[0].color, kGrey);
    EXPECT_TRUE(d[0].enabled);
    EXPECT_EQ(d[3].text, QStringLiteral(" 1"));
    EXPECT_EQ(d[3].color, kHoliday);
    EXPECT_TRUE(d[3].bold);
    EXPECT_EQ(d[10].color, kToday);  // 8 May
    EXPECT_EQ(d[11].color, kBlack);
    EXPECT_EQ(c.selected(), 22);     // 20 May
    EXPECT_EQ(c.ok(), QDate(2025, 5, 20));
}

TEST(CalendarPicker, OnlyTheShownMonthDisablesNeighboursListsAndToday)
{
    CalendarPicker c({QDate(2025, 1, 31), QDate(2025, 1, 31), false, true}, QDate(2025, 3, 3), {});
    const auto& d = c.days();
    EXPECT_EQ(d[0].date, QDate(2024, 12, 30));
    EXPECT_FALSE(d[0].enabled);
    EXPECT_FALSE(d[41].enabled);  // early February
    EXPECT_FALSE(c.listsEnabled());
    EXPECT_FALSE(c.todayEnabled());
    EXPECT_TRUE(c.click(0).isEmpty());  // a disabled button does nothing
    EXPECT_EQ(c.month(), 1);
    // Nothing selected by the user: OK gives the preselected date; Storno too; Prázdné empty.
    CalendarPicker none({QDate(2025, 1, 1), QDate(2025, 3, 15), false, true}, QDate(2025, 1, 2), {});
    EXPECT_EQ(none.selected(), -1);
    EXPECT_EQ(none.ok(), QDate(2025, 3, 15));
    EXPECT_EQ(none.storno(), QDate(2025, 3, 15));
    EXPECT_FALSE(CalendarPicker::prazdne().isValid());
}

TEST(CalendarPicker, NeighbourDaysMoveTheMonthWithinTheYearBounds)
{
    CalendarPicker c({QDate(2025, 12, 1), QDate(), false, false}, QDate(2025, 6, 1), {});
    const int last = 41;
    const QDate jan = c.days()[last].date;
    EXPECT_TRUE(c.click(last).isEmpty());
    EXPECT_EQ(c.year(), 2026);
    EXPECT_EQ(c.month(), 1);
    EXPECT_EQ(c.days()[size_t(c.selected())].date, jan);

    CalendarPicker end({QDate(2100, 12, 1), QDate(), false, false}, QDate(2025, 6, 1), {});
    EXPECT_EQ(end.click(41), CalendarPicker::refusalAfter());
    EXPECT_EQ(end.year(), 2100);
    EXPECT_EQ(end.month(), 12);

    CalendarPicker feb({QDate(1900, 2, 1), QDate(), false, false}, QDate(2025, 6, 1), {});
    EXPECT_TRUE(feb.click(0).isEmpty());  // back into January 1900
    EXPECT_EQ(feb.month(), 1);
    // January 1900 begins on a Monday: its view holds no December day.
    EXPECT_EQ(feb.days()[0].date, QDate(1900, 1, 1));

    c.showToday();
    EXPECT_EQ(c.year(), 2025);
    EXPECT_EQ(c.month(), 6);
    EXPECT_EQ(c.ok(), QDate(2025, 6, 1));
}
