/*
 * Drives the all-employees entry grid against real tables. open() makes a line for each active
 * employee, chooseComponent() binds the lines to the MESDATA rows of one component, and prepocet()
 * or writeLine() carries a changed line back at once. Line::zaznam is the link between them: the
 * record number of the bound row, or 0 when there is none. The cursor ZADEJ_SL mirrors the lines.
 * Choosing a component can change their number, so a line has to be looked up again afterwards.
 * Calculations that need no tables are checked from case lists.
 */
#include "monthly/allemployees/zadej_sl.h"
#include "payroll/run/payroll_run.h"
#include "payroll/run_fixture.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::allemployees;

namespace {

// A copy of one MESDATA row. recno is the physical record number, the value that Line::zaznam is
// compared with. rows() fills the members by position, so their order matters.
struct Row {
    qint64 recno, dprac;
    Decimal ddnu, dhod, dcena, dcastka;
    QDate datod, datdo;
};

// A few employees: 1 and 2 main employments (1 a union member), 3 under an agreement, 4 retired;
// daily hours 8 (3: 4).
struct Grid : test::RunFixture {
    std::unique_ptr<ZadejSl> grid;

    void SetUp() override
    {
        // The tests reckon in March 2025, which begins on a Saturday and has 21 working days.
        makeCompany(0, 202503);
        put("PRAC", employee(1).with(u"CLEN_OO", Value(true)).with(u"CPRI", Value(QStringLiteral("Adámek"))));
        put("PRAC", employee(2).with(u"CPRI", Value(QStringLiteral("Beneš"))));
        put("PRAC", employee(3, 3).with(u"CHODD", Value(Decimal(4))));
        put("PRAC", employee(4).with(u"CVYR", Value(true)));
        // The employees must be in PRAC first, because open() already makes lines from them.
        grid = std::make_unique<ZadejSl>(app, *s);
        ASSERT_TRUE(grid->open());
    }

    // The live MESDATA rows of a component, in record order.
    std::vector<Row> rows(int component)
    {
        std::vector<Row> out;
        WorkArea& m = area("MESDATA");
        Table& t = m.table();
        // The table is read by record number, past the work area, so neither its position nor its
        // order is disturbed. Deleted records are met this way and have to be skipped; one whose
        // state can't be read counts as deleted.
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r) {
            if (t.isDeleted(r).value_or(true) || t.value(r, m.fieldIndex(u"DSLM"))->integer() != component)
                continue;
            auto v = [&](const char* f) { return *t.value(r, m.fieldIndex(QString::fromLatin1(f))); };
            out.push_back({qint64(r), v("DPRAC").integer(), v("DDNU").number(), v("DHOD").number(),
                           v("DCENA").number(), v("DCASTKA").number(), v("DATOD").date(), v("DATDO").date()});
        }
        return out;
    }
    // nth counts from 0 among the lines of one employee and drops only on a match: lineOf(2, 1)
    // passes his first line and returns the second. The pointer leads into the grid's own lines,
    // so take a new one after a component is chosen. Null means there is no such line.
    Line* lineOf(qint64 ccis, int nth = 0)
    {
        for (Line& l : grid->lines())
            if (l.ccis == ccis && nth-- == 0)
                return &l;
        return nullptr;
    }
    // Works by the distance from the first line, so l must be a non-null pointer into the current
    // lines().
    std::size_t indexOf(const Line* l) const { return std::size_t(l - grid->lines().data()); }
    // Writes into the first DOD record. The tests call it before chooseComponent(), so that the
    // choice already sees the new settings.
    void setDod(std::initializer_list<std::pair<const char*, Value>> values)
    {
        WorkArea& dod = area("DOD");
        ASSERT_TRUE(dod.goTop());
        for (const auto& [f, v] : values)
            ASSERT_TRUE(dod.replace(QString::fromLatin1(f), v));
    }
};

}  // namespace

