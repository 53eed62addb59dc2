/*
 * Covers the routines that work on whole periods and date intervals: first days, day counts by
 * type, the working-day text, month names and the employment test. A period is turned into dates
 * first, and the counts then run over those dates with the company holidays passed in. The tables
 * take both ends of an interval as included. Periods with month 13 are checked against December,
 * so a routine that treats them differently shows up by name.
 */
#include "routines/calendar.h"

#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Entries are day then month. Those that fall on a weekend, such as 0507, a Saturday in 2025, do
// not reduce the working days.
const QString kHolidays2025 = QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612");

QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

}  // namespace

TEST(Periods, FirstDayOfAPeriod)
{
    EXPECT_EQ(datum1(202503), d(1, 3, 2025));
    EXPECT_EQ(datum1(202412), d(1, 12, 2024));
    EXPECT_FALSE(datum1(202500).isValid());
    EXPECT_FALSE(datum1(0).isValid());
}

TEST(Periods, DaysOfAKind)
{
    const Holidays company = Holidays::fromSettings(202505, kHolidays2025);
    // The dates are reversed on purpose: every type must give 0, not a negative count.
    for (int type = 0; type <= 3; ++type)
        EXPECT_EQ(pdnu(d(2, 5, 2025), d(1, 5, 2025), type, &company), 0) << type;

    // The two holidays are 1 and 8 May, both Thursdays. They are taken out of the 22 weekdays, and
    // the 9 weekend days stay apart.
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 2, &company), 2);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 0, &company), 20);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 1, &company), 9);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 3, &company), 31);
    // First and last day are both counted, so one day as an interval gives 1.
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(1, 5, 2025), 3), 1);
    EXPECT_EQ(pdnu(QDate(), d(1, 5, 2025), 3), 0);

    // 28 September 2025 is a Sunday
    EXPECT_FALSE(psvatek(d(28, 9, 2025), &company));
    EXPECT_EQ(pdnu(d(28, 9, 2025), d(28, 9, 2025), 1, &company), 1);
    EXPECT_TRUE(psvatek(d(28, 10, 2025), &company));
    EXPECT_FALSE(psvatek(d(29, 10, 2025), &company));
}

TEST(Periods, WorkingDaysOf2025AndTheirText)
{
    // what the settings save and the month close compute: DNUM from pracdnu, DNUS from pdnu type 2
    struct Row { int month; int dnum; int dnus; const char* text; };
    // April shows the sum: 22 weekdays less 18 and 21 April give the 20 in the text.
    const Row rows[] = {
        {1, 23, 1, " 22 pracovních dnů + 1 svátek"}, {2, 20, 0, " 20 pracovních dnů"},
        {3, 21, 0, " 21 pracovních dnů"}, {4, 22, 2, " 20 pracovních dnů +2 svátky"},
        {5, 22, 2, " 20 pracovních dnů +2 svátky"}, {6, 21, 0, " 21 pracovních dnů"},
        {7, 23, 0, " 23 pracovních dnů"}, {8, 21, 0, " 21 pracovních dnů"},
        {9, 22, 0, " 22 pracovních dnů"}, {10, 23, 1, " 22 pracovních dnů + 1 svátek"},
        {11, 20, 1, " 19 pracovních dnů + 1 svátek"}, {12, 23, 3, " 20 pracovních dnů +3 svátky"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.month);
        const int period = 202500 + r.month;
        const Holidays company = Holidays::fromSettings(period, kHolidays2025);
        const QDate first = datum1(period);
        // The last day is the first plus the month's length less one; adding the full length would
        // take in the first day of the next month.
        const WorkingDays wd{pracdnu(period),
                             pdnu(first, first.addDays(first.daysInMonth() - 1), 2, &company)};
        EXPECT_EQ(wd.dnum, r.dnum);
        EXPECT_EQ(wd.dnus, r.dnus);
        EXPECT_EQ(pocdnu(wd), r.dnum - r.dnus);
        EXPECT_EQ(pocdnu_text(wd), QString::fromUtf8(r.text));
    }
    // Month 0 gives no days at all.
    EXPECT_EQ(pracdnu(202500), 0);
}

