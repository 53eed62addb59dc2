// The claim lists of the 2020 wage-compensation programme over a small closed period: which
// stored rows make lines, their costs and claims, the cap per employee and month, the order, and
// the three layouts rendered from the printed set. DUFO_LAYOUT_PNG=<folder> writes the pages.

#include "cssz/antivirus/antivir.h"
#include "dictionary/repair.h"
#include "settings/company_settings.h"
#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::cssz;
using dufo::testing::dec;

namespace {

// The result of parse is dereferenced without a check, so a literal passed in must be a valid
// decimal.
Decimal d(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// SetUp fills three cursors with one fixed set of rows, and the tests list them under different
// regimes. dod holds the component numbers that assign a row to a regime; a test may change it
// freely, because gtest builds a new fixture for each test.
struct Antivir : dufo::testing::LayoutRun {
    WorkArea *rokdata = nullptr, *nemdata = nullptr, *prac = nullptr;
    CompanySettings dod;

    // The fields come from the program's dictionary, so a cursor follows the dictionary's
    // definition of the table; fields of type M are left out.
    WorkArea* table(const char* alias)
    {
        QList<FieldDef> fields;
        for (const FieldDef& f : tableFields(QString::fromLatin1(alias)))
            if (f.type != 'M')
                fields << f;
        return cursor(QString::fromLatin1(alias), fields, {});
    }
    // The period defaults to 202004, the one seznam asks for. trv is the key that ties a wage row
    // to the NEMDATA row with the same ID.
    void row(int ccis, int dslm, const char* amount, const char* trv = "", int dobd = 202004)
    {
        add(rokdata, {{"DOBD", Value(Decimal(dobd))}, {"DPRAC", Value(Decimal(ccis))}, {"DSLM", Value(Decimal(dslm))},
                      {"DCASTKA", dec(amount)}, {"TRV_ID", Value(QString::fromLatin1(trv))}});
    }
    void SetUp() override
    {
        rokdata = table("ROKDATA");
        nemdata = table("NEMDATA");
        prac = table("PRAC");
        ASSERT_TRUE(prac->table().createTag({"CCIS", "CCIS", QString(), false, false}));
        ASSERT_TRUE(prac->setOrder("CCIS"));
        // The employee number is put into CRODC, so employee 1 gets 800101/1234; the lists show it
        // without the slash, as 8001011234.
        const auto person = [&](int ccis, const char* cpri, const char* cjme, int cpom, const char* titul = "") {
            add(prac, {{"CCIS", Value(Decimal(ccis))}, {"CPRI", Value(QString::fromUtf8(cpri))},
                       {"CJME", Value(QString::fromUtf8(cjme))}, {"CPOM", Value(Decimal(cpom))},
                       {"CTITL", Value(QString::fromUtf8(titul))},
                       {"CRODC", Value(QStringLiteral("80010%1/1234").arg(ccis))}});
        };
        // CPOM decides whether an employee is listed: the two with a nonzero value, 3 and 5, have
        // rows with matching components below and still appear in no expected list.
        person(1, "Novák", "Jan", 0, "Ing.");
        person(2, "Adamová", "Eva", 0);
        person(3, "Černý", "Petr", 3);
        person(4, "Bílý", "Josef", 0);
        person(5, "Čapek", "Karel", 2);
        // Only KARANTENA differs between the two records, so it alone decides that the 10 000 of
        // employee 2 tied to N1 counts and the 5 000 tied to N2 does not.
        add(nemdata, {{"ID", Value("N1")}, {"KARANTENA", Value(true)}});
        add(nemdata, {{"ID", Value("N2")}, {"KARANTENA", Value(false)}});
        // Each component number belongs to one regime: 651 and 210 to A, 220 to 222 to B, 230 to A
        // plus. The numbers do not overlap, so a row can enter one list at most.
        dod.a_ant60 = 651;
        dod.a_ant100 = 210;
        dod.b_ant100 = 220;
        dod.b_ant80 = 221;
        dod.b_ant60 = 222;
        dod.a_ant100p = 230;
        row(1, 210, "20000");
        row(1, 210, "5000", "", 202005);  // another period
        row(2, 651, "10000", "N1");       // a quarantine
        row(2, 651, "5000", "N2");        // sick pay that is no quarantine
        row(2, 210, "1000");
        row(3, 210, "5000");              // agreement to perform work
        row(5, 220, "5000");              // agreement on work activity
        // Two rows of one component for one employee: a cap applied per row instead of per
        // employee would give a claim above 39 000 in regime A.
        row(4, 210, "30000");
        row(4, 210, "20000");
        row(1, 220, "20000");
        // The same amounts again, now split over two components of regime B, so the sum has to run
        // across components as well.
        row(4, 221, "30000");
        row(4, 222, "20000");
        row(1, 230, "20000");
    }
    // A failed call is recorded as a test failure and gives back an empty list.
    std::vector<AntivirRadek> seznam(AntivirRezim r)
    {
        auto s = antivirSeznam(session(), r, 202004, dod);
        EXPECT_TRUE(s);
        return s ? *s : std::vector<AntivirRadek>{};
    }
    // One text per line: number and surname, gross pay, the two costs, the claim, and K at the end
    // for a quarantine. Amounts are written with two decimals, so a failed comparison shows the
    // full figures.
    static QStringList lines(const std::vector<AntivirRadek>& s)
    {
        QStringList out;
        for (const AntivirRadek& r : s)
            out << QStringLiteral("%1 %2|%3|%4|%5|%6%7").arg(r.ccis).arg(r.cpri, r.hruba.toString(2), r.sp_naklad.toString(2),
                                                               r.zp_naklad.toString(2), r.celkem.toString(2),
                                                               r.karantena ? QStringLiteral("|K") : QString());
        return out;
    }
};

TEST(AntivirClaim, costsSharesAndCaps)
{
    // The rates are 24.8 % and 9 % of the gross pay: 20 000 gives 4 960 and 1 800.
    EXPECT_EQ(antivirSpNaklad(Decimal(20000)), Decimal(4960));
    EXPECT_EQ(antivirZpNaklad(Decimal(20000)), Decimal(1800));
    EXPECT_EQ(antivirSpNaklad(d("100.03")), d("24.81"));  // 24.80744
    EXPECT_EQ(antivirZpNaklad(d("100.05")), d("9.00"));   // 9.0045
    // The shares and caps are 80 % up to 39 000 for A, 60 % up to 29 000 for B and 100 % up to 50
    // 000 for A plus. The bases lie just below, at and just above the point where the cap starts:
    // in A, 48 750 times 0.8 is exactly 39 000, while 48 749.98 gives 38 999.984, rounded to 38
    // 999.98.
    struct Case {
        AntivirRezim r;
        const char* base;
        const char* claim;
    } cases[] = {
        {AntivirRezim::A, "26760", "21408.00"},     {AntivirRezim::B, "26760", "16056.00"},
        {AntivirRezim::APlus, "26760", "26760.00"}, {AntivirRezim::A, "48750", "39000.00"},
        {AntivirRezim::A, "48750.01", "39000.00"},  {AntivirRezim::A, "48749.98", "38999.98"},
        {AntivirRezim::B, "48333.32", "28999.99"},  {AntivirRezim::B, "48333.34", "29000.00"},
        {AntivirRezim::APlus, "50000.01", "50000.00"}, {AntivirRezim::APlus, "49999.99", "49999.99"},
    };
    // The costs are passed as zero, so the share is taken from the base alone.
    for (const Case& c : cases)
        EXPECT_EQ(antivirNarok(c.r, d(c.base), Decimal(), Decimal()).toString(2), QString::fromLatin1(c.claim)) << c.base;
    // 36 434.98 in A_ANT100: costs 9 035.88 and 3 279.15, a claim of 39 000.01 capped to 39 000
    const Decimal h = d("36434.98");
    EXPECT_EQ(antivirSpNaklad(h), d("9035.88"));
    EXPECT_EQ(antivirZpNaklad(h), d("3279.15"));
    // The costs are rounded before they are added: the sum is 48 750.01 and 80 % of it 39 000.008.
    // With unrounded costs it would be about 39 000.003, which rounds to the cap itself and would
    // not exercise it.
    EXPECT_EQ((((h + antivirSpNaklad(h) + antivirZpNaklad(h)) * d("0.8")).round(2)).toString(2), "39000.01");
    EXPECT_EQ(antivirNarok(AntivirRezim::A, h, antivirZpNaklad(h), antivirSpNaklad(h)).toString(2), "39000.00");
}

TEST(AntivirClaim, thePeriodOfTheWindow)
{
    // The result is the month before the argument, and January goes back to December of the
    // previous year.
    EXPECT_EQ(antivirObdobi(202101), 202012);
    EXPECT_EQ(antivirObdobi(202105), 202104);
    // Periods are numbers of the form year times 100 plus month, so a step must carry over the
    // year: 202012 plus one month is 202101, not 202013.
    EXPECT_EQ(antivirKrok(202012, 1), 202101);
    EXPECT_EQ(antivirKrok(202101, -1), 202012);
    EXPECT_EQ(antivirKrok(202003, 12), 202103);
}

TEST_F(Antivir, regimeA)
{
    // The quarantine without costs, the sick pay that is no quarantine left out, the two rows of
    // one employee summed and capped once; the agreements left out; by surname.
    EXPECT_EQ(lines(seznam(AntivirRezim::A)),
              (QStringList{"2 Adamová|11000.00|248.00|90.00|9070.40|K", "4 Bílý|50000.00|12400.00|4500.00|39000.00",
                           "1 Novák|20000.00|4960.00|1800.00|21408.00"}));
    // With both components of the regime at zero the call still succeeds and the list is empty.
    dod.a_ant60 = 0;
    dod.a_ant100 = 0;
    EXPECT_TRUE(seznam(AntivirRezim::A).empty());
}

TEST_F(Antivir, regimeBAndAPlus)
{
    // Bílý has 30 000 and 20 000, with costs 66 900; 60 % of that is 40 140, cut to 29 000.
    // Novák's 26 760 gives 16 056, below the cap.
    EXPECT_EQ(lines(seznam(AntivirRezim::B)),
              (QStringList{"4 Bílý|50000.00|12400.00|4500.00|29000.00", "1 Novák|20000.00|4960.00|1800.00|16056.00"}));
    const auto b = seznam(AntivirRezim::B);
    EXPECT_EQ(b[0].hruba_c, Decimal(50000));
    EXPECT_EQ(lines(seznam(AntivirRezim::APlus)), QStringList{"1 Novák|20000.00|4960.00|1800.00|26760.00"});
    const AntivirRadek& n = seznam(AntivirRezim::APlus)[0];
    EXPECT_EQ(n.ctitl, "Ing.");
    EXPECT_EQ(n.crod, "8001011234");
    EXPECT_EQ(n.obdobi, 202004);
}

TEST_F(Antivir, theLayouts)
{
    // The heading takes the period from this variable and not from the rows; 202004 is printed as
    // 04/2020.
    scope.set("qqqrok", Value(QStringLiteral("202004")));
    for (AntivirRezim r : {AntivirRezim::A, AntivirRezim::B, AntivirRezim::APlus}) {
        WorkArea* c = vytvorAntivirC(session(), seznam(r));
        ASSERT_TRUE(c);
        const auto pages = run(antivirSestava(r), c);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        const report::Page& page = pages->pages[0];
        EXPECT_TRUE(page.texts().contains("Období: 04/2020")) << dufo::testing::joined(page.texts());
        if (r == AntivirRezim::A) {
            // Novák has a title, so it stands between the name and the birth number. Adamová has
            // none: her birth number follows the name at once, and then the mark of the
            // quarantine.
            EXPECT_EQ(following(page, "Novák Jan", 7),
                      (QStringList{"Ing.", "8001011234", "20 000,00", "4 960,00", "1 800,00", "26 760,00", "21 408,00"}))
                << dufo::testing::joined(page.texts());
            EXPECT_EQ(following(page, "Adamová Eva", 3), (QStringList{"8001021234", "ano", "11 000,00"}));
            // The totals add the printed lines: the claim is 21 408 + 9 070.40 + 39 000 = 69
            // 478.40, so it sums the capped amounts and is not capped again.
            EXPECT_EQ(following(page, "Celkem", 5),
                      (QStringList{"81 000,00", "17 608,00", "6 390,00", "104 998,00", "69 478,40"}));
        }
        if (r == AntivirRezim::B) {
            EXPECT_EQ(following(page, "Bílý Josef", 7),
                      (QStringList{"8001041234", "50 000,00", "12 400,00", "4 500,00", "66 900,00", "29 000,00", "1"}));
        }
        if (r == AntivirRezim::APlus) {
            EXPECT_EQ(following(page, "Celkem", 5),
                      (QStringList{"20 000,00", "4 960,00", "1 800,00", "26 760,00", "26 760,00"}));
        }
        // The cursor is closed in every round, so the next regime starts without the alias
        // antivir_c in use.
        ASSERT_TRUE(session().close("antivir_c"));
    }
}

}  // namespace
