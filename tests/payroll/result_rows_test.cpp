// The result rows of one computed employee in their order, and the month of one employee over
// the tables (napln_vp).

#include "payroll/compute/result_rows.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/prac_tables.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// Keeps the component numbers in the order of the rows, so that one comparison checks both which
// rows exist and how they are ordered.
std::vector<int> components(const std::vector<VyplRow>& rows)
{
    std::vector<int> out;
    for (const VyplRow& r : rows)
        out.push_back(r.dslm);
    return out;
}

// The statistic rows end the list in every case, also when there is nothing to pay. The order is
// not numeric (-5, -4, -6, -3) and is part of what is checked.
const std::vector<int> kStatistics = {-10, -9, -8, -7, -5, -4, -6, -3, -2, -1};

}  // namespace

TEST(ResultRows, OrderAndWhichRowsAreWritten)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Value>> employee;
        // These values overwrite computed ones directly in the record, so a case can fill columns
        // that would not be non-zero together in a real month.
        std::vector<std::pair<const char*, Decimal>> record;  // set after the computation
        std::vector<int> expected;                             // before the statistic rows
    };
    // Row 400 is there in every case, even with a gross of 0, while other amounts get a row only
    // when there is something to show. The car of 800 counts as 1000, so a month without wages
    // still has bases, insurance and a payment row. In the case of the fixed order each column
    // gets a different number, which leaves no zero to hide a row.
    const std::vector<Case> cases = {
        {"a gross of 0 (health paid by the state), nothing to pay",
         {{"CPSTAT", Value(true)}}, {}, {571, 579, 400}},
        {"car benefit below the minimum",
         {{"CPSTAT", Value(true)}, {"CPRIPOC", Value(Decimal(800))}},
         {}, {401, 495, 497, 500, 550, 496, 498, 510, 560, 571, 579, 490, 581, 582, 400, 600, 900}},
        {"not signed: no credit rows",
         {{"CPSTAT", Value(true)}, {"CZDAN", Value(Decimal(1))}}, {}, {400}},
        {"withholding flag on a main employment: the credits are claimed and shown",
         {{"CPSTAT", Value(true)}, {"CPOM_SD", Value(true)}}, {}, {571, 579, 400}},
        {"non-resident executive: no credits, no credit rows",
         {{"CPSTAT", Value(true)}, {"CPOM", Value(Decimal(10))}, {"CPOM_SD", Value(true)}}, {}, {400}},
        {"every row of the fixed order",
         {{"CPSTAT", Value(true)}},
         {{"dppcas", 1}, {"dppzak", 2}, {"S495", 3}, {"S497", 4}, {"S500", 5}, {"sleva_sp", 6},
          {"S551", 7}, {"S550", 8}, {"S496", 9}, {"S498", 10}, {"S510", 11}, {"S560", 12},
          {"S555", 13}, {"codpocc", 14}, {"codpoci", 15}, {"codpocp", 16}, {"codpocs", 17},
          {"cdan_zv", 18}, {"S490", 19}, {"S492", 20}, {"S493", 21}, {"S494", 22}, {"S480", 23},
          {"S581", 24}, {"S582", 25}, {"S585", 26}, {"S586", 27}, {"S590", 28}, {"S596", 29},
          {"S400", 30}, {"S600", 31}, {"czal", 32}, {"S781", 33}, {"S782", 34}, {"S788", 35},
          {"pripl", 100}},
         {460, 465, 495, 497, 500, 501, 551, 550, 496, 498, 510, 560, 555, 571, 572, 573, 574,
          575, 579, 580, 490, 492, 493, 494, 480, 581, 582, 585, 586, 590, 596, 400, 600, 700,
          781, 782, 788, 900}},
        {"tax of the further employment on its main one",
         {{"CPSTAT", Value(true)}, {"CCISH", Value(Decimal(9))}, {"CZDAN", Value(Decimal(1))}},
         {{"S400", 3000}, {"S490", 3000}, {"slm_DP", 0}}, {490, 400}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Company c;
        FieldRow& e = c.employee(1, k.employee);
        // Set on each employee, because the account and CSPE have to come out again on the payment
        // row 900, where they are checked below.
        e.with(u"CUCT", Value(QStringLiteral("19-123/0800"))).with(u"CSPE", Value(Decimal(5)));
        prac p(c.env);
        p.nacti(&e);
        p.vypocet();
        // Must follow vypocet, which would otherwise compute over these values. The assertion also
        // catches a misspelt column, for which set returns false.
        for (const auto& [column, value] : k.record)
            ASSERT_TRUE(p.set(QString::fromLatin1(column), Value(value)));
        std::vector<VyplRow> rows;
        napln_vps(p, {}, rows);
        std::vector<int> expected = k.expected;
        expected.insert(expected.end(), kStatistics.begin(), kStatistics.end());
        EXPECT_EQ(components(rows), expected);
        for (const VyplRow& r : rows) {
            // The mark belongs to all negative components and to this fixed set; any other row
            // must have an empty dsku. A component newly marked in the code has to be added here
            // as well.
            const bool marked = r.dslm < 0 || r.dslm == 551 || r.dslm == 550 || r.dslm == 560
                || r.dslm == 555 || r.dslm == 590 || r.dslm == 591 || r.dslm == 700 || r.dslm == 900;
            EXPECT_EQ(r.dsku, marked ? QStringLiteral("T") : QString()) << r.dslm;
            // The row shows the raised amount, not the 800 entered for the employee.
            if (r.dslm == 401)
                EXPECT_EQ(r.dcastka, Decimal(1000));
            if (r.dslm == 900) {
                // Checked against the record as it stands after the overrides: in the case of the
                // fixed order that is 31 + 100 less nedoplc. An advance written to czal at that
                // point no longer changes nedoplc, which was computed before.
                EXPECT_EQ(r.dcastka, p.S600 + p.pripl - p.nedoplc);
                EXPECT_EQ(r.dsru, QStringLiteral("19-123/0800"));
                EXPECT_EQ(r.dsrs, 5);
                EXPECT_EQ(r.dsrk, 138);
            }
        }
    }
}