TEST_F(Grid, LinesBindToTheComponentsRows)
{
    EXPECT_EQ(grid->lines().size(), 3u);   // not the retired one
    // The record numbers matter below: employee 2 owns records 1 and 3 of component 330, and
    // record 2 belongs to another component.
    put("MESDATA", wage(2, 330, 1000));
    put("MESDATA", wage(1, 200, 50));
    put("MESDATA", wage(2, 330, 2000));
    put("MESDATA", wage(4, 330, 300));    // retired: a line of his own
    put("MESDATA", wage(99, 330, 400));   // not in PRAC: no line
    ASSERT_TRUE(grid->chooseComponent(330));
    EXPECT_EQ(grid->nslm(), QStringLiteral("Čtvrtletní odměna"));
    EXPECT_EQ(grid->tslm(), QStringLiteral("S"));
    EXPECT_TRUE(grid->importEnabled());
    std::vector<std::pair<qint64, Decimal>> got;
    for (const Line& l : grid->lines())
        got.emplace_back(l.ccis, l.dcastka);
    // Employee 4 appears only through his row, while 1 and 3, who have none, keep a line with 0.
    const std::vector<std::pair<qint64, Decimal>> want = {{1, 0}, {2, 1000}, {2, 2000}, {3, 0}, {4, 300}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(lineOf(2, 0)->zaznam, 1);
    EXPECT_EQ(lineOf(2, 1)->zaznam, 3);

    // Each of the two lines writes only its own row.
    lineOf(2, 1)->dcastka = 2500;
    ASSERT_TRUE(grid->prepocet(indexOf(lineOf(2, 1)), Column::Dcastka));
    const auto r = rows(330);
    ASSERT_EQ(r.size(), 4u);   // with the rows of 4 and 99
    // rows() goes in record order, so r[0] is record 1 and r[1] record 3, the two rows of employee
    // 2.
    EXPECT_EQ(r[0].dcastka, Decimal(1000));
    EXPECT_EQ(r[1].dcastka, Decimal(2500));

    // The working cursor mirrors the lines, row n being line n - 1.
    WorkArea* c = grid->cursor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->recordCount(), 5u);
    EXPECT_EQ(c->order(), QStringLiteral("CCIS"));
    ASSERT_TRUE(c->go(3));
    EXPECT_EQ(c->value(u"CCIS")->integer(), 2);
    EXPECT_EQ(c->value(u"DCASTKA")->number(), Decimal(2500));
    EXPECT_EQ(c->value(u"ZAZNAM")->integer(), 3);
    EXPECT_EQ(grid->lineOfRow(3), std::optional<std::size_t>(2));
}

