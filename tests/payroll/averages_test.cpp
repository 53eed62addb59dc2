// Average hourly earnings: quarters and funds, the quarterly average with bonuses for longer
// periods, one employee's average with its monthly breakdown, and both over the tables.

#include "payroll/averages/averages.h"
#include "payroll/averages/averages_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

AverageRules rules()
{
    AverageRules r;
    r.roles.ddov = 150;
    r.roles.dsva = 160;
    r.roles.dpren = 170;
    r.roles.ddovp = 155;
    r.roles.dnaho = {180};
    r.components.insert(330, {1, false});  // quarterly bonus
    r.components.insert(340, {3, false});  // yearly bonus
    r.components.insert(345, {2, false});  // half-year bonus
    r.components.insert(350, {0, true});   // not in averages
    return r;
}

AverageEmployee worker(qint64 ccis = 1, QDate start = QDate(2020, 1, 1))
{
    return {ccis, Decimal(8), start, QDate(), false, 0};
}

StoredRow row(int period, int component, int amount, const char* hours = "0", qint64 ccis = 1)
{
    return {period, ccis, component, dec(hours), Decimal(0), Decimal(amount)};
}

const QuarterAverage* of(const std::vector<QuarterAverage>& all, qint64 ccis)
{
    for (const QuarterAverage& a : all)
        if (a.ccis == ccis)
            return &a;
    return nullptr;
}

}  // namespace

