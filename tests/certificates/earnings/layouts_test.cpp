// The layouts of the earnings certificates over small result sets; DUFO_LAYOUT_PNG=<folder>
// writes their first pages.

#include "tests/rep/layout_fixture.h"


using namespace dufo;
using namespace dufo::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Each test builds the result area a layout prints from, puts the computed figures into scope as
// variables, runs the report and searches the texts of its first page. SetUp supplies the company
// and the employee that the certificates refer to, in DOD and PRAC. No figure is calculated by the
// payroll code here: the amounts are typed in, and what is tested is their formatting, the totals
// and the place beside their label. Names of areas and variables have to match those the layouts
// use.
struct EarningsLayouts : LayoutFixture {
    // Texts of a page without their padding, in the order the page returns them. The tests use
    // that order to find a value right after its label.
    static QStringList trimmed(const report::Page& page)
    {
        QStringList out;
        for (const QString& t : page.texts())
            out << t.trimmed();
        return out;
    }
    void SetUp() override
    {
        // The base has to be ready before cursor() can create areas.
        LayoutFixture::SetUp();
        WorkArea* dod = cursor(u"DOD"_s, {{"DNA1", 'C', 40, 0}, {"DICO", 'C', 10, 0}, {"DULI", 'C', 20, 0}, {"DULIC", 'C', 10, 0},
                                          {"DPSC", 'N', 5, 0}, {"DOBE", 'C', 20, 0}, {"DJME", 'C', 20, 0}, {"DJME_JM", 'C', 20, 0},
                                          {"DTEL", 'C', 30, 0}});
        // Values are given by column index, so the numbers here follow the order of the field list
        // above; a field put in the middle would shift them.
        ASSERT_TRUE(dod->append({{0, Value(u"Pekárna Novák s.r.o."_s)}, {1, Value(u"25596641"_s)}, {2, Value(u"Dlouhá"_s)},
                                 {3, Value(u"12"_s)}, {4, Value(Decimal(50002))}, {5, Value(u"Hradec Králové"_s)},
                                 {6, Value(u"Malá"_s)}, {7, Value(u"Eva"_s)}, {8, Value(u"495 000 111"_s)}}));
        WorkArea* prac = cursor(u"PRAC"_s, {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}, {"CTITL", 'C', 15, 0},
                                            {"CRODC", 'C', 12, 0}, {"CNAR", 'D', 8, 0}, {"CULI", 'C', 20, 0}, {"CULIC", 'C', 10, 0},
                                            {"CPSC", 'N', 5, 0}, {"COBE", 'C', 20, 0}, {"CSTAV", 'C', 20, 0}, {"POC_OSOB", 'N', 2, 0}});
        // Index 3, the title, is left unset.
        ASSERT_TRUE(prac->append({{0, Value(Decimal(1234567890))}, {1, Value(u"Nováková"_s)}, {2, Value(u"Eva"_s)},
                                  {4, Value(u"855612/1234"_s)}, {5, Value(QDate(1985, 6, 12))}, {6, Value(u"Krátká"_s)},
                                  {7, Value(u"5"_s)}, {8, Value(Decimal(50003))}, {9, Value(u"Hradec Králové"_s)},
                                  {10, Value(u"vdaná"_s)}, {11, Value(Decimal(2))}}));
    }
};

TEST_F(EarningsLayouts, AverageEarningsWithItsMonthsAndFigures)
{
    WorkArea* t = cursor(u"VYPOC_PRUM"_s, {{"OBDOBI", 'N', 6, 0}, {"HRUBA", 'N', 14, 2}, {"NAHRADY", 'N', 14, 2}, {"DELSI_OBD", 'N', 14, 2},
                                           {"DO_PODIL", 'N', 14, 2}, {"NEPOCITAT", 'N', 14, 2}, {"CASTKA", 'N', 14, 2},
                                           {"HODINY", 'N', 10, 2}});
    // Three equal months, January to March 2025. The columns from 2 to 5 are not filled.
    for (int m = 1; m <= 3; ++m)
        ASSERT_TRUE(t->append({{0, Value(Decimal(202500 + m))}, {1, Value(Decimal(30000))}, {6, Value(Decimal(29680))},
                               {7, Value(Decimal(160))}}));
    t->goTop();
    // The variables bear the names of the figures that the certificate functions return.
    scope.set("qobdobi", Value(u"Rozhodné období: Leden 2025 - Březen 2025"_s));
    scope.set("lnPrumer", Value(dec("185.50")));
    scope.set("prum_mes", Value(dec("4.348")));
    scope.set("qhodd", Value(Decimal(8)));
    scope.set("mes_hruba", Value(Decimal(32262)));
    scope.set("mes_cista", Value(Decimal(25006)));
    for (const char* n : {"qood", "qodo", "qprac"})
        scope.set(n, Value(0));
    auto pages = run(u"r2potvrz"_s, t);
    ASSERT_TRUE(pages);
    const QStringList texts = trimmed(pages->pages[0]);
    EXPECT_TRUE(texts.contains(u"POTVRZENÍ O PRŮMĚRNÉM MĚSÍČNÍM VÝDĚLKU"_s)) << join(texts);
    // The period 202502 is printed as year, slash, month.
    EXPECT_TRUE(texts.contains(u"2025/02"_s)) << join(texts);
    // 3 × 29 680 = 89 040, a sum that no row holds, so the report itself must have added it up.
    EXPECT_TRUE(texts.contains(u"89 040,00"_s)) << join(texts);  // the counted amount of the three months
    const int gross = texts.indexOf(u"Průměrný hrubý měsíční výdělek (ř.1 × ř.2 × ř.3 × ř.4)"_s);
    // Stops the test when the label is missing: indexOf then gives -1, and the next line would
    // compare the very first text of the page.
    ASSERT_GE(gross, 0) << join(texts);
    // value() returns an empty string past the end of the list, so a label with nothing after it
    // fails the check and doesn't crash.
    EXPECT_EQ(texts.value(gross + 1), u"32 262"_s);
    EXPECT_TRUE(texts.contains(u"Razítko zaměstnavatele"_s));
}

