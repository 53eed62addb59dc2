// The per-employee list of 2023 to 2025 from the panel's period, printed through the panel, and
// the report function sum_s480.

#include "cssz/overviews/sp_members.h"
#include "cssz/overviews/sp_souhrn.h"
#include "tests/cssz/overviews/overview_fixture.h"

using namespace dufo;
using namespace dufo::cssz;
using namespace dufo::test;

namespace {

// Extends the shared fixture with a reader for the newest print job's variables. The tests fill
// the tables, call t0sousp or sum_s480, and compare the recorded rows and totals with amounts
// worked out by hand.
struct SpSouhrnList : OverviewFixture {
    // A name the job does not hold gives the null Value, so isNull() is true for a missing
    // variable as well as for an empty one. The null Value is static because a reference is
    // returned. Call it only after a job was printed, as last() needs one.
    const Value& var(const char* name) const
    {
        static const Value none;
        const Value* v = printing.jobs.last().variables->find(QString::fromLatin1(name));
        return v ? *v : none;
    }
};

TEST_F(SpSouhrnList, everyEmployeeOfTheMonthOnceWithTheTotals)
{
    // The bases add up to 1 500 + 10 001 + 700 = 12 201. Employee 1's 1 500 has a rate of its own,
    // which leaves 10 701 for the common one. Row 400 does not enter the base. For employee 4 ND
    // is 200 - 500 = -300 and SPNO is 30 - 10 = 20.
    period(202403);
    employee(1, "Zelená", "Eva", {{"CPZACHSP", Value(true)}});
    employee(2, "Adam", "Petr", {{"CDATZ", Value(QDate(2020, 1, 1))}});               // no rows, employed
    employee(3, "Bůh", "Ota", {{"CDATZ", Value(QDate(2020, 1, 1))}, {"AGENTURA", Value(true)}});  // agency: left out
    employee(4, "Malý", "Jan", {{"CPZAMSLSP", Value(true)}});
    row(1, 400, 1500);
    row(1, 497, 1500);
    row(4, 497, 10001);
    row(4, 501, 500);
    row(4, 794, 500);
    row(4, 894, 200);
    row(4, 790, 30);
    row(4, 890, 10);
    row(4, 555, 0);  // a row of 0 adds nothing
    row(9, 497, 700);  // not in PRAC0: a line of its own, the base only
    t0sousp(*panel, true);
    ASSERT_EQ(printing.jobs.size(), 1) << dialogs.lastText().toStdString();
    EXPECT_EQ(printing.jobs[0].layout, QStringLiteral("R2SOUHRN24"));
    EXPECT_EQ(printing.jobs[0].alias, QStringLiteral("POM"));
    QStringList rows;
    for (const FieldRow& r : printing.jobs[0].rows)
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(r.num(u"PRAC").toString(), r.text(u"JMENO").trimmed(),
                         r.num(u"ZAKLS").normalized().toString(), r.num(u"ZAKLS_Z").normalized().toString(),
                         r.num(u"ND").normalized().toString(), r.num(u"SPNO").normalized().toString());
    EXPECT_EQ(rows, (QStringList{"1|Zelená Eva|1500|1500|0|0", "2|Adam Petr|0|0|0|0", "4|Malý Jan|10001|0|-300|20",
                                 "9||700|0|0|0"}));
    EXPECT_EQ(var("suma_zakl").number(), Decimal(12201));
    EXPECT_EQ(var("suma_zakl_z").number(), Decimal(1500));
    EXPECT_EQ(var("suma_poj_z").number(), Decimal(417));  // 1 500 × 27.8 %
    EXPECT_EQ(var("suma_poj").number(), Decimal(2654 + 20));  // 10 701 × 24.8 % = 2 653.848 up
    // 5 % of employee 4's 10 001 is 500.05, rounded up to 501; the 500 in row 501 is not the
    // figure expected here.
    EXPECT_EQ(var("suma_sl").number(), Decimal(501));
    EXPECT_FALSE(var("sp_snizeni").logical());
    EXPECT_TRUE(var("suma_zakl_iv").isNull());  // not published before 2025
    EXPECT_EQ(session().area(QStringLiteral("POM")), nullptr);  // closed after the print
}

TEST_F(SpSouhrnList, byNameWithATriditAndOneRatePerEmployeeIn2025)
{
    settings({{"A_TRIDIT", Value(true)}});
    // With both flags set, CPSP_IV wins over CPZACHSP: the 3 750 goes to ZAKLS_IV alone, so it is
    // charged once, at 26.8 % = 1 005.
    employee(1, "Zelená", "Eva", {{"CPZACHSP", Value(true)}, {"CPSP_IV", Value(true)}});
    employee(2, "Adam", "Petr", {{"CPDUCHSLSP", Value(true)}});
    row(1, 497, 3750);
    row(2, 497, 10000);
    row(2, 551, 650);
    // The row must carry the period being printed to be found. Its 1 000 at 24.8 % gives the 248
    // of sum_snizpoj.
    ASSERT_TRUE(appendRow(*slevy, FieldRow().with(u"OBDOBI", Value(Decimal(202503))).with(u"SP_SNIZVZZ", Value(Decimal(1000)))));
    t0sousp(*panel, true, true);  // the file flag does not matter for the list
    ASSERT_EQ(printing.jobs.size(), 1);
    ASSERT_EQ(printing.jobs[0].rows.size(), 2u);
    EXPECT_EQ(printing.jobs[0].rows[0].text(u"JMENO").trimmed(), QStringLiteral("Adam Petr"));
    EXPECT_EQ(printing.jobs[0].rows[1].num(u"ZAKLS_Z"), Decimal(0));
    EXPECT_EQ(printing.jobs[0].rows[1].num(u"ZAKLS_IV"), Decimal(3750));
    EXPECT_EQ(var("suma_poj_iv").number(), Decimal(1005));
    EXPECT_EQ(var("suma_poj_z").number(), Decimal(0));
    EXPECT_EQ(var("sum_65_sl").number(), Decimal(650));
    EXPECT_EQ(var("sum_65_z").number(), Decimal(10000));
    EXPECT_TRUE(var("sp_snizeni").logical());
    EXPECT_EQ(var("sum_snizpoj").number(), Decimal(248));
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
}

TEST_F(SpSouhrnList, sumS480SumsTheEmployersCostAndKeepsTheSelection)
{
    // sum_s480 takes its amounts from the open area POM, so the test builds one with the three
    // columns it needs.
    WorkArea* pom = session().createCursor(QStringLiteral("POM"), {{QStringLiteral("DPRAC"), 'N', 10, 0},
                                                                   {QStringLiteral("DSLM"), 'N', 3, 0},
                                                                   {QStringLiteral("DCASTKA"), 'N', 12, 2}});
    ASSERT_TRUE(pom);
    for (const auto& [ccis, slm, castka] : std::vector<std::tuple<int, int, int>>{
             {7, 400, 30000}, {7, 500, 7440}, {7, 510, 2700}, {7, 560, 1350}, {8, 400, 99}})
        ASSERT_TRUE(pom->append({{0, Value(Decimal(ccis))}, {1, Value(Decimal(slm))}, {2, Value(Decimal(castka))}}));
    // Another area than POM is made current, so that a selection left changed by sum_s480 would
    // show.
    ASSERT_TRUE(session().select(QStringLiteral("PRAC0")));
    // 30 000 + 7 440 + 2 700 = 40 140: rows 400, 500 and 510 count, the 1 350 of row 560 does not.
    EXPECT_EQ(sum_s480(session(), 7), Decimal(40140));
    EXPECT_EQ(session().current(), prac0);
    ASSERT_NE(session().area(QStringLiteral("POM_S480")), nullptr);
    // The helper area holds the four rows of employee 7, the uncounted 560 among them, but not the
    // row of employee 8.
    EXPECT_EQ(session().area(QStringLiteral("POM_S480"))->table().recordCount(), 4u);
    EXPECT_EQ(sum_s480(session(), 5), Decimal(0));
}

}  // namespace