// Rows beyond an employee's line get lines after his, in the order of the rows; a retired
// employee's rows stand at the place of his number.
TEST_F(Grid, FurtherRowsGetLinesAfterTheirEmployee)
{
    // Added after the grid was opened: choosing the component has to bring in a new employee as
    // well.
    put("PRAC", employee(5));
    put("MESDATA", wage(4, 330, 40));
    put("MESDATA", wage(1, 330, 11));
    put("MESDATA", wage(5, 330, 50));
    put("MESDATA", wage(1, 330, 12));
    put("MESDATA", wage(4, 330, 41));
    put("MESDATA", wage(1, 330, 13));
    ASSERT_TRUE(grid->chooseComponent(330));
    std::vector<std::pair<qint64, Decimal>> got;
    for (const Line& l : grid->lines())
        got.emplace_back(l.ccis, l.dcastka);
    // Employee 1 owns records 2, 4 and 6; they come out together as 11, 12 and 13 although rows of
    // others lie between them.
    const std::vector<std::pair<qint64, Decimal>> want = {{1, 11}, {1, 12}, {1, 13}, {2, 0}, {3, 0},
                                                          {4, 40}, {4, 41}, {5, 50}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(grid->cursor()->recordCount(), want.size());
}

TEST_F(Grid, CursorInNameOrderWhenTheCompanySortsByName)
{
    setDod({{"A_TRIDIT", Value(true)}});
    // Closed so that chooseComponent() has to make the cursor anew, now with A_TRIDIT set.
    EXPECT_TRUE(s->close(QStringLiteral("ZADEJ_SL")));
    ASSERT_TRUE(grid->chooseComponent(330));
    WorkArea* c = grid->cursor();
    EXPECT_EQ(c->order(), QStringLiteral("CPRI"));
    QStringList names;
    for (bool more = c->goTop(); more && !c->eof(); more = c->skip(1))
        names << c->value(u"CPRI")->text().trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Adámek"), QStringLiteral("Beneš"), QStringLiteral("Nováková")}));
}

// From load to load the cursor holds the lines, whether their number stays or changes, and a tag
// made for an order on the way is kept up to date.
TEST_F(Grid, CursorFollowsTheLinesFromLoadToLoad)
{
    // Component 200 needs three lines and 330 four, because employee 2 has two rows there.
    // Switching between them makes the cursor grow and shrink.
    put("MESDATA", wage(2, 330, 1000));
    put("MESDATA", wage(1, 200, 50));
    put("MESDATA", wage(2, 330, 2000));
    put("MESDATA", wage(3, 200, 70));
    // Amounts are normalized here and in cursorRows, so that 1000 and 1000.00 compare equal.
    const auto lines = [&] {
        QStringList out;
        for (const Line& l : grid->lines())
            out << QStringLiteral("%1/%2/%3/%4").arg(l.ccis).arg(l.dcastka.normalized().toString()).arg(l.zaznam).arg(l.cpri);
        return out;
    };
    const auto cursorRows = [&] {
        QStringList out;
        // Fields are taken by position: 1, 11, 12 and 3 match ccis, dcastka, zaznam and cpri of a
        // line. Going by record number compares the physical rows, whatever order is set.
        Table& t = grid->cursor()->table();
        for (std::uint32_t r = 1; r <= t.recordCount(); ++r)
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(t.value(r, 1)->integer())
                       .arg(t.value(r, 11)->number().normalized().toString())
                       .arg(t.value(r, 12)->integer())
                       .arg(t.value(r, 3)->text().trimmed());
        return out;
    };
    // DCASTKA gets no tag; CJME does, and its name may be given in lower case.
    EXPECT_FALSE(grid->makeTag(QStringLiteral("DCASTKA")));
    ASSERT_TRUE(grid->makeTag(QStringLiteral("cjme")));
    ASSERT_TRUE(grid->chooseComponent(200));   // as many lines as before
    EXPECT_EQ(cursorRows(), lines());
    EXPECT_EQ(grid->lines()[0].dcastka, Decimal(50));
    ASSERT_TRUE(grid->chooseComponent(330));   // one line more
    EXPECT_EQ(cursorRows(), lines());
    EXPECT_EQ(grid->lines().size(), 4u);
    ASSERT_TRUE(grid->chooseComponent(200));   // and one less again
    EXPECT_EQ(cursorRows(), lines());
    // Employee 2 has no row of component 200, so the 1000 from the previous load must be gone.
    EXPECT_EQ(grid->lines()[1].dcastka, Decimal(0));

    WorkArea* c = grid->cursor();
    // The tag dates from before the loads. Walking it must give exactly the three lines that are
    // left, with no entry for the fourth.
    ASSERT_TRUE(c->setOrder(QStringLiteral("CJME")));
    qint64 rows = 0;
    for (bool more = c->goTop(); more && !c->eof(); more = c->skip(1))
        ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(Grid, ChangesGoToMesdataAtOnce)
{
    ASSERT_TRUE(grid->chooseComponent(330));
    Line* l = lineOf(1);
    l->dcena = 150;   // a rate alone stores nothing
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Dcena));
    EXPECT_TRUE(rows(330).empty());
    EXPECT_EQ(l->zaznam, 0);

    l->dcastka = *Decimal::parse(u"1234.56");   // kind S keeps the typed amount
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Dcastka));
    auto r = rows(330);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].dprac, 1);
    EXPECT_EQ(r[0].dcastka, *Decimal::parse(u"1234.56"));
    EXPECT_EQ(r[0].dcena, Decimal(150));
    EXPECT_EQ(l->zaznam, r[0].recno);

    // A date from outside the month becomes the first day; the empty date to takes it.
    l->datod = QDate(2025, 2, 14);
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Datod));
    EXPECT_EQ(l->datod, QDate(2025, 3, 1));
    EXPECT_EQ(l->datdo, QDate(2025, 3, 1));
    EXPECT_EQ(l->ddnu, Decimal(0));   // a Saturday: no working day
    l->datdo = QDate(2025, 4, 2);     // outside: the last day of the month
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Datdo));
    EXPECT_EQ(l->datdo, QDate(2025, 3, 31));
    // 1 to 31 March holds 21 working days, and at 8 daily hours they give 168 hours.
    EXPECT_EQ(l->ddnu, Decimal(21));
    EXPECT_EQ(l->dhod, Decimal(168));
    r = rows(330);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].datdo, QDate(2025, 3, 31));
    EXPECT_EQ(r[0].dhod, Decimal(168));

    // Zeroing days, hours, percent and amount deletes the row and unbinds the line.
    l->ddnu = l->dhod = l->dcastka = 0;
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Dcastka));
    EXPECT_TRUE(rows(330).empty());
    EXPECT_EQ(l->zaznam, 0);
}

