/*
 * Pins down the calendar routines that work without a session: Easter, the type of a day, counts
 * over intervals and periods, and the employment test. A Holidays object built from a period and a
 * list text is passed by pointer and replaces the built-in holidays for its own year; without it,
 * or for another year, the built-in ones apply. The day type underlies the counts, so the monthly
 * tables check both at once. Periods are written as year times 100 plus month, with 13 standing
 * for December again.
 */
#include "routines/calendar.h"

#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Each entry is day then month, so 1804 is 18 April. The movable feasts, 18 and 21 April, are
// listed as plain dates, which makes this text right for 2025 alone.
const QString kHolidays2025 = QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612");

QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

}  // namespace

TEST(Easter, AgreesWithTheKnownHolidaysOf2011To2025)
{
    // An empty goodFriday marks a year in which that Friday is an ordinary working day; in these
    // rows the holiday begins with 2016.
    struct Row { int year; QDate goodFriday; QDate easterMonday; };
    const Row rows[] = {
        {2011, {}, d(25, 4, 2011)}, {2012, {}, d(9, 4, 2012)}, {2013, {}, d(1, 4, 2013)},
        {2014, {}, d(21, 4, 2014)}, {2015, {}, d(6, 4, 2015)},
        {2016, d(25, 3, 2016), d(28, 3, 2016)}, {2017, d(14, 4, 2017), d(17, 4, 2017)},
        {2018, d(30, 3, 2018), d(2, 4, 2018)}, {2019, d(19, 4, 2019), d(22, 4, 2019)},
        {2020, d(10, 4, 2020), d(13, 4, 2020)}, {2021, d(2, 4, 2021), d(5, 4, 2021)},
        {2022, d(15, 4, 2022), d(18, 4, 2022)}, {2023, d(7, 4, 2023), d(10, 4, 2023)},
        {2024, d(29, 3, 2024), d(1, 4, 2024)}, {2025, d(18, 4, 2025), d(21, 4, 2025)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        const QDate easter = easterSunday(r.year);
        EXPECT_EQ(easter.addDays(1), r.easterMonday);
        EXPECT_EQ(ptyp_dne(r.easterMonday), kHolidayDay);
        // Easter Sunday 2025 is 20 April, so two days back gives 18 April. The Friday is tested in
        // the early years too, to show that the built-in list ties this holiday to the year.
        const QDate friday = easter.addDays(-2);
        EXPECT_EQ(ptyp_dne(friday), r.goodFriday.isValid() ? kHolidayDay : kWorkingDay);
        if (r.goodFriday.isValid()) {
            EXPECT_EQ(friday, r.goodFriday);
        }
    }
}

TEST(Easter, KnowsTheYearsAfter2025AndTheExtremes)
{
    EXPECT_EQ(easterSunday(2026), d(5, 4, 2026));
    EXPECT_EQ(ptyp_dne(d(3, 4, 2026)), kHolidayDay);   // Good Friday
    EXPECT_EQ(ptyp_dne(d(6, 4, 2026)), kHolidayDay);   // Easter Monday
    EXPECT_EQ(easterSunday(2027), d(28, 3, 2027));
    EXPECT_EQ(easterSunday(2038), d(25, 4, 2038));     // latest possible date
    EXPECT_EQ(easterSunday(2285), d(22, 3, 2285));     // earliest possible date
    EXPECT_EQ(easterSunday(2008), d(23, 3, 2008));
    // The year 1500 lies before the Gregorian calendar, and the result is an invalid date, not a
    // Julian Easter.
    EXPECT_FALSE(easterSunday(1500).isValid());
}

TEST(DayType, BuiltInList)
{
    // The weekend is stronger than a holiday, so one day never counts as both. An empty date comes
    // out as a working day, so a caller for whom that matters has to check the date first.
    struct Row { QDate date; int type; };
    const Row rows[] = {
        {d(1, 5, 2025), kHolidayDay},   // Thursday
        {d(28, 9, 2024), kWeekendDay},  // Saturday holiday stays a weekend day
        {d(2, 5, 2025), kWorkingDay},
        {d(28, 3, 2016), kHolidayDay},
        {d(25, 3, 2016), kHolidayDay},
        {d(3, 4, 2015), kWorkingDay},   // Good Friday before 2016
        {d(24, 12, 2030), kHolidayDay},
        {d(17, 11, 2026), kHolidayDay},
        {d(16, 11, 2026), kWorkingDay},
        {QDate(), kWorkingDay},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ptyp_dne(r.date), r.type) << r.date.toString(Qt::ISODate).toStdString();
}

TEST(DayType, CompanyListRulesItsOwnYearOnly)
{
    const Holidays listed = Holidays::fromSettings(202505, kHolidays2025);
    // A list that is present but empty still rules 2025 and leaves it without holidays. That
    // differs from passing no list, which brings back the built-in ones.
    const Holidays empty = Holidays::fromSettings(202505, QString());
    EXPECT_EQ(ptyp_dne(d(18, 4, 2025), &listed), kHolidayDay);
    EXPECT_EQ(ptyp_dne(d(18, 4, 2025), &empty), kWorkingDay);
    EXPECT_EQ(ptyp_dne(d(29, 3, 2024), &empty), kHolidayDay);   // other year: built-in list
    EXPECT_EQ(ptyp_dne(d(5, 7, 2025), &listed), kWeekendDay);   // Saturday

    // Period 202513 still yields the year 2025. The list replaces the built-in holidays and does
    // not add to them: 2 December becomes a holiday, while 24 December, a Wednesday, turns into a
    // working day.
    const Holidays closedYear = Holidays::fromSettings(202513, QStringLiteral("0212"));
    EXPECT_EQ(ptyp_dne(d(2, 12, 2025), &closedYear), kHolidayDay);
    EXPECT_EQ(ptyp_dne(d(24, 12, 2025), &closedYear), kWorkingDay);
}

TEST(DayType, HolidaySlotsAreParsedNotTrusted)
{
    // A slot is four characters plus one for the separator. In the text with the shifted entry the
    // second slot reads " 180" and gives 180, and the final 4 falls on the separator place. A
    // blank slot, or one with letters or signs, is dropped without disturbing the later ones, and
    // a short last slot is still read.
    struct Row { const char* dsvat; QList<int> keys; };
    const Row rows[] = {
        {"0101,1804,2104", {101, 1804, 2104}},
        {"0101,    ,2104", {101, 2104}},
        {"0101,ab12,2104,1+1 ,-101", {101, 2104}},
        {"0101, 1804", {101, 180}},            // slots are fixed: a blank shifts the entry
        {"01", {1}},
        {"", {}},
        // 16 entries fit into 80 characters; only the first 15 count
        {"0101,0201,0301,0401,0501,0601,0701,0801,0901,1001,1101,1201,1301,1401,1501,1601",
         {101, 201, 301, 401, 501, 601, 701, 801, 901, 1001, 1101, 1201, 1301, 1401, 1501}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Holidays::fromSettings(202501, QString::fromUtf8(r.dsvat)).dayKeys, r.keys) << r.dsvat;
    EXPECT_EQ(Holidays::fromSettings(202501, QStringLiteral("0101")).year, 2025);
}

TEST(DayType, CalendarOf2025ByMonth)
{
    // month: holidays on weekdays, weekend days, working days
    struct Row { int month; int holidays; int weekend; int working; };
    // The three counts of a row add up to the length of the month, for May 2 + 9 + 20 = 31. July
    // and September show no holidays because 5 July, 6 July and 28 September 2025 fall on
    // weekends.
    const Row rows[] = {
        {1, 1, 8, 22}, {2, 0, 8, 20}, {3, 0, 10, 21}, {4, 2, 8, 20}, {5, 2, 9, 20}, {6, 0, 9, 21},
        {7, 0, 8, 23}, {8, 0, 10, 21}, {9, 0, 8, 22}, {10, 1, 8, 22}, {11, 1, 10, 19}, {12, 3, 8, 20},
    };
    const Holidays company = Holidays::fromSettings(202501, kHolidays2025);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.month);
        const QDate first(2025, r.month, 1);
        const QDate last(2025, r.month, first.daysInMonth());
        // The company list names the same 2025 holidays as the built-in list, so both passes must
        // give equal counts.
        for (const Holidays* list : {&company, static_cast<const Holidays*>(nullptr)}) {
            EXPECT_EQ(pdnu(first, last, kHolidayDay, list), r.holidays);
            EXPECT_EQ(pdnu(first, last, kWeekendDay, list), r.weekend);
            EXPECT_EQ(pdnu(first, last, kWorkingDay, list), r.working);
        }
        EXPECT_EQ(pdnu(first, last, kAnyDay), first.daysInMonth());
        // Empty bounds leave the interval open on both sides, so the whole month is counted.
        EXPECT_EQ(nem_pd(202500 + r.month, {}, {}, &company), r.working);
    }
}

