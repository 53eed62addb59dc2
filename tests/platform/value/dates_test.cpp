#include "platform/value/dates.h"

#include <gtest/gtest.h>

namespace dufo {
namespace {

struct ParseCase {
    const char* text;
    QDate expected;  // null: the empty date
};

TEST(Dates, ParseDate)
{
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
        EXPECT_EQ(d.isValid(), c.expected.isValid());
        if (c.expected.isValid())
            EXPECT_EQ(d, c.expected);
    }
}

TEST(Dates, FormatAndDtos)
{
    EXPECT_EQ(formatDate(QDate(2025, 1, 5)), "05.01.2025");
    EXPECT_EQ(formatDate(QDate()), "  .  .    ");
    EXPECT_EQ(parseDate(formatDate(QDate(1999, 12, 31))), QDate(1999, 12, 31));
    EXPECT_FALSE(parseDate(formatDate(QDate())).isValid());
    EXPECT_EQ(dtos(QDate(2025, 1, 5)), "20250105");
    EXPECT_EQ(dtos(QDate()), "        ");
    EXPECT_EQ(fromDtos(u"20250105"), QDate(2025, 1, 5));
    EXPECT_FALSE(fromDtos(u"        ").isValid());
    EXPECT_FALSE(fromDtos(u"").isValid());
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
    EXPECT_EQ(period::make(2025, 1), 202501);
    EXPECT_EQ(period::year(202513), 2025);
    EXPECT_EQ(period::month(202513), 13);
    for (auto [p, valid] : {std::pair{202501, true}, {202513, true}, {202500, false}, {202514, false},
                            {189912, false}, {190001, true}, {0, false}, {-202501, false}})
        EXPECT_EQ(period::isValid(p), valid) << p;
    EXPECT_EQ(period::fromDate(QDate(2025, 3, 31)), 202503);
    EXPECT_EQ(period::fromDate(QDate()), 0);
    EXPECT_EQ(period::format(202501), "2025/01");
    EXPECT_EQ(period::format(202513), "2025/13");
}

struct StepCase {
    int from;
    int next;
    int nextThroughThirteen;
    int previous;
};

TEST(Periods, NextAndPrevious)
{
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
        EXPECT_EQ(period::next(c.from), c.next);
        EXPECT_EQ(period::next(c.from, true), c.nextThroughThirteen);
        EXPECT_EQ(period::previous(c.from), c.previous);
    }
    EXPECT_EQ(period::previous(202601), 202512);  // never back into YYYY13
}

TEST(Periods, AddMonthsDaysAndQuarters)
{
    EXPECT_EQ(period::addMonths(202512, 1), 202601);
    EXPECT_EQ(period::addMonths(202513, 1), 202601);
    EXPECT_EQ(period::addMonths(202513, 0), 202512);
    EXPECT_EQ(period::addMonths(202501, -1), 202412);
    EXPECT_EQ(period::addMonths(202506, 18), 202612);
    EXPECT_EQ(period::addMonths(202501, -13), 202312);
    EXPECT_EQ(period::addMonths(190001, -1), 0);

    EXPECT_EQ(period::firstDay(202502), QDate(2025, 2, 1));
    EXPECT_EQ(period::lastDay(202502), QDate(2025, 2, 28));
    EXPECT_EQ(period::lastDay(202402), QDate(2024, 2, 29));
    EXPECT_EQ(period::firstDay(202513), QDate(2025, 12, 1));
    EXPECT_EQ(period::lastDay(202513), QDate(2025, 12, 31));
    EXPECT_FALSE(period::firstDay(202500).isValid());
    EXPECT_FALSE(period::lastDay(202514).isValid());
    EXPECT_EQ(period::daysIn(202402), 29);
    EXPECT_EQ(period::daysIn(202502), 28);
    EXPECT_EQ(period::daysIn(202513), 31);
    EXPECT_EQ(period::daysIn(0), 0);

    for (auto [p, q] : {std::pair{202501, 1}, {202503, 1}, {202504, 2}, {202509, 3}, {202510, 4}, {202512, 4},
                        {202513, 4}, {202500, 0}})
        EXPECT_EQ(period::quarter(p), q) << p;
}

}  // namespace
}  // namespace dufo
