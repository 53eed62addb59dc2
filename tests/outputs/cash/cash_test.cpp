// The cash pay lists and coin breakdowns: who is listed, in which order and with which centre,
// the counts of each denomination, the totals, and what goes to the print dialog.

#include "outputs/cash/cash.h"

#include "panel_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// Sets up a small company through the panel fixture and checks the pay lists, coin counts and
// print jobs made from it. The panel carries the sort, the employee range and the centre, so a
// test sets those fields and then calls the function under test. The row builders return a work
// area that stays open under a fixed alias until it is closed. Mind the flag: true asks
// payListRows for the advances but coinRows for the pay-outs.
struct Cash : PanelFixture {
    // Five employees and one row of nobody: the pay-outs of component 900 with other rows beside.
    void company()
    {
        // The numbers go in as 3, 1, 2, 5, 6, so an advance list that merely kept the stored order
        // would fail in each of its four sorts.
        employee(3, "Šťastný", "Petr", {{"CSTR", Value(Decimal(2))}, {"CZAL", Value(Decimal(2000))}});
        employee(1, "Čermák", "Jan", {{"CSTR", Value(Decimal(1))}, {"CZAL", Value(Decimal(1500))}});
        // CVYU keeps employee 2 out of the pay-out list and its coins although 9000 is stored for
        // her below; her advance of 800 still counts.
        employee(2, "Adam", "Eva", {{"CSTR", Value(Decimal(2))}, {"CVYU", Value(true)}, {"CZAL", Value(Decimal(800))}});
        // Employee 5 has a pay-out but no advance and employee 6 the reverse, so a mix-up of the
        // two sources shows in the rows.
        employee(5, "Cibulka", "Ota", {{"CSTR", Value(Decimal(1))}});
        employee(6, "Cibulka", "Adam", {{"CSTR", Value(Decimal(1))}, {"CZAL", Value(Decimal(1500))}});
        row(1, 400, Decimal(20000));
        // A zero pay-out stays in the pay list but gets no coin row. Its DSTR of 9 differs from
        // the employee's centre 1, so a centre taken from the stored row would be noticed.
        row(1, 900, Decimal(0), {{"DSTR", Value(Decimal(9))}});
        row(2, 900, money("9000"));
        row(3, 900, money("1500.50"), {{"DSTR", Value(Decimal(9))}});
        row(5, 900, Decimal(-50));
        row(7, 900, Decimal(100));  // not in PRAC0
    }
};

}  // namespace