TEST(Periods, ObdobiAndDaysOfAPeriod)
{
    EXPECT_EQ(obdobi(d(15, 3, 2025)), 202503);
    EXPECT_EQ(obdobi(QDate()), 0);
    EXPECT_EQ(obdobi(Value(d(15, 3, 2025))), 202503);
    EXPECT_EQ(obdobi(Value(QDateTime(d(31, 12, 2024), QTime(23, 59)))), 202412);
    EXPECT_EQ(obdobi(Value(QDate())), 0);
    // No value at all marks an argument that is not a date, which keeps it apart from the 0 of an
    // empty date. Text is refused even when it reads like a date.
    EXPECT_EQ(obdobi(Value(5)), std::nullopt);
    EXPECT_EQ(obdobi(Value("15.03.2025")), std::nullopt);
    EXPECT_EQ(obdobiErrorText(), QStringLiteral("Chyba v použití funkce OBDOBI."));

    struct Row { int period; int days; };
    // Month 13 has the 31 days of December, while months 0 and 14 give 0 days.
    const Row rows[] = {{202402, 29}, {202502, 28}, {202504, 30}, {202501, 31},
                        {190002, 28}, {210002, 28}, {200002, 29},   // Gregorian leap years
                        {202513, 31}, {202500, 0}, {202514, 0}, {0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(dny_obd(r.period), r.days) << r.period;
}

TEST(Periods, WorkingDaysOfAPeriodInsideAnInterval)
{
    EXPECT_EQ(nem_pd(202505, d(12, 5, 2025), {}), 15);
    EXPECT_EQ(nem_pd(202505, {}, {}), 20);
    EXPECT_EQ(nem_pd(202505, d(1, 6, 2025), {}), 0);
    EXPECT_EQ(nem_pd(202505, {}, d(30, 4, 2025)), 0);
    // The interval is first cut to the period, so April adds nothing. 1 May is a holiday as well,
    // which leaves 2, 5, 6, 7 and 9 May.
    EXPECT_EQ(nem_pd(202505, d(1, 4, 2025), d(9, 5, 2025)), 5);   // 2-9 May without 8 May
    // Both sides count 22, 23, 29, 30 and 31 December, because 24 to 26 December are holidays.
    EXPECT_EQ(nem_pd(202512, d(20, 12, 2025), {}), nem_pd(202513, d(20, 12, 2025), {}));
    EXPECT_EQ(nem_pd(202500, {}, {}), 0);
}

TEST(Periods, FirstDayOfAPeriod)
{
    EXPECT_EQ(datum1(202503), d(1, 3, 2025));
    EXPECT_EQ(datum1(202412), d(1, 12, 2024));
    // A period without a valid month gives an invalid date, so the result needs a check before it
    // is used.
    EXPECT_FALSE(datum1(202500).isValid());
    EXPECT_FALSE(datum1(0).isValid());
}

TEST(Periods, DaysOfAKind)
{
    const Holidays company = Holidays::fromSettings(202505, kHolidays2025);
    // An interval that ends before it starts holds no days of any type.
    for (int type = 0; type <= 3; ++type)
        EXPECT_EQ(pdnu(d(2, 5, 2025), d(1, 5, 2025), type, &company), 0) << type;

    // Types 0, 1 and 2 split the month into working days, weekend days and holidays, 20 + 9 + 2 =
    // 31, and type 3 counts them all.
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 2, &company), 2);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 0, &company), 20);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 1, &company), 9);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(31, 5, 2025), 3, &company), 31);
    EXPECT_EQ(pdnu(d(1, 5, 2025), d(1, 5, 2025), 3), 1);
    // An empty start gives 0 here, whereas nem_pd takes an empty bound as open.
    EXPECT_EQ(pdnu(QDate(), d(1, 5, 2025), 3), 0);

    // 28 September 2025 is a Sunday
    EXPECT_FALSE(psvatek(d(28, 9, 2025), &company));
    // The list contains 2809, yet the Sunday counts as a weekend day. psvatek agrees with the day
    // type, not with the bare list.
    EXPECT_EQ(pdnu(d(28, 9, 2025), d(28, 9, 2025), 1, &company), 1);
    EXPECT_TRUE(psvatek(d(28, 10, 2025), &company));
    EXPECT_FALSE(psvatek(d(29, 10, 2025), &company));
}

