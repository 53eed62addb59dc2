// The amount rules of the wage-component kinds, the boxes an entry row opens, the day count from
// dates, and the working cursors MESDATAP and ZALDATAP on a generated company.

#include "monthly/entry/component_rules.h"
#include "monthly/entry/working_cursors.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::entry;

namespace {

// The parse result is dereferenced unchecked, so the text has to be a valid decimal literal. It
// keeps values such as 100.33 exact, where a double would not.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// Each entry is day then month, so 0105 is 1 May and 0805 is 8 May. The year comes from the period
// given in front.
const Holidays kHolidays2025 = Holidays::fromSettings(
    202505, QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612"));

}  // namespace

// Runs vypoc over one row per case and checks the amount, the rate it leaves behind and the
// percent. The rows differ only in the inputs listed, so a failing case points at one branch of
// the rules.
TEST(EntryRules, AmountByKind)
{
    // Inputs come first, expected results last. Numbers are kept as text so that dec can read them
    // exactly.
    struct Case {
        const char* what;
        const char* kind;
        int sku;
        const char *days, *hours, *rate, *percent;
        // Daily hours; 0 counts as 8. Kind D with 12 hours at 100 gives 12 / 8 × 100 = 150, while
        // 6 daily hours give 200. Days, when present, win over hours: 2 days give 200 whatever the
        // hours say.
        const char* chodd;
        // Weekdays of the month. Times the daily hours they make the fund, 21 × 8 = 168, so kind M
        // with 160 hours earns 840 × 160 / 168 = 800. With 0 weekdays there is no fund to divide
        // by and the amount is 0.
        int dnum;
        // Decides what hours above the fund do to kind M. With 176 hours against 168, false holds
        // the amount at 840 and true pays 840 × 176 / 168 = 880.
        bool mesVypoc;
        // The average that replaces the row's rate for kind N and for kind P with sku 2. For P,
        // 200.50 × 10 hours × 25 % = 501.25, which is stored as 501; the typed 999 plays no part.
        const char* pruh;
        const char* amount;
        // The rate is part of the result: S and P with sku 1 clear it, N and P with sku 2
        // overwrite it with the average, and the others keep it.
        const char* rateAfter;
    };
    // Amounts end in whole crowns: 1.5 × 100.33 = 150.495 becomes 150, and the 1234.50 a kind S
    // row starts with becomes 1235. For kind F a percent of 0 means the whole amount, not nothing,
    // while 50 halves it.
    const Case cases[] = {
        {"M full month", "M", 0, "21", "168", "840", "0", "8", 21, false, "0", "840", "840"},
        {"M short of the fund", "M", 0, "21", "160", "840", "0", "8", 21, false, "0", "800", "840"},
        {"M above the fund", "M", 0, "21", "176", "840", "0", "8", 21, false, "0", "840", "840"},
        {"M above the fund by the hour", "M", 0, "21", "176", "840", "0", "8", 21, true, "0", "880", "840"},
        {"M hours only", "M", 0, "0", "80", "840", "0", "8", 21, false, "0", "400", "840"},
        {"M without a fund", "M", 0, "0", "80", "840", "0", "8", 0, false, "0", "0", "840"},
        {"M percent cleared", "M", 0, "21", "168", "840", "15", "8", 21, false, "0", "840", "840"},
        {"D hours over 8", "D", 0, "0", "12", "100", "0", "0", 21, false, "0", "150", "100"},
        {"D days", "D", 0, "2", "12", "100", "0", "0", 21, false, "0", "200", "100"},
        {"D hours over the daily hours", "D", 0, "0", "12", "100", "0", "6", 21, false, "0", "200", "100"},
        {"F whole fund", "F", 0, "0", "160", "800", "0", "8", 20, false, "0", "800", "800"},
        {"F half", "F", 0, "0", "160", "800", "50", "8", 20, false, "0", "400", "800"},
        {"F no weekdays", "F", 0, "0", "160", "800", "0", "8", 0, false, "0", "0", "800"},
        {"F daily hours 0 count 8", "F", 0, "0", "80", "800", "0", "0", 20, false, "0", "400", "800"},
        {"P given amount", "P", 3, "0", "0", "500", "10", "8", 21, false, "0", "50", "500"},
        {"P given amount per hour", "P", 3, "0", "2", "500", "10", "8", 21, false, "0", "100", "500"},
        {"P of the average", "P", 2, "0", "10", "999", "25", "8", 21, false, "200.50", "501", "200.50"},
        {"P of the base", "P", 1, "3", "24", "500", "10", "8", 21, false, "0", "0", "0"},
        {"N quarter average", "N", 0, "1", "8", "999", "7", "8", 21, false, "25.50", "204", "25.50"},
        {"H half crown up", "H", 0, "0", "1.5", "100.33", "5", "8", 21, false, "0", "150", "100.33"},
        {"S rounded", "S", 0, "1", "8", "100", "5", "8", 21, false, "0", "1235", "0"},
        {"blank kind is S", " ", 0, "1", "8", "100", "5", "8", 21, false, "0", "1235", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowValues r;
        // A component number has to be set, because vypoc leaves a row without one untouched.
        r.slm = 100;
        r.typ = QString::fromLatin1(c.kind);
        r.sku = c.sku;
        r.dnu = dec(c.days);
        r.hod = dec(c.hours);
        r.cena = dec(c.rate);
        r.proc = dec(c.percent);
        // Kind S keeps this typed amount and only rounds it. For the other kinds it must be
        // overwritten, so a branch that forgets to write the amount shows up as 1234.50.
        r.castka = dec("1234.50");
        RowContext ctx{dec(c.chodd), c.dnum, c.mesVypoc, dec(c.pruh)};
        vypoc(r, ctx);
        EXPECT_EQ(r.castka, dec(c.amount));
        EXPECT_EQ(r.cena, dec(c.rateAfter));
        const Kind k = kindOf(r.typ);
        // P and F are the kinds that calculate with a percent. Any other kind must come back with
        // 0, even where the case typed one, such as 15 for M.
        if (k != Kind::P && k != Kind::F) {
            EXPECT_EQ(r.proc, Decimal(0));
        }
    }
}

TEST(EntryRules, NoComponentKeepsTheRow)
{
    // slm is never set here. Eight hours at 100 would give 800, so the surviving 12.34 shows that
    // vypoc stopped before calculating, and the haléře show that it did not round either.
    RowValues r;
    r.typ = QStringLiteral("H");
    r.hod = 8;
    r.cena = 100;
    r.castka = dec("12.34");
    vypoc(r, RowContext{8, 21, false, 0});
    EXPECT_EQ(r.castka, dec("12.34"));
}

// With sku 1 the row carries nothing but a percent, so vypoc wipes days, hours, rate and amount.
// openBoxes has to agree, or the user could type values that the next calculation throws away.
TEST(EntryRules, PercentOfTheBaseClearsTheRowAndOpensOnlyThePercent)
{
    RowValues r;
    r.slm = 310;
    r.typ = QStringLiteral("P");
    r.sku = 1;
    r.dnu = 3;
    r.hod = 24;
    r.cena = 500;
    r.proc = 10;
    // Starts away from 0, so the 0 expected below proves that the amount was written.
    r.castka = 77;
    vypoc(r, RowContext{8, 21, false, 0});
    EXPECT_EQ(r.dnu, Decimal(0));
    EXPECT_EQ(r.hod, Decimal(0));
    EXPECT_EQ(r.cena, Decimal(0));
    EXPECT_EQ(r.castka, Decimal(0));
    EXPECT_EQ(r.proc, Decimal(10));
    OpenBoxes only;
    only.percent = true;
    EXPECT_EQ(openBoxes(r, false), only);
}

TEST(EntryRules, OpenBoxesByKindMonthlyAndStanding)
{
    // dates days hours rate percent amount, for a monthly and a standing row.
    struct Case {
        const char* kind;
        int sku;
        // The two sets differ only in dates, days and hours, which a standing row never opens.
        // Rate, percent and amount are the same in both, which leaves kind N with no open box at
        // all in a standing row.
        OpenBoxes monthly, standing;
    };
    // The sku matters for kind P: 0 opens the percent alone, 2 adds dates, days and hours, and 3
    // adds the rate as well. A blank kind behaves as S.
    const Case cases[] = {
        {"S", 0, {true, true, true, false, false, true}, {false, false, false, false, false, true}},
        {" ", 0, {true, true, true, false, false, true}, {false, false, false, false, false, true}},
        {"H", 0, {true, true, true, true, false, false}, {false, false, false, true, false, false}},
        {"D", 0, {true, true, true, true, false, false}, {false, false, false, true, false, false}},
        {"M", 0, {true, true, true, true, false, false}, {false, false, false, true, false, false}},
        {"N", 0, {true, true, true, false, false, false}, {false, false, false, false, false, false}},
        {"F", 0, {true, true, true, true, true, false}, {false, false, false, true, true, false}},
        {"P", 0, {false, false, false, false, true, false}, {false, false, false, false, true, false}},
        {"P", 2, {true, true, true, false, true, false}, {false, false, false, false, true, false}},
        {"P", 3, {true, true, true, true, true, false}, {false, false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.sku));
        RowValues r;
        r.slm = 120;
        r.typ = QString::fromLatin1(c.kind);
        r.sku = c.sku;
        EXPECT_EQ(openBoxes(r, false), c.monthly);
        EXPECT_EQ(openBoxes(r, true), c.standing);
        // Same kind and sku, but no component: every box closes, whatever the kind would open.
        r.slm = 0;
        EXPECT_EQ(openBoxes(r, false), OpenBoxes{});
    }
}

TEST(EntryRules, DaysFromDates)
{
    // Eight daily hours turn counted days into hours. The 21 weekdays do not limit the count,
    // which comes from the dates and the holiday table.
    const RowContext ctx{8, 21, false, 0};
    RowValues r;
    r.slm = 110;
    r.typ = QStringLiteral("H");
    r.cena = 200;
    r.datod = QDate(2025, 5, 1);
    r.datdo = QDate(2025, 5, 31);
    val_dat(r, ctx, &kHolidays2025);  // 1 and 8 May are public holidays
    // May 2025 has 22 weekdays, and the two holidays leave 20. That gives 20 × 8 = 160 hours and
    // 160 × 200 = 32000, so val_dat also recalculates the amount.
    EXPECT_EQ(r.dnu, Decimal(20));
    EXPECT_EQ(r.hod, Decimal(160));
    EXPECT_EQ(r.castka, Decimal(32000));

    r.slm = 80;  // unpaid leave: calendar days
    val_dat(r, ctx, &kHolidays2025);
    EXPECT_EQ(r.dnu, Decimal(31));

    // Only the date to: both dates that day, one working day.
    RowValues one;
    one.slm = 110;
    one.typ = QStringLiteral("H");
    one.datdo = QDate(2025, 5, 6);
    // Has to run before val_dat, since it fills the missing date from. 6 May is a Tuesday, so the
    // range counts as one day and 8 hours.
    ASSERT_TRUE(dateToLeft(one));
    EXPECT_EQ(one.datod, QDate(2025, 5, 6));
    val_dat(one, ctx, &kHolidays2025);
    EXPECT_EQ(one.dnu, Decimal(1));
    EXPECT_EQ(one.hod, Decimal(8));

    // A holiday gives no day, and the hours typed before stay.
    one.hod = 5;
    // 8 May 2025 is a Thursday, so only the holiday table can bring the count to 0.
    one.datod = one.datdo = QDate(2025, 5, 8);
    val_dat(one, ctx, &kHolidays2025);
    EXPECT_EQ(one.dnu, Decimal(0));
    // Hours are derived from the days only when there are some. Writing 0 × 8 here would wipe what
    // the user typed.
    EXPECT_EQ(one.hod, Decimal(5));
}

TEST(EntryRules, DateBoxes)
{
    // An empty date passes, so a date box can be left blank.
    EXPECT_TRUE(dateInPeriod(QDate(), 202505));
    EXPECT_TRUE(dateInPeriod(QDate(2025, 5, 31), 202505));
    EXPECT_FALSE(dateInPeriod(QDate(2025, 6, 1), 202505));
    // The right month of another year is refused: the year is compared too.
    EXPECT_FALSE(dateInPeriod(QDate(2024, 5, 1), 202505));
    // Period month 13 takes dates of December.
    EXPECT_TRUE(dateInPeriod(QDate(2025, 12, 3), 202513));

    RowValues r;
    r.datod = QDate(2025, 5, 20);
    r.datdo = QDate(2025, 5, 10);
    // The box just left wins and the other date follows it, so the range never ends before it
    // starts. Both functions return true as long as there are dates to count from.
    EXPECT_TRUE(dateFromLeft(r));  // a later date from lifts the date to
    EXPECT_EQ(r.datdo, QDate(2025, 5, 20));
    r.datdo = QDate(2025, 5, 5);
    EXPECT_TRUE(dateToLeft(r));  // an earlier date to lowers the date from
    EXPECT_EQ(r.datod, QDate(2025, 5, 5));
    r.datdo = QDate();
    EXPECT_FALSE(dateToLeft(r));  // clearing the date to clears the date from
    EXPECT_FALSE(r.datod.isValid());
    // Both dates are empty by now, so there is no range and the answer is false.
    EXPECT_FALSE(dateFromLeft(r));
}

// daysLeft gets the days as they were before the box was edited and compares them with the row.
// Only a real change recalculates the hours, so passing through the box does not destroy hours
// typed by hand.
TEST(EntryRules, DaysBoxLeft)
{
    const RowContext ctx{8, 21, false, 0};
    RowValues r;
    r.slm = 110;
    r.typ = QStringLiteral("H");
    r.cena = 100;
    r.dnu = 2;
    r.hod = 5;  // typed earlier
    EXPECT_FALSE(daysLeft(r, ctx, Decimal(2)));  // unchanged: the hours stay
    EXPECT_EQ(r.hod, Decimal(5));
    r.dnu = 3;
    EXPECT_TRUE(daysLeft(r, ctx, Decimal(2)));
    // 3 days × 8 hours replace the typed 5, and the amount follows: 24 × 100 = 2400.
    EXPECT_EQ(r.hod, Decimal(24));
    EXPECT_EQ(r.castka, Decimal(2400));
    r.dnu = 0;
    EXPECT_TRUE(daysLeft(r, ctx, Decimal(3)));  // 0 days clear the hours
    EXPECT_EQ(r.hod, Decimal(0));
}

TEST(EntryRules, RangesAndDefaults)
{
    // Accepted numbers, mostly at the edges of the ranges. The next loop holds their neighbours:
    // 399 is accepted and 400 refused, 429 accepted and 430 refused, 475 accepted and 474 refused.
    for (int n : {1, 399, 402, 429, 475, 479, 701, 899})
        EXPECT_TRUE(isEntryComponent(n)) << n;
    for (int n : {0, 400, 401, 430, 474, 480, 600, 700, 900, 999, -1})
        EXPECT_FALSE(isEntryComponent(n)) << n;

    // The value left in each box after a default of 55 is applied. S and an empty kind take it as
    // the amount, D, M and H as the rate, P as the percent, and N and F ignore it.
    struct Def {
        const char* kind;
        const char *amount, *rate, *percent;
    };
    const Def defs[] = {{"S", "55", "1", "2"}, {"", "55", "1", "2"}, {"D", "9", "55", "2"}, {"M", "9", "55", "2"},
                        {"H", "9", "55", "2"}, {"P", "9", "1", "55"}, {"N", "9", "1", "2"}, {"F", "9", "1", "2"}};
    for (const Def& d : defs) {
        RowValues r;
        r.typ = QString::fromLatin1(d.kind);
        // Three different start values, so a default that lands in the wrong box, or in two of
        // them, is seen.
        r.castka = 9;
        r.cena = 1;
        r.proc = 2;
        applyDefault(r, 55);
        EXPECT_EQ(r.castka, dec(d.amount)) << d.kind;
        EXPECT_EQ(r.cena, dec(d.rate)) << d.kind;
        EXPECT_EQ(r.proc, dec(d.percent)) << d.kind;
    }

    // The field number is the quarter of the period's month: June still gives 2 and July already
    // 3. Month 13 has to be held in the fourth quarter, as plain division would make it a fifth.
    EXPECT_EQ(quarterAverageField(202501), QStringLiteral("CPRUH1"));
    EXPECT_EQ(quarterAverageField(202506), QStringLiteral("CPRUH2"));
    EXPECT_EQ(quarterAverageField(202507), QStringLiteral("CPRUH3"));
    EXPECT_EQ(quarterAverageField(202512), QStringLiteral("CPRUH4"));
    EXPECT_EQ(quarterAverageField(202513), QStringLiteral("CPRUH4"));
}

// Builds a company whose MESDATA mixes two employees and a deleted row, then opens the tables in
// the session. The tests count on the exact record numbers made here.
struct WorkingCursors : ::testing::Test {
    test::EmployeeCompany co;
    void SetUp() override
    {
        co.make(0);
        // The name is longer than the 25 characters the cursor holds, so the cut can be checked.
        co.append("SLM", {{"LCIS", test::num(120)}, {"LNAZ", Value(QStringLiteral("Denní mzda s velmi dlouhým názvem složky"))},
                          {"LTYP", Value(QStringLiteral("D"))}, {"LCAS", Value(dec("350"))}, {"ZARUCE_ANO", Value(true)}});
        // Employee 5's rows between other rows, one of his deleted.
        auto mes = co.table("MESDATA");
        // Returns the new record's number, which is needed to delete that record later.
        auto row = [&](qint64 who, int slm, const char* amount) {
            return *mes->append({{mes->fieldIndex(u"DPRAC"), test::num(who)}, {mes->fieldIndex(u"DSLM"), test::num(slm)},
                                 {mes->fieldIndex(u"DCASTKA"), Value(dec(amount))}});
        };
        // Records end up as 1: 120, 2: employee 6, 3: 110 (deleted), 4: 777, 5: 100. The deletion
        // comes after all appends, so the hole stays in the middle.
        row(5, 120, "100");
        row(6, 100, "1");
        const auto gone = row(5, 110, "999");
        row(5, 777, "300");  // not in SLM
        row(5, 100, "200");
        mes->setDeleted(gone, true);
        EXPECT_TRUE(mes->close());
        // SLM is opened last and is therefore the current area, which the first test relies on.
        for (const char* t : {"MESDATA", "ZALDATA", "SLM"})
            ASSERT_TRUE(co.app.vq->use(QString::fromLatin1(t), QString::fromLatin1(t)));
    }
    DataSession& session() { return co.app.vq->session(); }
};

TEST_F(WorkingCursors, MesdataPHoldsTheEmployeesRowsInStoredOrder)
{
    QString error;
    WorkArea* c = fillMesdataP(session(), 5, &error);
    ASSERT_TRUE(c) << error.toStdString();
    EXPECT_EQ(session().current()->alias(), QStringLiteral("SLM"));  // the current area stays
    EXPECT_EQ(c->order(), QStringLiteral("DPOR"));
    struct Want {
        int slm, por;
        const char *name, *kind, *amount;
        bool zaruce;
    };
    // The deleted 110 is left out and the positions run 1, 2, 3 without a gap. 777 has no SLM
    // record but is still loaded, with empty name and kind, so that its amount is not lost.
    const Want want[] = {{120, 1, "Denní mzda s velmi dlouhý", "D", "100", true},
                         {777, 2, "", "", "300", false},
                         {100, 3, "Měsíční mzda", "M", "200", false}};
    int i = 0;
    for (c->goTop(); !c->eof(); c->skip(1), ++i) {
        // Stops the loop before want is read past its end if the cursor holds too many rows.
        ASSERT_LT(i, 3);
        EXPECT_EQ(c->value(u"DSLM")->number(), Decimal(want[i].slm));
        EXPECT_EQ(c->value(u"DPOR")->number(), Decimal(want[i].por));
        EXPECT_EQ(c->value(u"DSLN")->text().trimmed(), QString::fromUtf8(want[i].name));
        EXPECT_EQ(c->value(u"DTYP")->text().trimmed(), QString::fromLatin1(want[i].kind));
        EXPECT_EQ(c->value(u"DCASTKA")->number(), dec(want[i].amount));
        EXPECT_EQ(c->value(u"ZARUCE_ANO")->logical(), want[i].zaruce);
    }
    EXPECT_EQ(i, 3);
    for (const char* f : {"DATZOD", "DOVOL_S", "DPORP", "DCASTKA_ZA", "DSKU"})
        EXPECT_GE(c->fieldIndex(QString::fromLatin1(f)), 0) << f;

    // A reload of another employee empties the same cursor in its slot.
    const int slot = c->slot();
    WorkArea* again = fillMesdataP(session(), 6);
    // The same object is refilled, so a pointer to the cursor stays valid, but the rows of the
    // employee loaded before are gone.
    ASSERT_EQ(again, c);
    EXPECT_EQ(again->slot(), slot);
    again->goTop();
    EXPECT_EQ(again->value(u"DSLM")->number(), Decimal(100));
    again->skip(1);
    EXPECT_TRUE(again->eof());
}

TEST_F(WorkingCursors, WriteBackReusesDeletedRowsThenAppends)
{
    WorkArea* c = fillMesdataP(session(), 5);
    ASSERT_TRUE(c);
    // Drop the first row, add two.
    c->setOrder(QString());
    // With no order set, the top is the first stored record, component 120.
    c->goTop();
    c->deleteRecord();
    // No employee number is given: writeBack puts in the one it is called with, which is why the
    // new rows are found under employee 5 below.
    c->append({{c->fieldIndex(u"DSLM"), test::num(330)}, {c->fieldIndex(u"DCASTKA"), Value(dec("5000"))}});
    c->append({{c->fieldIndex(u"DSLM"), test::num(340)}, {c->fieldIndex(u"DCASTKA"), Value(dec("6000"))}});
    // Stores the cursor's own pending changes before writeBack reads its rows.
    EXPECT_TRUE(c->write());
    Table& mes = session().area(QStringLiteral("MESDATA"))->table();
    const std::uint32_t before = mes.recordCount();
    QString error;
    ASSERT_TRUE(writeBack(*c, mes, 5, &error)) << error.toStdString();

    // Rows 1, 3, 4 and 5 were free (his three and the deleted one): four rows, one appended.
    EXPECT_EQ(mes.recordCount(), before);
    std::vector<std::uint32_t> rows = employeeRows(mes, 5);
    // Four live cursor rows, 777, 100, 330 and 340, fill the four free records in turn, so the
    // table does not grow.
    ASSERT_EQ(rows, (std::vector<std::uint32_t>{1, 3, 4, 5}));
    QList<int> slm;
    for (std::uint32_t r : rows)
        slm << mes.value(r, mes.fieldIndex(u"DSLM"))->number().toInt();
    EXPECT_EQ(slm, (QList<int>{777, 100, 330, 340}));
    // Record 3 was the deleted row with 999. Reuse has to bring it back to life and overwrite its
    // old amount.
    EXPECT_EQ(mes.value(3, mes.fieldIndex(u"DCASTKA"))->number(), dec("200"));
    EXPECT_EQ(employeeRows(mes, 6), (std::vector<std::uint32_t>{2}));  // another employee's row is untouched

    // One row more than free rows: appended at the end.
    c->append({{c->fieldIndex(u"DSLM"), test::num(350)}});
    EXPECT_TRUE(c->write());
    ASSERT_TRUE(writeBack(*c, mes, 5, &error));
    EXPECT_EQ(mes.recordCount(), before + 1);
    // Five live rows now meet four reusable records, so exactly one lands behind the old end of
    // the table.
    EXPECT_EQ(employeeRows(mes, 5).back(), before + 1);
}

TEST_F(WorkingCursors, ZaldataPAndTheRowValues)
{
    Table& zal = session().area(QStringLiteral("ZALDATA"))->table();
    zal.append({{zal.fieldIndex(u"DPRAC"), test::num(5)}, {zal.fieldIndex(u"DSLM"), test::num(100)},
                {zal.fieldIndex(u"DCENA"), Value(dec("30000"))}});
    WorkArea* z = fillZaldataP(session(), 5);
    ASSERT_TRUE(z);
    // Standing rows carry no position field, so code shared with MESDATAP must allow for an index
    // of -1.
    EXPECT_EQ(z->fieldIndex(u"DPOR"), -1);
    z->goTop();
    RowValues r = readRow(*z);
    EXPECT_EQ(r.slm, 100);
    // The ZALDATA row was stored without a kind; it is filled from SLM while the cursor is loaded.
    EXPECT_EQ(r.typ, QStringLiteral("M"));
    EXPECT_EQ(r.cena, dec("30000"));
    EXPECT_FALSE(r.datod.isValid());
    r.castka = dec("123.45");
    // readRow and writeRow both work on the cursor's current record, so the pointer must not move
    // between them.
    ASSERT_TRUE(writeRow(*z, r));
    EXPECT_EQ(z->value(u"DCASTKA")->number(), dec("123.45"));
    EXPECT_EQ(findComponent(session(), 120)->lcas, dec("350"));
    // An unknown component gives an empty result, so a caller has to test it before reading fields
    // such as lcas.
    EXPECT_FALSE(findComponent(session(), 777));
}
