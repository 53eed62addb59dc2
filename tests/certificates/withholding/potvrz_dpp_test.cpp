// The withholding-tax certificate: which months of RDP1 it takes by year and kind, the sums, the
// month list, the dialog and layout of each year, and the layouts printed over one row.

#include "certificates/withholding/potvrz_dpp.h"

#include "platform/expr/context.h"
#include "platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::certificates;
using namespace dufo::testing;

namespace {

// Builds one month of RDP1 for employee 1. The defaults describe the common case, an unsigned
// resident with no tax, so a test names only what it varies. Amounts are given as text to keep
// values such as 11499.99 exact.
Rdp1Row row(int dobd, int cpom, const char* zaklad, int czdan = 1, bool sd = false, const char* s591 = "0")
{
    Rdp1Row r;
    r.dprac = 1;
    r.dobd = dobd;
    r.cpom = cpom;
    r.czdan = czdan;
    r.cpom_sd = sd;
    r.zaklad = *Decimal::parse(QString::fromLatin1(zaklad));
    r.s591 = *Decimal::parse(QString::fromLatin1(s591));
    return r;
}

}  // namespace

// Checks the choice of a month by itself, apart from the sums. Most cases come in pairs on either
// side of a limit, so a comparison that wrongly includes or excludes the limit fails in one of
// them.
TEST(SrazkovaDan, TakenMonthsByYearKindAndLimit)
{
    struct Case {
        int dobd, cpom;
        const char* zaklad;
        int czdan;
        bool sd, taken;
    };
    // The rule goes by month and not just by year: kind 1 at 2,600 is refused for 201904 and taken
    // for 201905. The edge changes too: an agreement of exactly 10,000 is taken in 2024, while one
    // of exactly 11,500 is refused in 2025.
    const Case cases[] = {
        // 2025: below 11,500 for an agreement, below 4,500 for other kinds
        {202503, 3, "11499.99", 1, false, true},
        {202503, 3, "11500", 1, false, false},
        {202503, 0, "4499.99", 1, false, true},
        {202503, 0, "4500", 1, false, false},
        {202503, 1, "4499.99", 1, false, true},
        {202503, 6, "100", 1, false, false},       // student practice never
        {202503, 3, "5000", 0, false, false},      // signed declaration
        {202503, 7, "90000", 0, true, true},       // non-resident of kind 7, signed or not
        {202503, 10, "90000", 1, true, true},
        {202503, 0, "90000", 1, true, false},      // non-resident of another kind over the limit
        {202503, 3, "5000", 0, true, true},        // non-resident agreement under the limit
        // 2014-2024: up to the limit inclusive
        {201406, 3, "10000", 1, false, true},
        {201406, 3, "10000.01", 1, false, false},
        {201706, 0, "1000", 1, false, false},      // small employments only from 2018
        {201904, 1, "2600", 1, false, false},
        {201905, 1, "2600", 1, false, true},
        {202003, 1, "3000", 1, false, true},
        {202007, 7, "500", 0, true, false},        // no non-residents before 2021
        {202203, 0, "3500", 1, false, true},
        {202203, 0, "3500.01", 1, false, false},
        {202406, 0, "4000", 1, false, true},
        {202406, 3, "10000", 1, false, true},
        {202406, 3, "10500", 1, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(srazkovaDan(row(c.dobd, c.cpom, c.zaklad, c.czdan, c.sd)), c.taken)
            << c.dobd << " kind " << c.cpom << " " << c.zaklad << " czdan " << c.czdan << " sd " << c.sd;
}

// Five rows count: 11,499.99 + 4,000 + 5,000 + 4,499.99 + 100 = 25,099.98, and their tax is 1,725
// + 600 + 750 + 675 + 15 = 3,765. September has two rows and only the agreement is added, so the
// month is listed although one of its rows is refused.
TEST(SpocitejDpp, SumsTakenRowsOnceAndListsTheMonths)
{
    const std::vector<Rdp1Row> rows = {
        row(202501, 3, "11499.99", 1, false, "1725"),
        row(202502, 7, "4000", 0, true, "600"),  // non-resident and under the limit: once
        row(202503, 3, "5000", 1, false, "750"),
        row(202504, 3, "11500", 1, false, "1725"),  // not taken
        row(202506, 1, "4499.99", 1, false, "675"),
        row(202509, 3, "100", 1, false, "15"),
        row(202509, 6, "1000", 1, false, "150"),  // student practice
    };
    const PotvrzDpp p = spocitej_dpp(1, 2025, rows);
    EXPECT_EQ(p.pzakl, *Decimal::parse(QStringLiteral("25099.98")));
    EXPECT_EQ(p.pzakl1, p.pzakl);
    EXPECT_EQ(p.pdp, Decimal(3765));
    EXPECT_EQ(p.txx_mesice, QStringLiteral("1-3,6,9"));
    // The residency stays at 1 even with a non-resident's month among the rows; a test that needs
    // another value sets it afterwards.
    EXPECT_EQ(p.qrezident, 1);

    // 2019: the employer's insurance of the small employments only.
    std::vector<Rdp1Row> r19 = {row(201905, 1, "2900"), row(201906, 3, "9000")};
    // row() has no parameters for the premiums, so they are set here. The small employment gives
    // 500 + 200 = 700, and the agreement's 1,000 must stay out of the sum.
    r19[0].s500 = Decimal(500);
    r19[0].s510 = Decimal(200);
    r19[1].s500 = Decimal(1000);
    const PotvrzDpp p19 = spocitej_dpp(1, 2019, r19);
    EXPECT_EQ(p19.pupoj, Decimal(700));
    EXPECT_EQ(p19.pzakl, Decimal(11900));
    // Both months are taken, 2,900 + 9,000 = 11,900, yet the month list is left empty for 2019.
    EXPECT_TRUE(p19.txx_mesice.isEmpty());

    // No rows is a valid input: the sums are zero and the list is empty.
    const PotvrzDpp none = spocitej_dpp(1, 2025, {});
    EXPECT_TRUE(none.pzakl.isZero());
    EXPECT_TRUE(none.txx_mesice.isEmpty());
}

TEST(TxMesice, RangesAndSingles)
{
    // Turns month numbers 1 to 12 into the flags 0 to 11 that tx_mesice() reads; months not named
    // stay false.
    auto of = [](std::initializer_list<int> months) {
        std::array<bool, 12> f{};
        for (int m : months)
            f[m - 1] = true;
        return tx_mesice(f);
    };
    EXPECT_EQ(of({1, 2, 3, 6, 9}), QStringLiteral("1-3,6,9"));
    EXPECT_EQ(of({}), QString());
    EXPECT_EQ(of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), QStringLiteral("1-12"));
    // Two neighbouring months already make a range, 11-12, while 2 and 4 stay single because March
    // is missing between them.
    EXPECT_EQ(of({2, 4, 11, 12}), QStringLiteral("2,4,11-12"));
}

// The dialog, the layout and the edition text are chosen by three separate functions, and each
// year is put through all of them so that they cannot drift apart unnoticed.
TEST(DppEditions, DialogLayoutAndEditionOfEachYear)
{
    struct Case {
        int year;
        const char *dialog, *layout, *vzor;
    };
    // The texts are compared exactly, including the double space before a one-digit edition. 2014
    // to 2017 share a dialog but not a layout, and 2026 goes on with everything 2025 has.
    const Case cases[] = {
        {2014, "fmpotvrz_dpp", "potvrz_dpp1", "Vzor 1(2014)"},   {2015, "fmpotvrz_dpp", "potvrz_dpp2", "Vzor 4 (2017)"},
        {2017, "fmpotvrz_dpp", "potvrz_dpp4", "Vzor 4 (2017)"},  {2018, "fmpotvrz_dpp18", "potvrz_dpp5", "Vzor 5 (2018)"},
        {2019, "fmpotvrz_dpp19", "potvrz_dpp6", "Vzor  6 (2019)"}, {2020, "fmpotvrz_dpp20", "potvrz_dpp7", "Vzor  7 (2020)"},
        {2021, "fmpotvrz_dpp21", "potvrz_dpp8", "Vzor  8 (2021)"}, {2022, "fmpotvrz_dpp22", "potvrz_dpp9", "Vzor  9 (2022)"},
        {2023, "fmpotvrz_dpp23", "potvrz_dpp10", "Vzor 10 (2023)"}, {2024, "fmpotvrz_dpp24", "potvrz_dpp11", "Vzor 11 (2024)"},
        {2025, "fmpotvrz_dpp25", "potvrz_dpp12", "Vzor 12 (2025)"}, {2026, "fmpotvrz_dpp25", "potvrz_dpp12", "Vzor 12 (2025)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dppDialog(c.year), QString::fromLatin1(c.dialog)) << c.year;
        EXPECT_EQ(dppLayout(c.year), QString::fromLatin1(c.layout)) << c.year;
        EXPECT_EQ(dppVzor(c.year), QString::fromLatin1(c.vzor)) << c.year;
    }
}

namespace {

// Prints a withholding certificate over one employer, one employee and a table of a single row.
// page() passes the figures to the layout and returns the trimmed texts; the page itself stays in
// first for checks that depend on position.
struct DppLayout : LayoutRun {
    void SetUp() override
    {
        // Short makers of character and numeric fields; the numeric ones all have width 10, enough
        // for the ten-digit employee number.
        auto c = [](const char* n, int w) { return FieldDef{QString::fromLatin1(n), 'C', w, 0}; };
        auto n = [](const char* f) { return FieldDef{QString::fromLatin1(f), 'N', 10, 0}; };
        WorkArea* dod = cursor(QStringLiteral("DOD"), {c("DNA1", 30), c("DNA2", 30), c("DDIC", 23), c("DULI", 20), c("DULIC", 10),
                                                        n("DPSC"), c("DOBE", 20), c("DJME", 20), c("DJME_JM", 20), c("DTEL", 20)}, {});
        // Values are matched by field name here, so fields without one, such as DNA2 or DTEL, are
        // simply left blank.
        add(dod, {{"DNA1", Value(QStringLiteral("Pekárna Novák s.r.o."))}, {"DDIC", Value(QStringLiteral("CZ12345678"))},
                  {"DULI", Value(QStringLiteral("Hlavní"))}, {"DULIC", Value(QStringLiteral("12"))},
                  {"DPSC", Value(Decimal(60200))}, {"DOBE", Value(QStringLiteral("Brno"))}});
        WorkArea* prac = cursor(QStringLiteral("PRAC"), {n("CCIS"), c("CPRI", 20), c("CJME", 20), c("CTITL", 15), c("CRODC", 12),
                                                          c("CULI", 30), n("CPSC"), c("COBE", 30)}, {});
        add(prac, {{"CCIS", Value(Decimal(1234567890))}, {"CPRI", Value(QStringLiteral("Dvořáková"))},
                   {"CJME", Value(QStringLiteral("Jana"))}, {"CRODC", Value(QStringLiteral("8551011234"))},
                   {"CULI", Value(QStringLiteral("Lesní 4"))}, {"COBE", Value(QStringLiteral("Brno"))}, {"CPSC", Value(Decimal(60200))}});
        dod->goTop();
        prac->goTop();
        // The layout is run over this table, and its one row is what makes the form print once.
        tisk = cursor(QStringLiteral("POM_TISK"), {{QStringLiteral("TISK"), 'C', 10, 0}}, {{Value(QString())}});
    }
    QStringList page(const QString& layout, PotvrzDpp p)
    {
        const auto vars = p.variables();
        // The variables are copied by name and read without a check, so each name listed must be
        // one that variables() supplies.
        for (const char* n : {"qcislo", "qrok", "qrezident", "pzakl", "pzakl1", "pupoj", "pdp", "txx_mesice"})
            scope.set(QString::fromLatin1(n), *vars->find(QString::fromLatin1(n)));
        auto pages = run(layout, tisk);
        // Anything but a single page gives one marker text, so the caller's checks fail with a
        // readable message instead of reading a page that is not there.
        if (!pages || pages->pages.size() != 1)
            return {QStringLiteral("<pages>")};
        texts = pages->pages[0].texts();
        for (QString& s : texts)
            s = s.trimmed();
        first = pages->pages[0];
        return texts;
    }
    WorkArea* tisk = nullptr;
    QStringList texts;
    report::Page first;
};

}  // namespace

// The months add up to 11,499.99 + 4,000 = 15,499.99 of income and 1,725 + 600 = 2,325 of tax, and
// January and June are listed as 1,6.
TEST_F(DppLayout, Form2025WithMonthsAndResidency)
{
    PotvrzDpp p = spocitej_dpp(1234567890, 2025, std::vector<Rdp1Row>{row(202501, 3, "11499.99", 1, false, "1725"),
                                                                       row(202506, 3, "4000", 1, false, "600")});
    // Set after the sums because spocitej_dpp() leaves it at 1, which would tick the resident's
    // box.
    p.qrezident = 2;
    const QStringList t = page(QStringLiteral("potvrz_dpp12"), p);
    for (const char* s : {"POTVRZENÍ", "za zdaňovací období (kalendářní rok) 2025", "MFin 5460 - vzor č. 12",
                          "I. Údaje o plátci daně (zaměstnavateli)", "Pekárna Novák s.r.o.", "CZ12345678",
                          "II. Údaje o poplatníkovi (zaměstnanci)", "Dvořáková Jana", "8551011234", "1234567890",
                          "III. Údaje o příjmech a sražené dani (v Kč)", "15 499,99", "2 325,00", "1,6",
                          "Otisk razítka a podpis plátce daně nebo osoby oprávněné"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << joined(t);
    EXPECT_EQ(t.count(QStringLiteral("15 499,99")), 2);  // rows 1 and 2
    EXPECT_EQ(tickedBeside(first), QStringLiteral("daňový nerezident ČR a zároveň rezident členského státu EU nebo EHP"));
    // The text alone could stand anywhere on the page; this checks that it is in the box of row 4.
    EXPECT_EQ(inBox(first, QStringLiteral("4. Měsíce, ve kterých byly příjmy uvedené na ř. 1 zúčtovány")), QStringLiteral("1,6"));
}

TEST_F(DppLayout, EveryEditionPrintsItsRows)
{
    // 2025 has its own test above. The years are walked with the same figures, so differences
    // between the pages come from the forms.
    for (int year : {2014, 2015, 2016, 2018, 2019, 2020, 2021, 2022, 2023, 2024}) {
        PotvrzDpp p;
        p.qcislo = 1234567890;
        p.qrok = year;
        p.pzakl = p.pzakl1 = Decimal(9000);
        // Filled in for each year on purpose: only the forms of 2018 to 2020 have the row, and the
        // others must not print the amount.
        p.pupoj = Decimal(700);
        p.pdp = Decimal(1350);
        const QStringList t = page(dppLayout(year), p);
        EXPECT_TRUE(t.contains(QStringLiteral("za zdaňovací období (kalendářní rok) %1").arg(year))) << year;
        EXPECT_TRUE(t.contains(QStringLiteral("2. Z ř. 1 vyplacené do 31. 1. %1").arg(year + 1))) << year << joined(t);
        EXPECT_EQ(t.count(QStringLiteral("9 000,00")), 2) << year;
        EXPECT_EQ(t.contains(QStringLiteral("700,00")), year >= 2018 && year <= 2020) << year;
        EXPECT_TRUE(t.contains(QStringLiteral("1 350,00"))) << year;
        // The residency was not set, so this also checks that the default ticks the resident's
        // box.
        EXPECT_EQ(tickedBeside(first), QStringLiteral("ČR")) << year;
    }
}