TEST(Periods, WorkingDaysOf2025AndTheirText)
{
    // what the settings save and the month close compute: DNUM from pracdnu, DNUS from pdnu type 2
    struct Row { int month; int dnum; int dnus; const char* text; };
    // The number of days is padded to three characters. A single holiday is written "+ 1 svátek",
    // other counts follow the plus sign directly, and zero drops that part.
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
        // dnum counts weekdays with the holidays among them, and dnus those holidays alone.
        // January has 23 and 1, so 22 days are left to work.
        const WorkingDays wd{pracdnu(period),
                             pdnu(first, first.addDays(first.daysInMonth() - 1), 2, &company)};
        EXPECT_EQ(wd.dnum, r.dnum);
        EXPECT_EQ(wd.dnus, r.dnus);
        EXPECT_EQ(pocdnu(wd), r.dnum - r.dnus);
        EXPECT_EQ(pocdnu_text(wd), QString::fromUtf8(r.text));
    }
    EXPECT_EQ(pracdnu(202500), 0);
}

TEST(Periods, WorkingDaysTextOfUnusualCounts)
{
    // Ten holidays keep the same ending as two or three.
    EXPECT_EQ(pocdnu_text({20, 10}), QString::fromUtf8(" 10 pracovních dnů +10 svátky"));
    EXPECT_EQ(pocdnu_text({5, 0}), QString::fromUtf8("  5 pracovních dnů"));
}