// A bound row deleted meanwhile by another window is gone: the change makes a new row instead of
// landing in the deleted one.
TEST_F(Grid, DeletedBoundRowCountsAsGone)
{
    ASSERT_TRUE(grid->chooseComponent(330));
    Line* l = lineOf(1);
    l->dcastka = 500;
    // writeLine() stores the line as it stands, whereas prepocet() first works out the values that
    // follow from the changed column.
    ASSERT_TRUE(grid->writeLine(indexOf(l)));
    const qint64 bound = l->zaznam;
    WorkArea& m = area("MESDATA");
    ASSERT_TRUE(m.go(bound));
    ASSERT_TRUE(m.deleteRecord());

    l->dcastka = 800;
    ASSERT_TRUE(grid->writeLine(indexOf(l)));
    const auto r = rows(330);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].dcastka, Decimal(800));
    EXPECT_NE(r[0].recno, bound);
    EXPECT_EQ(l->zaznam, r[0].recno);

    // Gone and now empty: nothing to delete, the line is unbound.
    ASSERT_TRUE(m.go(l->zaznam));
    ASSERT_TRUE(m.deleteRecord());
    l->dcastka = 0;
    ASSERT_TRUE(grid->writeLine(indexOf(l)));
    EXPECT_EQ(l->zaznam, 0);
    // A row that has vanished is an ordinary case, so the user gets no message about it.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Grid, RowOfSomeoneElseIsNotWritten)
{
    ASSERT_TRUE(grid->chooseComponent(330));
    Line* l = lineOf(1);
    l->dcastka = 500;
    ASSERT_TRUE(grid->writeLine(indexOf(l)));
    WorkArea& m = area("MESDATA");
    ASSERT_TRUE(m.go(l->zaznam));
    // The record now belongs to employee 2, while the line of employee 1 is still bound to it.
    ASSERT_TRUE(m.replace(u"DPRAC", Value(Decimal(2))));

    // An amount of 0 would normally delete the bound row, so this shows that a row of another
    // employee is not deleted either.
    l->dcastka = 0;
    EXPECT_FALSE(grid->writeLine(indexOf(l)));
    EXPECT_EQ(dialogs.lastText(), wrongRecordText());
    const auto r = rows(330);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].dprac, 2);
    EXPECT_EQ(r[0].dcastka, Decimal(500));
    EXPECT_NE(l->zaznam, 0);   // still bound
}

