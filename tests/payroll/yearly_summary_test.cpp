// The yearly summary of one employee: rows by month and employment, the sums, the declaration
// flag of further employments and of pay after the end, the messages; and over the tables.

#include "payroll/tables/prac_tables.h"
#include "payroll/yearly/yearly_summary.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

#include <map>

using namespace dufo;
using namespace dufo::test;

namespace {

// cpom is derived from ccish: a further employment (ccish not 0) gets 1, a main one gets 0.
// Leaving end out gives a null QDate, which stands for an employment that has not ended.
Snapshot snap(int period, qint64 ccis, qint64 ccish = 0, int czdan = 0, QDate end = {})
{
    Snapshot s;
    s.cobdz = period;
    s.ccis = ccis;
    s.ccish = ccish;
    s.czdan = czdan;
    s.cpom = ccish != 0 ? 1 : 0;
    s.cdatk = end;
    return s;
}

// Collects the two inputs of generuj_rdp1 for the year 2025. A test fills both vectors in whatever
// order it needs, then calls run, which leaves them unchanged and can be called again for another
// employee.
struct Year {
    std::vector<Snapshot> snapshots;
    std::vector<SummaryInput> rows;
    Rdp1Result run(qint64 employee)
    {
        // Indexes the snapshots by period and employment, so a second snapshot with the same pair
        // replaces the first. The lookup below hands out pointers into this map, so they hold only
        // while run is executing.
        std::map<std::pair<int, qint64>, Snapshot> all;
        for (const Snapshot& s : snapshots)
            all[{s.cobdz, s.ccis}] = s;
        return generuj_rdp1(employee, 2025, snapshots, rows, [&](int p, qint64 c) -> const Snapshot* {
            const auto it = all.find({p, c});
            // A null pointer is how the caller learns that an employment has no snapshot in a
            // period. The next test relies on it for employment 8 in May.
            return it == all.end() ? nullptr : &it->second;
        });
    }
};

}  // namespace

TEST(YearlySummary, TwelveMonthsAndTheSums)
{
    Year y;
    for (int m = 1; m <= 12; ++m) {
        y.snapshots.push_back(snap(202500 + m, 1));
        // The amounts of 400, 410 and 420 add up to 35100. Component 440 carries only 7 and lies
        // just past the range, so a bound set too high would show as 35107.
        for (const auto& [c, a] : std::vector<std::pair<int, int>>{
                 {400, 30000}, {410, 5000}, {420, 100}, {440, 7}, {500, 7440}, {501, 1500}, {551, 650},
                 {590, 2000}, {600, 20000}, {900, 19000}, {-10, 30000}, {580, 1267}, {460, 300}})
            y.rows.push_back({202500 + m, 1, c, Decimal(a)});
    }
    y.rows.push_back({202412, 1, 400, Decimal(99999)});  // another year
    const Rdp1Result r = y.run(1);
    EXPECT_TRUE(r.messages.isEmpty());
    ASSERT_EQ(r.rows.size(), 12u);
    const Rdp1Row& jan = r.rows.front();
    EXPECT_EQ(jan.dobd, 202501);
    EXPECT_EQ(jan.zaklad, Decimal(35100));  // 400 to 439
    EXPECT_EQ(jan.s410, Decimal(5000));
    EXPECT_EQ(jan.s500, Decimal(7440));
    // Here the column names differ from the component numbers: sleva_sp takes the 1500 of
    // component 501, and slv_65_sp takes the 650 of component 551.
    EXPECT_EQ(jan.sleva_sp, Decimal(1500));
    EXPECT_EQ(jan.slv_65_sp, Decimal(650));
    EXPECT_EQ(jan.s590, Decimal(2000));
    EXPECT_EQ(jan.s580, Decimal(1267));
    EXPECT_EQ(jan.s460, Decimal(300));
    EXPECT_EQ(r.rows.back().dobd, 202512);

    // An employee number of 0 gives no rows even with a full year of data, and neither does a
    // known number with no data.
    EXPECT_TRUE(y.run(0).rows.empty());
    EXPECT_TRUE(Year{}.run(1).rows.empty());
}