TEST_F(Cash, PayOutListLeavesOutAccountsAndOrdersByTheSortWithTheEmployeesCentre)
{
    company();
    // Sort 1 goes by number, 2 by name, 3 by centre and number, 4 by centre and name. DSTR is
    // filled in sorts 3 and 4; in 1 and 2 it comes out as 0.
    const struct {
        int trideni;
        QStringList rows;  // DPRAC|DSTR|CPRI|DCASTKA
    } cases[] = {
        {1, {"1|0|Čermák Jan|0", "3|0|Šťastný Petr|1500.5", "5|0|Cibulka Ota|-50", "7|0||100"}},
        // C before Č; the employee missing from PRAC0 has an empty name and comes first
        {2, {"7|0||100", "5|0|Cibulka Ota|-50", "1|0|Čermák Jan|0", "3|0|Šťastný Petr|1500.5"}},
        {3, {"7|0||100", "1|1|Čermák Jan|0", "5|1|Cibulka Ota|-50", "3|2|Šťastný Petr|1500.5"}},
        {4, {"7|0||100", "5|1|Cibulka Ota|-50", "1|1|Čermák Jan|0", "3|2|Šťastný Petr|1500.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trideni);
        panel->trideni = c.trideni;
        WorkArea* v = outputs::payListRows(*panel, false);
        ASSERT_TRUE(v) << session().lastError().toStdString();
        EXPECT_EQ(v->alias(), "VYPL");
        EXPECT_EQ(rowsOf(*v, {"DPRAC", "DSTR", "CPRI", "DCASTKA"}), c.rows);
        EXPECT_EQ(v->fieldCount(), int(vyplatyFields().size()) + 1) << "every column of VYPLATY and the name";
        // The next turn builds VYPL again, so the table of this case is closed first.
        EXPECT_TRUE(session().close("VYPL"));
    }
}

TEST_F(Cash, AdvanceListTakesEveryAdvanceAccountOrNot)
{
    company();
    // Employee 5 is missing for want of an advance. Employees 1 and 6 share centre 1: sort 3 puts
    // them by number, sort 4 turns them round because Cibulka comes before Čermák.
    const struct {
        int trideni;
        QStringList rows;  // CCIS|CSTR|CZAL
    } cases[] = {
        {1, {"1|0|1500", "2|0|800", "3|0|2000", "6|0|1500"}},
        {2, {"2|0|800", "6|0|1500", "1|0|1500", "3|0|2000"}},  // surname, then first name
        {3, {"1|1|1500", "6|1|1500", "2|2|800", "3|2|2000"}},
        {4, {"6|1|1500", "1|1|1500", "2|2|800", "3|2|2000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trideni);
        panel->trideni = c.trideni;
        WorkArea* z = outputs::payListRows(*panel, true);
        ASSERT_TRUE(z) << session().lastError().toStdString();
        EXPECT_EQ(rowsOf(*z, {"CCIS", "CSTR", "CZAL"}), c.rows);
        EXPECT_TRUE(session().close("ZAL"));
    }
}

TEST_F(Cash, TheRangeAndThePayCentreOfThePanelChooseTheEmployees)
{
    company();
    panel->trideni = 1;
    // Employees 1 and 7 fall outside 2 to 6 and 2 is paid to an account, which leaves 3 and 5. The
    // upper bound belongs to the range, as employee 6 below shows.
    panel->prac1 = 2;
    panel->prac2 = 6;
    WorkArea* v = outputs::payListRows(*panel, false);
    ASSERT_TRUE(v);
    EXPECT_EQ(rowsOf(*v, {"DPRAC"}), (QStringList{"3", "5"}));
    EXPECT_TRUE(session().close("VYPL"));
    // The range still holds. In centre 1 employee 1 is outside it and 5 has no advance, so 6
    // remains.
    panel->qstr = 1;
    WorkArea* m = outputs::coinRows(*panel, false, Denominations::defaults());
    ASSERT_TRUE(m);
    EXPECT_EQ(rowsOf(*m, {"PRAC"}), QStringList{"6"});
}

TEST_F(Cash, CoinBreakdownCountsEachSlotAndDropsWhatNoSlotCovers)
{
    Denominations withHalf = Denominations::defaults();
    withHalf.slot[12] = money("0.50");
    Denominations unsorted = Denominations::defaults();
    std::swap(unsorted.slot[0], unsorted.slot[11]);  // 1 first: every crown in ones
    // With the defaults 18763.50 takes 3 x 5000, then one each of 2000, 1000, 500 and 200, which
    // leaves 63.50; one each of 50, 10, 2 and 1 leaves 0.50, lost unless a slot covers it. Slots
    // are used in stored order, not by size.
    const struct {
        const char* name;
        Denominations d;
        const char* amount;
        std::array<qint64, 15> counts;
    } cases[] = {
        {"default", Denominations::defaults(), "18763.50", {3, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0}},
        {"0.50 slot", withHalf, "18763.50", {3, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0}},
        {"stored order", unsorted, "18763.50", {18763, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    employee(1234567890, "Nováková", "Jana");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The employee stays for all cases; emptying the pay-outs leaves just the amount of this
        // case.
        vyplaty->table().zap();
        row(1234567890, 900, money(c.amount));
        WorkArea* m = outputs::coinRows(*panel, true, c.d);
        ASSERT_TRUE(m) << session().lastError().toStdString();
        // CAST keeps the full amount even where the coins fall 0.50 short of it.
        ASSERT_EQ(rowsOf(*m, {"PRAC", "JMENO", "CAST"}), QStringList{"1234567890|Nováková Jana|18763.5"});
        ASSERT_TRUE(m->goTop());
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(m->value(QStringLiteral("POC%1").arg(i + 1, 2, 10, QLatin1Char('0')))->number(),
                      Decimal(c.counts[std::size_t(i)]))
                << "slot " << i + 1;
        EXPECT_TRUE(session().close("MINC"));
    }
}

TEST_F(Cash, CoinBreakdownOfPayOutsAndOfAdvances)
{
    company();
    panel->trideni = 3;
    WorkArea* m = outputs::coinRows(*panel, true, Denominations::defaults());
    ASSERT_TRUE(m);
    // a zero or negative pay-out and an account get no row; nobody keeps centre 0 and no name
    EXPECT_EQ(rowsOf(*m, {"PRAC", "STRED", "JMENO", "CAST"}), (QStringList{"7|0||100", "3|2|Šťastný Petr|1500.5"}));
    EXPECT_TRUE(session().close("MINC"));
    m = outputs::coinRows(*panel, false, Denominations::defaults());
    ASSERT_TRUE(m);
    // 1500 is 1000 + 500 and 800 is 500 + 200 + 100; 2000 is a single piece of the second slot, so
    // both columns shown are 0.
    EXPECT_EQ(rowsOf(*m, {"PRAC", "STRED", "CAST", "POC03", "POC04"}),
              (QStringList{"1|1|1500|1|1", "6|1|1500|1|1", "2|2|800|0|1", "3|2|2000|0|0"}));
}

TEST_F(Cash, CoinTotalsHaveEveryslotAndCountsBeyondThreeDigits)
{
    // Each 15003.50 gives 3 x 5000, one 2 and one 1, so 400 people need 1200, 400 and 400 pieces.
    // The halves are dropped person by person and never gathered into 200 crowns.
    for (qint64 i = 1; i <= 400; ++i) {
        employee(i, "Dvořák", "Jan");
        row(i, 900, money("15003.50"));
    }
    const Denominations d = Denominations::defaults();
    // coinTotals is not handed the rows, so they are built first and left open.
    ASSERT_TRUE(outputs::coinRows(*panel, true, d));
    WorkArea* t = outputs::coinTotals(*panel, d);
    ASSERT_TRUE(t) << session().lastError().toStdString();
    EXPECT_EQ(rowsOf(*t, {"MINC", "POCX"}),
              (QStringList{"5000|1200", "2000|0", "1000|0", "500|0", "200|0", "100|0", "50|0", "20|0", "10|0", "5|0",
                           "2|400", "1|400", "0|0", "0|0", "0|0"}));
}

TEST_F(Cash, PrintedOutputsHandTheirLayoutsTheCaptionAndTheHeadings)
{
    company();
    Denominations d = Denominations::defaults();
    d.slot[12] = money("0.50");
    // mincovka takes no denominations as an argument; the changed set has to be stored in this
    // record to reach the headings.
    ASSERT_TRUE(dodm->appendBlank());
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(dodm->replace(QStringLiteral("DMINC%1").arg(i + 1, 2, 10, QLatin1Char('0')), Value(d.slot[std::size_t(i)])));

    // The first flag chooses pay-outs or advances, the second the totals by denomination instead
    // of a row for each employee.
    outputs::mincovka(*panel, true, false);
    outputs::mincovka(*panel, false, true);
    outputs::vyplatnice(*panel, true);
    outputs::vyplatnice(*panel, false);
    ASSERT_EQ(printing.jobs.size(), 4);
    const QStringList layouts{printing.jobs[0].layout, printing.jobs[1].layout, printing.jobs[2].layout,
                              printing.jobs[3].layout};
    EXPECT_EQ(layouts, (QStringList{"r0minc", "r1minc", "r1vyplat", "r0vyplat"}));
    EXPECT_EQ(printing.jobs[0].alias, "MINC");
    EXPECT_EQ(printing.jobs[1].alias, "MINCC");
    const auto& v0 = *printing.jobs[0].variables;
    EXPECT_EQ(v0.find("napis1")->text(), "- DOBÍRKA");
    // A heading is text with a leading space and a decimal comma; a slot of zero gives an empty
    // heading, not a 0.
    EXPECT_EQ(v0.find("minc01")->text(), " 5000");
    EXPECT_EQ(v0.find("minc13")->text(), " 0,50");
    EXPECT_EQ(v0.find("minc14")->text(), "");
    EXPECT_EQ(v0.find("obdobiX")->number(), Decimal(202503));
    EXPECT_EQ(printing.jobs[1].variables->find("napis1")->text(), " - ZÁLOHA");
    EXPECT_EQ(printing.jobs[1].rows.size(), 15u);
    for (const char* alias : {"MINC", "MINCC", "VYPL", "ZAL"})
        EXPECT_FALSE(session().area(alias)) << alias << " is closed after printing";
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