TEST(ResultRows, EmployerPaidInsuranceRows)
{
    auto row = [](int dslm, const char* amount, bool pocitat, QDate delivered, bool invalid = false) {
        TrvRow t;
        t.dprac = 1;
        t.dslm = dslm;
        t.dcastka = dec(amount);
        t.pocitat = pocitat;
        t.dat_dor = delivered;
        t.neplat = invalid;
        // The id joins component and amount, 470 and "100" to 470100, so the expected list below
        // can be read without looking up the rows.
        t.trv_id = QString::number(dslm) + QString::fromLatin1(amount);
        return t;
    };
    // Three of the six are left out: the one with amount 0, the invalid one of 500, and component
    // 750. The input order is deliberately not the expected one.
    const std::vector<TrvRow> trv = {
        row(471, "200", true, QDate(2024, 1, 1)), row(470, "0", false, QDate()),
        row(472, "300", false, QDate(2024, 6, 1)), row(470, "500", false, QDate(2024, 2, 1), true),
        row(470, "100", false, QDate(2023, 1, 1)), row(750, "900", false, QDate()),
    };
    std::vector<QString> ids;
    for (const VyplRow& r : napln_trv4(1, trv))
        ids.push_back(r.trv_id);
    // Rows not marked pocitat come first. The 471 row is last although both its date and its
    // number come before those of 472, so the flag outranks either of them.
    EXPECT_EQ(ids, (std::vector<QString>{QStringLiteral("470100"), QStringLiteral("472300"),
                                         QStringLiteral("471200")}));
}

namespace {
using OneEmployee = RunFixture;
}

TEST_F(OneEmployee, MonthOfOneEmployee)
{
    put("PRAC", employee(1).with(u"CZAL", Value(Decimal(1000))));
    put("PRAC", employee(2));
    put("MESDATA", wage(1, 200, 20000, 160).with(u"DDNU", Value(Decimal(20))));
    put("MESDATA", wage(1, 110, 500));  // by the hour without hours: left out, as the run does
    // A wage of the other employee, large enough to show at once if the month were gathered
    // without regard to the number.
    put("MESDATA", wage(2, 200, 99999));
    put("TRVDATA", FieldRow()
                       .with(u"DPRAC", Value(Decimal(1)))
                       .with(u"DSLM", Value(Decimal(470)))
                       .with(u"DCASTKA", Value(Decimal(300))));

    PracTables p(app, *s);
    // The number set here chooses the employee; napln_vp takes it from the record and fills the
    // same record with the result.
    p.ccis = 1;
    napln_vp(p);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(p.S400, Decimal(20000));
    EXPECT_EQ(p.s470, Decimal(300));
    EXPECT_EQ(p.czal, Decimal(1000));
    // The month of one employee leaves neither of these work areas open; its results go to PRAC_V
    // and to the employee's own row in PRAC.
    EXPECT_EQ(s->area(QStringLiteral("VYPLATC")), nullptr);
    EXPECT_EQ(s->area(QStringLiteral("VYPLATY")), nullptr);
    WorkArea& prac_v = area("PRAC_V");
    // One row only, although two employees have wages in the tables.
    EXPECT_EQ(prac_v.recordCount(), 1u);
    prac_v.goTop();
    EXPECT_EQ(prac_v.value(u"S400")->number(), Decimal(20000));

    WorkArea& prac = area("PRAC");
    // The seek moves the area to the record that the reads below use, so a failed one has to stop
    // the test; otherwise they would look at some other employee.
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), Value(Decimal(1))));
    EXPECT_EQ(prac.value(u"ZAKL_SP")->number(), Decimal(20000));
    EXPECT_EQ(prac.value(u"ZIV_POJ")->number(), Decimal(300));
    EXPECT_EQ(prac.value(u"DNY_PP")->integer(), 31);
    EXPECT_EQ(prac.value(u"K_VYPLATE")->number(), Decimal(0));  // the run writes it, not this
    ASSERT_TRUE(seekInTag(prac, QStringLiteral("CCIS"), Value(Decimal(2))));
    // The row of employee 2 is untouched: his 99999 was not computed.
    EXPECT_EQ(prac.value(u"ZAKL_SP")->number(), Decimal(0));

    // A discharged employee with pay: told, unless asked not to be.
    put("PRAC", employee(3).with(u"CDATK", Value(QDate(2025, 1, 31))).with(u"CVYR", Value(true)));
    // The wage matters: the message is about pay for somebody who had left before the month.
    put("MESDATA", wage(3, 200, 1000));
    p.ccis = 3;
    // The second argument suppresses the message. This call comes first, so the count of messages
    // is still 0 when it is checked.
    napln_vp(p, true);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The number is set again so that the second call does not depend on what the first one left
    // in the record.
    p.ccis = 3;
    napln_vp(p);
    // Exactly one message, which also proves that the silent call did not merely put its own off.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Pracovník 3 Nováková Eva není ve stavu")));
}