TEST_F(EarningsLayouts, EarningsOfEachPeriodWithTotals)
{
    WorkArea* t = cursor(u"CURR_RD1"_s, {{"OBDOBI", 'N', 6, 0}, {"HODINY", 'N', 10, 2}, {"HRUBA", 'N', 12, 2}, {"CISTA", 'N', 12, 2}});
    // The two rows differ in every column, so each total can be told from the rows' own amounts.
    ASSERT_TRUE(t->append({{0, Value(Decimal(202501))}, {1, Value(Decimal(160))}, {2, Value(Decimal(30000))}, {3, Value(dec("22500.50"))}}));
    ASSERT_TRUE(t->append({{0, Value(Decimal(202502))}, {1, Value(Decimal(152))}, {2, Value(Decimal(31000))}, {3, Value(Decimal(23000))}}));
    t->goTop();
    scope.set("qobdobi", Value(u"Za období: Leden 2025 - Únor 2025"_s));
    scope.set("qhodd", Value(Decimal(8)));
    for (const char* n : {"qood", "qodo", "qprac"})
        scope.set(n, Value(0));
    auto pages = run(u"r3potvrz"_s, t);
    ASSERT_TRUE(pages);
    const QStringList texts = trimmed(pages->pages[0]);
    const int total = texts.indexOf(u"Celkem"_s);
    ASSERT_GE(total, 0) << join(texts);
    // The totals of both periods: 30 000 + 31 000 gross, 22 500.50 + 23 000 net and 160 + 152
    // hours.
    EXPECT_TRUE(texts.contains(u"61 000,00"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"45 500,50"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"312,00"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"2."_s)) << join(texts);
}

// Variables shared by both editions of the confirmation. They are set before each run, and
// up_verze stays 2019 for the older layout too.
void upValues(expr::Variables& scope)
{
    scope.set("qcislo", Value(Decimal(1234567890)));
    scope.set("pdatod", Value(QDate(2020, 1, 1)));
    scope.set("pdatdo", Value(QDate(2025, 3, 31)));
    scope.set("up_verze", Value(Decimal(2019)));
    scope.set("lnPomer", Value(Decimal(2)));
    scope.set("lnOdstupne", Value(Decimal(2)));
    scope.set("lnBylo", Value(Decimal(1)));
    scope.set("lnUkonc", Value(Decimal(3)));
    // The optional texts are set to empty and not left out, so the names exist when the layout
    // looks them up.
    scope.set("lcDuvod", Value(QString()));
    scope.set("lcExekuce1", Value(QString()));
    scope.set("lcExekuce2", Value(QString()));
    scope.set("lnVyplaceno", Value(Decimal(1)));
    scope.set("lnNasobek", Value(Decimal(3)));
    // Four pairs of dates from and to. The first holds the employment, the other three hold null
    // dates and stand for unused lines.
    for (int i = 1; i <= 4; ++i) {
        scope.set(QStringLiteral("ldD%1_od").arg(i), Value(i == 1 ? QDate(2020, 1, 1) : QDate()));
        scope.set(QStringLiteral("ldD%1_do").arg(i), Value(i == 1 ? QDate(2025, 3, 31) : QDate()));
    }
    scope.set("hprum", Value(dec("185.50")));
    scope.set("prum_mes", Value(dec("4.348")));
    scope.set("mes_hruba", Value(Decimal(32262)));
    scope.set("mes_cista", Value(Decimal(25006)));
    scope.set("lnObdK", Value(Decimal(202503)));
    scope.set("qhodd", Value(Decimal(8)));
    scope.set("ppdatum", Value(QDate(2025, 4, 2)));
}