TEST_F(Grid, HolidayForMainEmploymentsOnly)
{
    ASSERT_TRUE(grid->chooseComponent(160));
    EXPECT_TRUE(grid->holidayEnabled());
    EXPECT_FALSE(grid->importEnabled());
    // The rate goes to the agreement's line too, so its empty result comes from the kind of
    // employment and not from a missing rate.
    for (Line& l : grid->lines())
        l.dcena = *Decimal::parse(u"187.40");
    // 3 March 2025 is a Monday, so it counts as one working day of 8 hours.
    ASSERT_TRUE(grid->fillHoliday(QDate(2025, 3, 3), QDate(2025, 3, 3), 1));
    const auto r = rows(160);
    ASSERT_EQ(r.size(), 2u);   // 1 and 2, not the agreement
    for (const Row& row : r) {
        EXPECT_EQ(row.ddnu, Decimal(1));
        EXPECT_EQ(row.dhod, Decimal(8));
        EXPECT_EQ(row.dcastka, Decimal(1499));   // 8 × 187.40 = 1499.20
        EXPECT_EQ(row.datod, QDate(2025, 3, 3));
    }
    EXPECT_EQ(lineOf(3)->ddnu, Decimal(0));
}

TEST_F(Grid, ImportTakesTheFirstPairRounded)
{
    put("MESDATA", wage(2, 330, 1000));
    ASSERT_TRUE(grid->chooseComponent(330));
    // Pairs are row, number, amount. For employee 2 the first pair wins and 1234.50 is rounded up
    // to 1235, while the later 5 is ignored. Number 77 has no line and is passed over.
    ASSERT_TRUE(grid->applyImport({{1, 2, *Decimal::parse(u"1234.50")}, {2, 1, 99}, {3, 2, 5}, {4, 77, 10}}));
    const auto r = rows(330);
    // Employee 2 comes first because his existing row is rewritten in place, while the row of
    // employee 1 is appended.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].dprac, 2);
    EXPECT_EQ(r[0].dcastka, Decimal(1235));
    EXPECT_EQ(r[1].dprac, 1);
    EXPECT_EQ(r[1].dcastka, Decimal(99));
    EXPECT_EQ(lineOf(3)->zaznam, 0);
}

// Employee 1 is a member; 2 is not, but has a fee row. DOD gets the fee component and its
// percentage before 770 is chosen, so that the grid offers the fee for it.
struct UnionFee : Grid {
    void SetUp() override
    {
        Grid::SetUp();
        setDod({{"ODB_SLM", Value(Decimal(770))}, {"ODB_PROC", Value(Decimal(1))}});
        put("MESDATA", wage(1, 200, 30000));
        put("MESDATA", wage(2, 200, 20000));
        put("MESDATA", wage(2, 770, 150));   // a non-member's old fee
        ASSERT_TRUE(grid->chooseComponent(770));
        ASSERT_TRUE(grid->unionFeeEnabled());
    }
};

TEST_F(UnionFee, MembersPayTheirPercentRoundedUp)
{
    // The payroll is run here first, to read the amount under 600 and work out the expected fee
    // from it.
    ASSERT_TRUE(vyplaty(app, *s, app.obdobi));
    const Decimal net = resultOf(1)[600];
    ASSERT_GT(net, Decimal(0));
    const Decimal want = unionFeeAmount(net, 0, 1);
    // Closed again so that unionFee() starts without a VYPLATY and has to do its own run. It must
    // leave none open behind it either, as the last check shows.
    EXPECT_TRUE(s->close(QStringLiteral("VYPLATY")));

    ASSERT_TRUE(grid->unionFee());
    const auto r = rows(770);
    ASSERT_EQ(r.size(), 1u);   // the non-member's row is deleted
    EXPECT_EQ(r[0].dprac, 1);
    EXPECT_EQ(r[0].dcastka, want);
    EXPECT_EQ(r[0].dhod, Decimal(0));
    EXPECT_FALSE(r[0].datod.isValid());
    EXPECT_EQ(s->area(QStringLiteral("VYPLATY")), nullptr);
}