TEST(Averages, QuartersAndFunds)
{
    EXPECT_EQ(vrat_q(202503), 20251);
    EXPECT_EQ(vrat_q(202504), 20252);
    EXPECT_EQ(vrat_q(202513), 20254);
    EXPECT_EQ(ctvrtleti(202512), 20254);
    EXPECT_EQ(add_q(20254), 20261);
    EXPECT_EQ(add_q(20252), 20253);

    struct Case {
        const char* name;
        AverageEmployee e;
        int quarter;
        int hours;
    };
    const Case cases[] = {
        {"started on 16 June 2025: 11 weekdays", worker(1, QDate(2025, 6, 16)), 20252, 88},
        {"the whole second quarter", worker(), 20252, 65 * 8},
        {"ended on 4 April", {1, Decimal(8), QDate(2020, 1, 1), QDate(2025, 4, 4), true, 0}, 20252, 4 * 8},
        {"started after the quarter", worker(1, QDate(2025, 7, 1)), 20252, 0},
        {"four hours a day, no dates", {1, Decimal(4), QDate(), QDate(), false, 0}, 20251, 64 * 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pracd_q(c.e, c.quarter), Decimal(c.hours)) << c.name;
}

TEST(Averages, QuarterlyAverage)
{
    const std::vector<AverageEmployee> employees = {worker(1), worker(2), worker(3), worker(4), worker(5),
                                                    {6, Decimal(8), QDate(2020, 1, 1), QDate(2025, 3, 31), true, 0}};
    std::vector<StoredRow> rows;
    // 1: 3000 a month, a holiday of 300 in the second month, 16 worked hours a month.
    for (int p : {202504, 202505, 202506}) {
        rows.push_back(row(p, 400, 3000));
        rows.push_back(row(p, 100, p == 202505 ? 2700 : 3000, "16"));
    }
    rows.push_back(row(202505, 150, 300, "8"));
    // 2: more hours than the fund; a yearly bonus of 4000 in the first month of the quarter and a
    // half-year bonus of 4000 in the quarter before.
    for (int p : {202504, 202505, 202506}) {
        rows.push_back(row(p, 400, p == 202504 ? 24000 : 20000, "0", 2));
        rows.push_back(row(p, 100, 20000, "200", 2));
    }
    rows.push_back(row(202504, 340, 4000, "0", 2));
    rows.push_back(row(202503, 345, 4000, "0", 2));
    rows.push_back(row(202503, 400, 4000, "0", 2));
    // 3: a quarterly bonus counts in the month paid; a row 200 with hours adds them; a row not in
    // averages is taken out.
    rows.push_back(row(202506, 400, 6500, "0", 3));
    rows.push_back(row(202506, 100, 4000, "16", 3));
    rows.push_back(row(202506, 200, 500, "8", 3));
    rows.push_back(row(202506, 330, 1000, "0", 3));
    rows.push_back(row(202506, 350, 1000, "0", 3));
    // 4: only a holiday: no time-wage hours. 5: nothing. 6: left before the quarter.
    rows.push_back(row(202505, 400, 3000, "0", 4));
    rows.push_back(row(202505, 150, 3000, "24", 4));

    const std::vector<QuarterAverage> all = vypprum(202506, employees, rows, rules());
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(of(all, 1)->cpruh, dec("181.25"));  // (9000 - 300) / 48
    EXPECT_EQ(of(all, 1)->kch[1], Decimal(2700));
    EXPECT_EQ(of(all, 1)->celkdny, Decimal(91));
    EXPECT_EQ(of(all, 2)->odmena_kc, Decimal(3000));  // 1000 of the yearly one, 2000 of the half-year one
    EXPECT_EQ(of(all, 2)->kch[0], Decimal(20000));
    EXPECT_EQ(of(all, 2)->cpruh, (Decimal(60000 + 3000)).divide(600, 2));
    EXPECT_EQ(of(all, 3)->hod[2], Decimal(24));
    EXPECT_EQ(of(all, 3)->cpruh, (Decimal(5500)).divide(24, 2));
    EXPECT_EQ(of(all, 4)->cpruh, Decimal(0));
    EXPECT_EQ(of(all, 5)->cpruh, Decimal(0));
    EXPECT_EQ(of(all, 6), nullptr);

    // Fewer hours than the fund cut the share: 260 of 520 hours give half of the yearly part.
    std::vector<StoredRow> few = {row(202504, 100, 10000, "260"), row(202504, 400, 14000),
                                  row(202504, 340, 4000)};
    EXPECT_EQ(vypprum(202506, {worker()}, few, rules())[0].odmena_kc, Decimal(500));
}

TEST(Averages, OneEmployeeAverageWithItsBreakdown)
{
    // A quarterly bonus of 3000 paid in May is spread over the months of the second quarter by
    // their hours; the quarter's hours exceed its fund, so all of it counts.
    std::vector<StoredRow> rows;
    for (int p : {202504, 202505, 202506}) {
        rows.push_back(row(p, 400, p == 202505 ? 23000 : 20000));
        rows.push_back(row(p, 100, 20000, p == 202506 ? "240" : "180"));
    }
    rows.push_back(row(202505, 330, 3000));
    rows.push_back(row(202504, 150, 0, "8"));  // a holiday row: no hours
    rows.push_back(row(202603, 400, 50000));   // outside the window

    const OneAverage a = hodinovy_prumer(worker(), 202504, 202506, rows, rules());
    ASSERT_EQ(a.months.size(), 3u);
    EXPECT_EQ(a.months[0].obdobi, 202504);
    EXPECT_EQ(a.months[1].delsi_obd, Decimal(3000));
    EXPECT_EQ(a.months[0].do_podil + a.months[1].do_podil + a.months[2].do_podil, Decimal(3000));
    EXPECT_EQ(a.months[0].do_podil, Decimal(900));   // 3000 / 600 x 180
    EXPECT_EQ(a.months[2].do_podil, Decimal(1200));  // what is left
    EXPECT_EQ(a.months[2].hodiny, Decimal(240));
    EXPECT_EQ(a.average, Decimal(63000).divide(600, 2));
    EXPECT_EQ(hodinovyPrumerWindow(202504, 202506), std::make_pair(202407, 202506));
    EXPECT_EQ(hodinovyPrumerWindow(202511, 202601), std::make_pair(202501, 202603));

    EXPECT_EQ(hodinovy_prumer(worker(), 202504, 202506, {}, rules()).average, Decimal(0));
}

namespace {
using AveragesOverTables = RunFixture;
}

TEST_F(AveragesOverTables, QuarterAndOneEmployee)
{
    put("PRAC", employee(1).with(u"CDATZ", Value(QDate(2025, 6, 16))));
    put("PRAC", employee(2));
    const auto stored = [](int period, qint64 ccis, int component, int amount, int hours) {
        return FieldRow()
            .with(u"DOBD", Value(Decimal(period)))
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DCASTKA", Value(Decimal(amount)))
            .with(u"DHOD", Value(Decimal(hours)));
    };
    for (int p : {202504, 202505, 202506}) {
        put("ROKDATA", stored(p, 2, 400, 3000, 0));
        put("ROKDATA", stored(p, 2, 110, 3000, 16));
    }
    put("ROKDATA", stored(202505, 2, 150, 300, 8));
    put("ROKDATA", stored(202506, 1, 400, 2000, 0));
    put("ROKDATA", stored(202506, 1, 110, 2000, 80));
    put("ROKDATA", stored(202406, 2, 400, 99999, 0));  // outside the window

    ASSERT_TRUE(vypprum(app, *s, 202506));
    WorkArea& pom = area("POMPRUM");
    EXPECT_EQ(s->current(), &pom);
    EXPECT_EQ(pom.recordCount(), 2u);
    pom.goTop();
    EXPECT_EQ(pom.value(u"CCIS")->integer(), 1);
    EXPECT_EQ(pom.value(u"CELKDNY")->number(), Decimal(15));
    EXPECT_EQ(pom.value(u"CPRUH")->number(), Decimal(25));
    pom.skip(1);
    EXPECT_EQ(pom.value(u"CPRUH")->number(), dec("181.25"));

    EXPECT_EQ(pracd_q(*s, 1, 20252), Decimal(88));
    EXPECT_EQ(pracd_q(*s, 99, 20252), Decimal(0));

    PracTables p(app, *s);
    EXPECT_EQ(hodinovy_prumer(p, 2, 202504, 202506), dec("181.25"));
    EXPECT_EQ(area("VYPOC_PRUM").recordCount(), 3u);

    // An employee no longer in the list: from the stored rows all the same.
    put("ROKDATA", stored(202505, 7, 400, 3000, 0));
    put("ROKDATA", stored(202505, 7, 110, 3000, 20));
    EXPECT_EQ(hodinovy_prumer(p, 7, 202504, 202506), Decimal(150));
    WorkArea& months = area("VYPOC_PRUM");
    ASSERT_TRUE(months.goTop());
    ASSERT_TRUE(months.skip(1));
    EXPECT_EQ(months.value(u"HRUBA")->number(), Decimal(3000));
    EXPECT_EQ(months.value(u"HODINY")->number(), Decimal(20));
    EXPECT_NE(s->area(QStringLiteral("ODMENY")), nullptr);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Employee numbers have ten digits: the quarter's averages of employees 1,000,000 and
// 9,999,999,999 are theirs.
TEST_F(AveragesOverTables, QuarterOfTenDigitEmployeeNumbers)
{
    const qint64 numbers[] = {1000000, 9999999999};
    const auto stored = [](qint64 ccis, int component, int hours) {
        return FieldRow()
            .with(u"DOBD", Value(Decimal(202506)))
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DCASTKA", Value(Decimal(2000)))
            .with(u"DHOD", Value(Decimal(hours)));
    };
    for (qint64 ccis : numbers) {
        put("PRAC", employee(ccis));
        put("ROKDATA", stored(ccis, 400, 0));
        put("ROKDATA", stored(ccis, 110, 80));
    }
    ASSERT_TRUE(vypprum(app, *s, 202506));
    WorkArea& pom = area("POMPRUM");
    ASSERT_EQ(pom.recordCount(), 2u);
    pom.goTop();
    for (qint64 ccis : numbers) {
        EXPECT_EQ(pom.value(u"CCIS")->integer(), ccis);
        EXPECT_EQ(pom.value(u"CPRUH")->number(), Decimal(25));
        pom.skip(1);
    }
}