TEST_F(EarningsLayouts, LabourOfficeConfirmationsOfBothEditions)
{
    for (const QString& name : {u"potvrz_up12"_s, u"potvrz_up19"_s}) {
        WorkArea* x = cursor(u"xTISK"_s, {{"ZAKZANM", 'N', 10, 0}});
        // One blank record is enough to drive the report once; the figures come from scope and the
        // names from DOD and PRAC.
        ASSERT_TRUE(x->appendBlank());
        x->goTop();
        upValues(scope);
        auto pages = run(name, x);
        ASSERT_TRUE(pages);
        // The form has to fit on a single page.
        ASSERT_EQ(pages->pages.size(), 1u) << name.toStdString();
        const QStringList texts = trimmed(pages->pages[0]);
        EXPECT_TRUE(texts.contains(u"POTVRZENÍ ZAMĚSTNAVATELE"_s)) << join(texts);
        EXPECT_TRUE(texts.contains(u"dohody o pracovní činnosti"_s)) << join(texts);
        EXPECT_TRUE(texts.contains(u"organizační důvody"_s)) << join(texts);
        EXPECT_TRUE(texts.contains(u"1234567890"_s)) << join(texts);  // the whole ten-digit number
        const int gross = texts.indexOf(u"Průměrný měsíční hrubý výdělek"_s);
        ASSERT_GE(gross, 0) << join(texts);
        EXPECT_EQ(texts.value(gross + 1), u"32 262"_s);
        // The date of issue from ppdatum, printed with two digits for the day and the month.
        EXPECT_TRUE(texts.contains(u"02.04.2025"_s)) << join(texts);
    }
}

TEST_F(EarningsLayouts, GarnishmentConfirmationWithTheClaimTable)
{
    WorkArea* x = cursor(u"X_TiskZ"_s, {{"TISK", 'C', 20, 0}});
    ASSERT_TRUE(x->appendBlank());
    x->goTop();
    scope.set("pom_obd_cssz", Value(Decimal(202502)));
    scope.set("qcastka", Value(Decimal(5000)));
    scope.set("qnezabav", Value(Decimal(19541)));
    scope.set("pom_mes", Value(u"03"_s));
    scope.set("pom_rok", Value(u"2025"_s));
    // The two parts add up to the amount that must not be deducted: 13 026.67 + 6514.33 = 19 541.
    scope.set("pom_upl", Value(dec("13026.67")));
    scope.set("pom_zach", Value(dec("6514.33")));
    scope.set("pom_popis", Value(u"Exekuční příkaz, doručenka"_s));
    report::PropertyMap in;
    // Every cell of the claim table gets a value, ten rows with columns 2 to 10. Columns 3 and 4
    // are amounts and start as 0, the others as empty text.
    for (int r = 1; r <= 10; ++r)
        for (int c = 2; c <= 10; ++c)
            in.set(QStringLiteral("SRAZKY%1_%2").arg(r).arg(c), (c == 3 || c == 4) ? Value(Decimal(0)) : Value(QString()));
    // The one claim goes into row 1. This has to come after the loop, which would overwrite it.
    in.set("SRAZKY1_2", Value(u"Přednostní"_s));
    in.set("SRAZKY1_3", Value(Decimal(42000)));
    in.set("SRAZKY1_4", Value(Decimal(8000)));
    in.set("SRAZKY1_6", Value(u"Exekutorský úřad Praha 4"_s));
    in.set("SRAZKY1_7", Value(QDate(2024, 11, 4)));
    in.set("SRAZKY1_9", Value(Decimal(5524)));
    // The input is put together by hand because this layout also needs the cells in the property
    // map, which run() isn't given in the other tests. ri holds pointers to local objects, so they
    // must live until the report has run.
    report::RunInput ri;
    ri.session = &session();
    ri.driving = x;
    ri.scope = &scope;
    ri.in = &in;
    ri.functions = &functions;
    report::ReportError err;
    auto pages = report::runReport(layout(u"r0potv_cssz"_s), ri, &err);
    ASSERT_TRUE(pages) << err.toString().toStdString();
    // Saves the page picture here, as this test calls the report directly. The variable holds the
    // target folder.
    if (qEnvironmentVariableIsSet("DUFO_LAYOUT_PNG"))
        report::renderPage(*pages, 0, 80).save(qEnvironmentVariable("DUFO_LAYOUT_PNG") + u"/r0potv_cssz.png"_s);
    ASSERT_EQ(pages->pages.size(), 1u);
    const QStringList texts = trimmed(pages->pages[0]);
    // The month of the deductions comes from 202502 and is printed as month, slash, year, the
    // other way round than in the average earnings.
    EXPECT_TRUE(texts.contains(u"02/2025"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"19 541,00"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"42 000,00"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"04.11.2024"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"5524"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"10:"_s)) << join(texts);
    EXPECT_TRUE(texts.contains(u"Exekuční příkaz, doručenka"_s)) << join(texts);
}

}  // namespace