TEST(YearlySummary, FurtherEmploymentsAndTheDeclaration)
{
    Year y;
    // 1 signed; 7 is a further employment of 1 that did not sign; 1 ended in March, its pay for
    // April counts as without declaration; 8 has no snapshot in May.
    for (int m = 3; m <= 5; ++m) {
        y.snapshots.push_back(snap(202500 + m, 1, 0, 0, QDate(2025, 3, 31)));
        y.snapshots.push_back(snap(202500 + m, 7, 1, 1));
        y.rows.push_back({202500 + m, 7, 400, Decimal(3000)});
        y.rows.push_back({202500 + m, 1, 400, Decimal(20000)});
    }
    // Employment 8 has its snapshot in April only but its pay in May only. The snapshot is enough
    // to list it as a further employment, while the lookup for the month of its pay fails.
    y.snapshots.push_back(snap(202504, 8, 1, 1));
    y.rows.push_back({202505, 8, 400, Decimal(100)});

    const Rdp1Result r = y.run(1);
    // Employment 7 has three snapshots but is listed once.
    EXPECT_EQ(r.further, (std::vector<qint64>{7, 8}));
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[0], QStringLiteral("Další pracovní poměry:  7 8"));
    EXPECT_EQ(r.messages[1], QStringLiteral("Nenašel záznam pracovníka 8 za období 2025/05 v OPRAC"));

    std::vector<std::tuple<int, qint64, qint64, int>> got;  // period, employment, main, declaration
    for (const Rdp1Row& row : r.rows)
        got.emplace_back(row.dobd, row.dprac, row.dprach, row.czdan);
    // Employment 8 has no snapshot for May, so its row keeps 0 for both the main employment and
    // the flag; the values of its April snapshot are not carried over. It has no April row,
    // because rows come from pay.
    EXPECT_EQ(got, (std::vector<std::tuple<int, qint64, qint64, int>>{
                       {202503, 1, 0, 0}, {202503, 7, 1, 0},  // the main one's declaration covers it
                       {202504, 1, 0, 1}, {202504, 7, 1, 1},  // after the end: no declaration
                       {202505, 1, 0, 1}, {202505, 7, 1, 1}, {202505, 8, 0, 0}}));
}

namespace {
using SummaryOverTables = RunFixture;
}

TEST_F(SummaryOverTables, Rdp1InItsOrder)
{
    const auto oprac = [](int period, qint64 ccis, qint64 ccish) {
        return FieldRow()
            .with(u"COBDZ", Value(Decimal(period)))
            .with(u"CCIS", Value(Decimal(ccis)))
            .with(u"CCISH", Value(Decimal(ccish)))
            .with(u"CZDAN", Value(Decimal(ccish != 0 ? 1 : 0)))
            .with(u"CPZAMSLSP", Value(ccis == 1));
    };
    const auto stored = [](int period, qint64 ccis, int component, int amount) {
        return FieldRow()
            .with(u"DOBD", Value(Decimal(period)))
            .with(u"DPRAC", Value(Decimal(ccis)))
            .with(u"DSLM", Value(Decimal(component)))
            .with(u"DCASTKA", Value(Decimal(amount)));
    };
    // Both the periods and the employments are stored in descending order, so the ascending order
    // expected below cannot come from the order of storage.
    for (int p : {202502, 202501}) {
        put("OPRAC", oprac(p, 12, 1));
        put("OPRAC", oprac(p, 1, 0));
        put("ROKDATA", stored(p, 12, 400, 2000));
        put("ROKDATA", stored(p, 1, 400, 30000));
        // Component 497 has the same amount as 400, so counting it into ZAKLAD would give 60000
        // instead of 30000.
        put("ROKDATA", stored(p, 1, 497, 30000));
    }
    put("ROKDATA", stored(202412, 1, 400, 30000));
    put("PRAC", employee(1));

    PracTables p(app, *s);
    // This overload takes the employee from the tables object, so ccis must be set before the
    // call.
    p.ccis = 1;
    generuj_rdp1(p, 2025);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Další pracovní poměry:  12"));
    WorkArea& r = area("RDP1");
    EXPECT_EQ(s->current(), &r);
    std::vector<std::tuple<int, qint64, int, bool, int>> got;
    // goTop gives false on an empty table, so the loop then reads no record.
    for (bool more = r.goTop(); more && !r.eof(); more = r.skip(1))
        got.emplace_back(r.value(u"DOBD")->integer(), r.value(u"DPRAC")->integer(), r.value(u"CZDAN")->integer(),
                         r.value(u"CPZAMSLSP")->logical(), r.value(u"ZAKLAD")->number().toInt());
    EXPECT_EQ(got, (std::vector<std::tuple<int, qint64, int, bool, int>>{
                       {202501, 1, 0, true, 30000}, {202501, 12, 0, false, 2000},
                       {202502, 1, 0, true, 30000}, {202502, 12, 0, false, 2000}}));
    EXPECT_EQ(area("RDP1_DALSI").recordCount(), 1u);
    // Three stored components in each of two months make 6; the row of 202412 would have made it
    // 7. The 4 below are two employments in two months.
    EXPECT_EQ(area("RDP1_DATA").recordCount(), 6u);
    EXPECT_EQ(area("RDP1_PRAC").recordCount(), 4u);
}