// When the run fails (a table it needs was closed), no union-fee row changes.
TEST_F(UnionFee, FailedRunDeletesNothing)
{
    EXPECT_TRUE(s->close(QStringLiteral("NEMDATA")));
    // Earlier messages are dropped, so one found below can only come from the failed run.
    dialogs.clear();
    EXPECT_FALSE(grid->unionFee());
    EXPECT_FALSE(dialogs.messages().isEmpty());
    const auto r = rows(770);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].dcastka, Decimal(150));
    // The line in the grid keeps the fee along with the stored row.
    EXPECT_EQ(lineOf(2)->dcastka, Decimal(150));
}

TEST(UnionFeeAmount, RoundsUpToWholeCrowns)
{
    // The two amounts are added before the percentage is taken: (500 + 123.40) × 1 % = 6.234. The
    // smallest fraction goes up, so 20000.01 gives 200.0001 and then 201.
    struct Case { const char *s600, *s641, *percent, *want; };
    const Case cases[] = {
        {"500", "123.40", "1", "7"},     // 6.234 upwards
        {"20000", "0", "1", "200"},      // exact stays
        {"20000", "0.01", "1", "201"},
        {"0", "0", "1", "0"},
        {"33333", "0", "0.5", "167"},    // 166.665
    };
    for (const auto& c : cases)
        EXPECT_EQ(unionFeeAmount(*Decimal::parse(QString::fromLatin1(c.s600)), *Decimal::parse(QString::fromLatin1(c.s641)),
                                 *Decimal::parse(QString::fromLatin1(c.percent))),
                  *Decimal::parse(QString::fromLatin1(c.want)))
            << c.s600 << " " << c.s641;
}

TEST(OpenColumns, ByKind)
{
    // Base matters for kind P: with 0 or 1 only the third flag is set, 2 adds the first, and 3 the
    // first and second. An empty or unknown kind gives a default OpenColumns.
    struct Case { const char* kind; int base; OpenColumns want; };
    const Case cases[] = {
        {"S", 0, {true, false, false, true}}, {"N", 0, {true, false, false, false}},
        {"D", 0, {true, true, false, false}}, {"H", 0, {true, true, false, false}},
        {"M", 0, {true, true, false, false}}, {"F", 0, {true, true, true, false}},
        {"P", 0, {false, false, true, false}}, {"P", 1, {false, false, true, false}},
        {"P", 2, {true, false, true, false}}, {"P", 3, {true, true, true, false}},
        {"", 0, {}}, {"X", 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openColumns(QString::fromLatin1(c.kind), c.base), c.want) << c.kind << c.base;
}

// The grid's amounts: the entry rules, changing nothing but the amount.
TEST(GridAmount, ByKind)
{
    auto d = [](const char* t) { return *Decimal::parse(QString::fromLatin1(t)); };
    struct Case {
        const char* kind;
        int base, dnum;
        const char *chodd, *days, *hours, *rate, *percent, *amount, *want;
    };
    // Kind D pays days × rate, or without days hours ÷ daily hours: 12 ÷ 8 × 100 = 150. Kind M
    // takes a share of the fund dnum × chodd: 160 of 168 hours at 840 give 800, and 176 hours
    // still give 840. Kind F takes 160 of 160 hours and applies a percentage if there is one. Kind
    // P with base 3 gives 10 % of 500 once when there are no hours, and for each hour when there
    // are.
    const Case cases[] = {
        {"D", 0, 21, "8", "2", "12", "100", "0", "0", "200"},
        {"D", 0, 21, "8", "0", "12", "100", "0", "0", "150"},
        {"M", 0, 21, "8", "21", "176", "840", "0", "0", "840"},   // MES_VYPOC not looked at
        {"M", 0, 21, "8", "21", "160", "840", "0", "0", "800"},
        {"M", 0, 21, "8", "0", "80", "840", "0", "0", "400"},
        {"M", 0, 0, "8", "0", "80", "840", "0", "0", "0"},         // no fund
        {"H", 0, 21, "8", "0", "8", "25.50", "0", "0", "204"},
        {"N", 0, 21, "8", "1", "8", "25.50", "0", "0", "204"},    // the loaded average
        {"F", 0, 20, "8", "0", "160", "800", "0", "0", "800"},
        {"F", 0, 20, "8", "0", "160", "800", "50", "0", "400"},
        {"P", 3, 21, "8", "0", "0", "500", "10", "0", "50"},
        {"P", 3, 21, "8", "0", "2", "500", "10", "0", "100"},
        {"P", 2, 21, "8", "0", "8", "200", "10", "0", "160"},
        {"P", 0, 21, "8", "1", "8", "0", "10", "333", "333"},    // kept, hours too
        {"S", 0, 21, "8", "1", "8", "0", "0", "1234.56", "1234.56"},
    };
    for (const auto& c : cases) {
        Line l;
        l.chodd = d(c.chodd);
        l.ddnu = d(c.days);
        l.dhod = d(c.hours);
        l.dcena = d(c.rate);
        l.dproc = d(c.percent);
        l.dcastka = d(c.amount);
        gridAmount(l, QString::fromLatin1(c.kind), c.base, 120, c.dnum);
        const std::string what = std::string(c.kind) + std::to_string(c.base) + " " + c.days + "d " + c.hours + "h";
        EXPECT_EQ(l.dcastka, d(c.want)) << what;
        EXPECT_EQ(l.dhod, d(c.hours)) << what;
        EXPECT_EQ(l.dcena, d(c.rate)) << what;
        EXPECT_EQ(l.dproc, d(c.percent)) << what;
    }
}

TEST_F(Grid, MonthlyWageLineIgnoresMesVypoc)
{
    // The fund is 21 × 8 = 168 hours, so the 176 entered below exceed it and the wage stays at the
    // full 840.
    setDod({{"MES_VYPOC", Value(true)}, {"DNUM", Value(Decimal(21))}});
    ASSERT_TRUE(grid->chooseComponent(100));   // Měsíční mzda, kind M
    Line* l = lineOf(1);
    l->dcena = 840;
    l->ddnu = 21;
    l->dhod = 176;
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Dhod));
    EXPECT_EQ(l->dcastka, Decimal(840));
    const auto r = rows(100);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].dcastka, Decimal(840));
    EXPECT_EQ(r[0].dcena, Decimal(840));
}