TEST(Periods, EmployedInAnInterval)
{
    const QDate from = d(1, 3, 2025), to = d(31, 3, 2025);
    struct Row { const char* what; EmployeeDates e; bool employed; };
    // The first field of the dates is a kind, and 9 lifts the check of the start date but not that
    // of the discharge. The end date matters once the discharged flag is set, and an empty end
    // then excludes nobody. Both edges of the interval belong to it.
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
    EXPECT_EQ(pmonth(0), QString());
    // Month 13 has no name here, so a caller has to turn a thirteenth period into month 12 first.
    EXPECT_EQ(pmonth(13), QString());
}

// A thirteenth period is December in every routine.
TEST(Periods, ThirteenthPeriodIsDecemberEverywhere)
{
    // Dates are turned into Julian day numbers so that they fit one table with the plain counts.
    struct Case {
        const char* routine;
        qint64 thirteenth, december;
    };
    const Holidays company = Holidays::fromSettings(202513, kHolidays2025);
    // The last day employed is 31 December, so the test fails if period 13 yields an interval
    // after the year's end.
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
    EXPECT_TRUE(podminka({0, false, QDate(), {}}, d(1, 1, 2025), QDate()));
    // Kind 9 skips the start check, so the filled start does no harm.
    EXPECT_TRUE(podminka({9, false, d(1, 3, 2025), {}}, d(1, 1, 2025), QDate()));
}