TEST(Periods, WorkingDaysTextOfUnusualCounts)
{
    EXPECT_EQ(pocdnu_text({20, 10}), QString::fromUtf8(" 10 pracovních dnů +10 svátky"));
    // One digit gets two leading blanks, so the numbers line up.
    EXPECT_EQ(pocdnu_text({5, 0}), QString::fromUtf8("  5 pracovních dnů"));
}

TEST(Periods, EmployedInAnInterval)
{
    const QDate from = d(1, 3, 2025), to = d(31, 3, 2025);
    struct Row { const char* what; EmployeeDates e; bool employed; };
    // An employee drops out when the start lies after the interval or when the discharge lies
    // before it. Leaving on 28 February misses March, and leaving on 1 March still counts. Without
    // the discharged flag the end date is not looked at.
    const Row rows[] = {
        {"registered only, starts later", {9, false, d(1, 6, 2025), {}}, true},
        {"registered only, discharged earlier", {9, true, d(1, 1, 2020), d(31, 1, 2025)}, false},
        {"starts after the interval", {0, false, d(1, 4, 2025), {}}, false},
        {"starts on the last day", {0, false, d(31, 3, 2025), {}}, true},
        {"empty start", {0, false, {}, {}}, true},
        {"discharged before the interval", {0, true, d(1, 1, 2024), d(28, 2, 2025)}, false},
        {"discharged on the first day", {0, true, d(1, 1, 2024), d(1, 3, 2025)}, true},
        {"discharged, empty end", {0, true, d(1, 1, 2024), {}}, true},
        {"discharged, empty end, starts later", {0, true, d(1, 4, 2025), {}}, false},
        {"end date ignored while not discharged", {1, false, d(1, 1, 2024), d(28, 2, 2025)}, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(podminka(r.e, from, to), r.employed) << r.what;
}

TEST(Periods, MonthNames)
{
    EXPECT_EQ(pmonth(1), QStringLiteral("Leden"));
    EXPECT_EQ(pmonth(2), QString::fromUtf8("Únor"));
    EXPECT_EQ(pmonth(7), QString::fromUtf8("Červenec"));
    EXPECT_EQ(pmonth(12), QStringLiteral("Prosinec"));
    // Numbers outside 1 to 12 give an empty text.
    EXPECT_EQ(pmonth(0), QString());
    EXPECT_EQ(pmonth(13), QString());
}

// A thirteenth period is December in every routine.
TEST(Periods, ThirteenthPeriodIsDecemberEverywhere)
{
    struct Case {
        // The name is printed on failure, since the numbers alone would not tell which routine
        // differs.
        const char* routine;
        qint64 thirteenth, december;
    };
    // The holidays must be filed under 2025 although the period ends in 13; nem_pd needs them for
    // both sides of its row.
    const Holidays company = Holidays::fromSettings(202513, kHolidays2025);
    EmployeeDates leftOnNewYearsEve{0, true, d(1, 3, 2020), d(31, 12, 2025)};
    const Case cases[] = {
        {"datum1", datum1(202513).toJulianDay(), d(1, 12, 2025).toJulianDay()},
        {"period::firstDay", period::firstDay(202513).toJulianDay(), d(1, 12, 2025).toJulianDay()},
        {"period::lastDay", period::lastDay(202513).toJulianDay(), d(31, 12, 2025).toJulianDay()},
        {"dny_obd", dny_obd(202513), 31},
        {"pracdnu", pracdnu(202513), 23},
        {"nem_pd", nem_pd(202513, {}, {}, &company), nem_pd(202512, {}, {}, &company)},
        {"period::quarter", period::quarter(202513), 4},
        {"podminka", podminka(leftOnNewYearsEve, datum1(202513), period::lastDay(202513)), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.thirteenth, c.december) << c.routine;
}

TEST(Periods, EmploymentTestWithAnEmptyLastDate)
{
    // the empty date lies before every date: a filled start is after it
    EXPECT_FALSE(podminka({0, false, d(1, 3, 2025), {}}, d(1, 1, 2025), QDate()));
    // Neither date is filled, so the start is not after the end of the interval and the employee
    // counts.
    EXPECT_TRUE(podminka({0, false, QDate(), {}}, d(1, 1, 2025), QDate()));
    EXPECT_TRUE(podminka({9, false, d(1, 3, 2025), {}}, d(1, 1, 2025), QDate()));
}