// Kind N takes the quarter's average as every line's rate (CPRUH1 in March), MESDATA untouched
// until a line is edited.
TEST_F(Grid, QuarterAverageIsTheRateOfKindN)
{
    WorkArea& prac = area("PRAC");
    for (bool more = prac.goTop(); more && !prac.eof(); more = prac.skip(1)) {
        const qint64 n = prac.value(u"CCIS")->integer();
        // A different average for each employee shows whether a line got its own, and the 999
        // would show up if the other field were read.
        ASSERT_TRUE(prac.replace(u"CPRUH1", Value(Decimal(200 + n))));
        ASSERT_TRUE(prac.replace(u"CPRUH2", Value(Decimal(999))));
    }
    // Stored with a rate of 50, which differs from the average of 202, so a row rewritten during
    // loading would be noticed.
    put("MESDATA", wage(2, 150, 0).with(u"DCENA", Value(Decimal(50))));
    ASSERT_TRUE(grid->chooseComponent(150));
    EXPECT_EQ(lineOf(1)->dcena, Decimal(201));
    EXPECT_EQ(lineOf(2)->dcena, Decimal(202));
    EXPECT_EQ(rows(150).at(0).dcena, Decimal(50));
    Line* l = lineOf(2);
    l->dhod = 8;
    // The first edit stores the line's rate together with the hours: 8 × 202 = 1616.
    ASSERT_TRUE(grid->prepocet(indexOf(l), Column::Dhod));
    EXPECT_EQ(rows(150).at(0).dcena, Decimal(202));
    EXPECT_EQ(rows(150).at(0).dcastka, Decimal(1616));
}
