/*
 * Checks calendar dates and payroll-style periods, mostly through tables of inputs and expected
 * results walked by a loop that names the failing row. Dates are taken through parsing,
 * formatting, the sortable eight-character form and month arithmetic. Periods are whole numbers of
 * the form YYYYMM in which month 13 is allowed, and the tests fix how that extra month sorts,
 * steps and maps to real days. Bad input is expected to come back as an invalid date or a zero
 * period, not as an exception.
 */
#include "platform/value/dates.h"
#include "platform/value/period.h"

#include <tuple>

#include <gtest/gtest.h>

namespace dufo {
namespace {

struct ParseCase {
    const char* text;
    QDate expected;  // null: the empty date
};

TEST(Dates, ParseDate)
{
    // Two-digit years turn at 50: "01.02.49" is 2049 and "01.02.50" is 1950. Years of three or
    // five digits are refused, as are a missing part, a trailing dot and days the month does not
    // have. Spaces around the parts are accepted, and the blank mask "  .  .    " is the empty
    // date.
    const ParseCase cases[] = {
        {"31.01.2025", QDate(2025, 1, 31)},
        {"1.2.2025", QDate(2025, 2, 1)},
        {" 5. 3. 2025 ", QDate(2025, 3, 5)},
        {"01.02.25", QDate(2025, 2, 1)},
        {"01.02.49", QDate(2049, 2, 1)},
        {"01.02.50", QDate(1950, 2, 1)},
        {"01.02.99", QDate(1999, 2, 1)},
        {"29.02.2024", QDate(2024, 2, 29)},
        {"29.02.2000", QDate(2000, 2, 29)},
        {"29.02.1900", QDate()},
        {"29.02.2025", QDate()},
        {"31.04.2025", QDate()},
        {"32.01.2025", QDate()},
        {"1.13.2025", QDate()},
        {"0.1.2025", QDate()},
        {"  .  .    ", QDate()},
        {"", QDate()},
        {"abc", QDate()},
        {"1.2.202", QDate()},
        {"1.2.20255", QDate()},
        {"01.02.2025x", QDate()},
        {"1..2025", QDate()},
        {"-1.02.2025", QDate()},
        {"01.02.0000", QDate()},
        {"1.2.2025.", QDate()},
        {"2025-01-31", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QDate d = parseDate(QString::fromUtf8(c.text));
        // Validity is compared first, so a rejected text is reported as such; the value matters
        // only when a date is expected.
        EXPECT_EQ(d.isValid(), c.expected.isValid());
        if (c.expected.isValid())
            EXPECT_EQ(d, c.expected);
    }
}

TEST(Dates, FormatAndDtos)
{
    EXPECT_EQ(formatDate(QDate(2025, 1, 5)), "05.01.2025");
    // The empty date is written as a blank mask of the same ten characters as a real date, and
    // parseDate has to read it back as empty.
    EXPECT_EQ(formatDate(QDate()), "  .  .    ");
    EXPECT_EQ(parseDate(formatDate(QDate(1999, 12, 31))), QDate(1999, 12, 31));
    EXPECT_FALSE(parseDate(formatDate(QDate())).isValid());
    EXPECT_EQ(dtos(QDate(2025, 1, 5)), "20250105");
    // Eight spaces keep the width of a real key, and a blank key sorts before every date because a
    // space is below the digits.
    EXPECT_EQ(dtos(QDate()), "        ");
    EXPECT_EQ(fromDtos(u"20250105"), QDate(2025, 1, 5));
    EXPECT_FALSE(fromDtos(u"        ").isValid());
    EXPECT_FALSE(fromDtos(u"").isValid());
    // Eight digits are not enough, the day must exist too: 30 February is refused.
    EXPECT_FALSE(fromDtos(u"20250230").isValid());
    EXPECT_FALSE(fromDtos(u"2025010").isValid());
    EXPECT_FALSE(fromDtos(u"2025o105").isValid());
    EXPECT_FALSE(fromDtos(u"abcdefgh").isValid());
    // DTOS order is date order
    EXPECT_LT(dtos(QDate(2024, 12, 31)), dtos(QDate(2025, 1, 1)));
}

TEST(Dates, CalendarHelpers)
{
    EXPECT_EQ(dayOfWeekMondayFirst(QDate(2025, 1, 6)), 1);  // Monday
    EXPECT_EQ(dayOfWeekMondayFirst(QDate(2025, 1, 5)), 7);  // Sunday
    EXPECT_EQ(dayOfWeekMondayFirst(QDate()), 0);
    EXPECT_EQ(lastDayOfMonth(2024, 2), QDate(2024, 2, 29));
    EXPECT_EQ(lastDayOfMonth(2025, 2), QDate(2025, 2, 28));
    EXPECT_EQ(lastDayOfMonth(2000, 2), QDate(2000, 2, 29));
    // Century years are leap years only when divisible by 400, so 1900 ends February on the 28th
    // and 2000 on the 29th.
    EXPECT_EQ(lastDayOfMonth(1900, 2), QDate(1900, 2, 28));
    EXPECT_EQ(lastDayOfMonth(2025, 12), QDate(2025, 12, 31));
    EXPECT_FALSE(lastDayOfMonth(2025, 13).isValid());
    EXPECT_EQ(lastDayOfMonth(QDate(2025, 4, 10)), QDate(2025, 4, 30));
    EXPECT_FALSE(lastDayOfMonth(QDate()).isValid());
    for (auto [year, leap] : {std::pair{2024, true}, {2025, false}, {2000, true}, {1900, false}, {2100, false}, {2400, true}})
        EXPECT_EQ(isLeapYear(year), leap) << year;
}

struct AddMonthsCase {
    QDate from;
    int months;
    QDate expected;
};

TEST(Dates, AddMonthsKeepsMonthEnds)
{
    // A date on the last day of its month lands on the last day of the target month: 28.2.2025
    // plus one month is 31.3.2025. Any other day is kept and only cut to the length of the target,
    // so 30.5.2025 gives 30.6.2025.
    const AddMonthsCase cases[] = {
        {QDate(2025, 1, 31), 1, QDate(2025, 2, 28)},
        {QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
        {QDate(2025, 2, 28), 1, QDate(2025, 3, 31)},  // a month end stays one
        {QDate(2024, 2, 28), 1, QDate(2024, 3, 28)},  // not a month end in a leap year
        {QDate(2024, 2, 29), 1, QDate(2024, 3, 31)},
        {QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
        {QDate(2024, 2, 28), 12, QDate(2025, 2, 28)},
        {QDate(2025, 4, 30), 1, QDate(2025, 5, 31)},
        {QDate(2025, 5, 30), 1, QDate(2025, 6, 30)},
        {QDate(2025, 1, 15), -1, QDate(2024, 12, 15)},
        {QDate(2025, 3, 31), -1, QDate(2025, 2, 28)},
        {QDate(2025, 6, 30), -4, QDate(2025, 2, 28)},
        {QDate(2025, 11, 15), 3, QDate(2026, 2, 15)},
        {QDate(2025, 12, 31), -14, QDate(2024, 10, 31)},
        {QDate(2025, 5, 17), 0, QDate(2025, 5, 17)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(formatDate(c.from).toStdString() + " + " + std::to_string(c.months));
        EXPECT_EQ(addMonths(c.from, c.months), c.expected);
    }
    EXPECT_FALSE(addMonths(QDate(), 1).isValid());
}

TEST(Periods, PartsAndValidity)
{
    EXPECT_EQ(Period::of(2025, 1), Period(202501));
    EXPECT_EQ(Period(202513).year(), 2025);
    EXPECT_EQ(Period(202513).month(), 13);
    EXPECT_EQ(Period(202501).toInt(), 202501);
    // Months 1 to 13 are valid and the years start at 1900, so 189912 is refused and 190001 is the
    // first one accepted.
    for (auto [p, valid] : {std::pair{202501, true}, {202513, true}, {202500, false}, {202514, false},
                            {189912, false}, {190001, true}, {0, false}, {-202501, false}})
        EXPECT_EQ(Period(p).isValid(), valid) << p;
    for (auto [p, thirteenth] : {std::pair{202513, true}, {202512, false}, {202501, false}, {0, false}})
        EXPECT_EQ(Period(p).isThirteenth(), thirteenth) << p;
    EXPECT_TRUE(Period().isNull());
    EXPECT_FALSE(Period(202501).isNull());
    EXPECT_EQ(Period::fromDate(QDate(2025, 3, 31)), Period(202503));
    EXPECT_TRUE(Period::fromDate(QDate()).isNull());
    EXPECT_EQ(Period(202501).format(), "2025/01");
    EXPECT_EQ(Period(202513).format(), "2025/13");
    EXPECT_LT(Period(202412), Period(202501));
    // Plain numeric order puts the thirteenth month after December and before the next January.
    EXPECT_LT(Period(202512), Period(202513));
    EXPECT_GT(Period(202601), Period(202513));
}

// The expected neighbours of a period, where 0 stands for none. Stepping forward leaves out month
// 13 unless it is asked for.
struct StepCase {
    int from;
    int next;
    int nextThroughThirteen;
    int previous;
};

TEST(Periods, NextAndPrevious)
{
    // 202512 goes to 202601 by default and to 202513 with next(true). From 202513 both ways lead
    // to 202601, and stepping back gives 202512. An invalid 202514 gives 0 in each direction.
    const StepCase cases[] = {
        {202501, 202502, 202502, 202412},
        {202511, 202512, 202512, 202510},
        {202512, 202601, 202513, 202511},
        {202513, 202601, 202601, 202512},
        {0, 0, 0, 0},
        {202514, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(Period(c.from).next().toInt(), c.next);
        EXPECT_EQ(Period(c.from).next(true).toInt(), c.nextThroughThirteen);
        EXPECT_EQ(Period(c.from).previous().toInt(), c.previous);
    }
    EXPECT_EQ(Period(202601).previous(), Period(202512));  // never back into YYYY13
}

TEST(Periods, AddMonthsDaysAndQuarters)
{
    // Month 13 counts as December here, so adding 0 to 202513 already turns it into 202512. A
    // result before the first valid year becomes 0, as 190001 minus one month does.
    for (auto [from, months, to] : {std::tuple{202512, 1, 202601}, {202513, 1, 202601}, {202513, 0, 202512},
                                    {202501, -1, 202412}, {202506, 18, 202612}, {202501, -13, 202312},
                                    {190001, -1, 0}})
        EXPECT_EQ(Period(from).addMonths(months).toInt(), to) << from << " + " << months;

    EXPECT_EQ(Period(202502).firstDay(), QDate(2025, 2, 1));
    EXPECT_EQ(Period(202502).lastDay(), QDate(2025, 2, 28));
    EXPECT_EQ(Period(202402).lastDay(), QDate(2024, 2, 29));
    // The thirteenth month has no days of its own and borrows those of December.
    EXPECT_EQ(Period(202513).firstDay(), QDate(2025, 12, 1));
    EXPECT_EQ(Period(202513).lastDay(), QDate(2025, 12, 31));
    EXPECT_FALSE(Period(202500).firstDay().isValid());
    EXPECT_FALSE(Period(202514).lastDay().isValid());
    EXPECT_EQ(Period(202402).daysIn(), 29);
    EXPECT_EQ(Period(202502).daysIn(), 28);
    EXPECT_EQ(Period(202513).daysIn(), 31);
    EXPECT_EQ(Period().daysIn(), 0);

    // Month 13 belongs to the fourth quarter; an invalid period gives quarter 0.
    for (auto [p, q] : {std::pair{202501, 1}, {202503, 1}, {202504, 2}, {202509, 3}, {202510, 4}, {202512, 4},
                        {202513, 4}, {202500, 0}})
        EXPECT_EQ(Period(p).quarter(), q) << p;
}

}  // namespace
}  // namespace dufo
