// The posting overview and the recapitulations of wage components.

#include "layout_run_fixture.h"

#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Seeds the report variables and two lookup cursors, STR for centres and SLM for wage components.
// A test fills a driving cursor of its own, relates it to these lookups, runs a layout by name and
// compares the printed texts in page order. Googletest builds a new fixture object for each test,
// so SetUp runs again before the next one. The relations have to be set before the run, because
// the names of centres and components are read through them.
class Recaps : public LayoutRun {
protected:
    void SetUp() override
    {
        // Periods are numbers of the form year * 100 + month, so 202503 prints as 2025/03.
        scope.set("obdobiX", Value(202503));
        // The two bounds differ, so the company recapitulation prints a range, 2025/01 - 2025/03.
        // That test later sets them equal to get a single period.
        scope.set("qobd1", Value(202501));
        scope.set("qobd2", Value(202503));
        scope.set("tx_pomer", Value("bez DPP"));
        // The company recapitulation prints this as its head count. It is independent of the
        // number of rows in the driving cursor.
        scope.set("pompocp", Value(12));
        // Centres 30 and 35 are left out here because the tests expect them to print without a
        // name. Adding them would change those expectations.
        str = cursor("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}}, {{Value(10), "Výroba"}, {Value(20), "Správa"}});
        // Neither -5 nor 901 is listed, yet the company recapitulation expects a name for both, so
        // those names can't come from this cursor.
        slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}},
                     {{Value(100), "Základní mzda"}, {Value(400), "Hrubá mzda"}, {Value(900), "Částka k výplatě"}});
    }
    WorkArea* str = nullptr;
    WorkArea* slm = nullptr;
};

}  // namespace

// The rows of one case stand next to each other, and the expected texts keep the row order. The
// debits of the first case add up to 50000.50 + 20000 = 70000.50, and with the 17360 of the second
// case the grand total is 87360.50.
TEST_F(Recaps, PostingGroupsByCaseWithCaseAndGrandTotals)
{
    // PORADI is 1 on the rows with an MD amount and 0 on those with a DAL amount, in step with the
    // expected side texts "MD" and "Dal".
    WorkArea* pomu = cursor("POMU",
                            {{"POZN", 'C', 40, 0}, {"PORADI", 'N', 1, 0}, {"UCET", 'N', 8, 0}, {"STR", 'N', 3, 0},
                             {"MD", 'N', 14, 2}, {"DAL", 'N', 14, 2}},
                            {{"Hrubé mzdy", Value(1), Value(521000), Value(10), dec("50000.50"), dec("0")},
                             {"Hrubé mzdy", Value(1), Value(521000), Value(20), dec("20000"), dec("0")},
                             {"Hrubé mzdy", Value(0), Value(331000), Value(10), dec("0"), dec("70000.50")},
                             {"Sociální pojištění", Value(1), Value(524000), Value(30), dec("17360"), dec("0")},
                             {"Sociální pojištění", Value(0), Value(336100), Value(30), dec("0"), dec("17360")}});
    relate(pomu, "STR", str, "SCIS");
    auto pages = run("R0UCTOP", pomu);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList t = pages->pages[0].texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Zaúčtování mezd", "Období: 2025/03"})) << joined(t);
    const report::Page& page = pages->pages[0];
    // Case header, then its lines: side, account, centre, centre name, the amount (0 blank).
    EXPECT_EQ(following(page, "Hrubé mzdy", 15),
              (QStringList{"MD", "521000", "10", "Výroba", "50 000,50", "MD", "521000", "20", "Správa", "20 000,00",
                           "Dal", "331000", "10", "Výroba", "70 000,50"}))
        << joined(t);
    // A centre missing from STR prints without a name.
    EXPECT_EQ(following(page, "Sociální pojištění", 4), (QStringList{"MD", "524000", "30", "17 360,00"}));
    // Each case has its total, debit and credit; the grand total ends the report.
    EXPECT_EQ(following(page, "Celkem za případ", 2, 0), (QStringList{"70 000,50", "70 000,50"}));
    // The last argument picks the occurrence of the text, counted from 0, so 1 reaches the total
    // of the second case.
    EXPECT_EQ(following(page, "Celkem za případ", 2, 1), (QStringList{"17 360,00", "17 360,00"}));
    // "Celkem" has to match as a whole text here, since "Celkem za případ" comes earlier on the
    // page. The page footer follows the grand total directly.
    EXPECT_EQ(following(page, "Celkem", 3), (QStringList{"87 360,50", "87 360,50", "Strana 1 z 1"}));
}

namespace {

// The report functions of the texts routines, registered once as the program does at start-up.
void registerTexts()
{
    // A static local is initialised once per process, so both recapitulation tests can call this
    // function and the registration still runs a single time. The state stays allocated after the
    // call.
    static AppState* app = [] {
        auto* a = new AppState;
        QString error;
        // EXPECT and not ASSERT, because the lambda returns a value and the ASSERT macros need a
        // void function.
        EXPECT_TRUE(registerReportTexts(report::reportFunctions(), *a->vq, &error)) << error.toStdString();
        return a;
    }();
    (void)app;
}

// Both recapitulation tests fill rows by position, so a change of the column order here has to be
// carried into their rows.
const QList<FieldDef> kRecapFields{{"DSTR", 'N', 3, 0},  {"SNAZ", 'C', 20, 0}, {"DSLM", 'N', 4, 0},
                                   {"DNAZ", 'C', 30, 0}, {"DHOD", 'N', 10, 2}, {"DDNU", 'N', 8, 2},
                                   {"DCASTKA", 'N', 14, 2}};

}  // namespace

TEST_F(Recaps, CompanyRecapNamesComponentsAndStatisticRows)
{
    registerTexts();
    // Zero amounts leave no text at all. Row -5 yields code, name, hours and days and then row 100
    // begins, while row 400 yields just code, name and amount.
    WorkArea* pom = cursor("POM", kRecapFields,
                           {{Value(0), "", Value(-5), "", dec("480"), dec("60"), dec("0")},
                            {Value(0), "", Value(100), "", dec("480"), dec("60"), dec("90000")},
                            {Value(0), "", Value(400), "", dec("0"), dec("0"), dec("93500.50")},
                            {Value(0), "", Value(901), "", dec("0"), dec("0"), dec("61234")}});
    relate(pom, "DSLM", slm, "LCIS");
    auto pages = run("r0slozky", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Rekapitulace mzdových složek", "Období: 2025/01 - 2025/03   Pracovníci: bez DPP"}))
        << joined(t);
    // SLM names the components; the statistic rows and 901 take their recapitulation names.
    EXPECT_EQ(following(page, "Částka", 16),
              (QStringList{"-5", "Odpracováno, hr.mzda-náhrady", "480,00", "60,00", "100", "Základní mzda", "480,00",
                           "60,00", "90 000,00", "400", "Hrubá mzda", "93 500,50", "901", "Částka k výplatě z účtu",
                           "61 234,00", "Počet pracovníků:"}))
        << joined(t);
    // The 12 is pompocp from SetUp, although the cursor has four rows.
    EXPECT_EQ(following(page, "Počet pracovníků:", 1), QStringList{"12"});

    // One period prints alone.
    scope.set("qobd1", Value(202503));
    scope.set("tx_pomer", Value(""));
    // The same cursor is run a second time, so the new period has to come from the scope as it
    // stands at this call.
    pages = run("r0slozky", pom);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pages[0].texts().value(1), "Období: 2025/03");
}

TEST_F(Recaps, CentreRecapStartsEachCentreOnItsOwnPage)
{
    registerTexts();
    // The rows are ordered by DSTR, three centres in a row, which gives the three pages expected
    // below.
    WorkArea* pom = cursor("POM", kRecapFields,
                           {{Value(10), "", Value(100), "", dec("160"), dec("20"), dec("30000")},
                            {Value(10), "", Value(900), "", dec("0"), dec("0"), dec("24000")},
                            {Value(20), "", Value(100), "", dec("80"), dec("10"), dec("15000")},
                            {Value(35), "", Value(100), "", dec("8"), dec("1"), dec("1500")}});
    WorkArea* pocprac = cursor("POCPRAC", {{"DSTR", 'N', 3, 0}, {"POCET", 'N', 6, 0}},
                               {{Value(10), Value(2)}, {Value(20), Value(1)}, {Value(35), Value(1)}});
    relate(pom, "DSLM", slm, "LCIS");
    relate(pom, "DSTR", str, "SCIS");
    // Two relations start from the same DSTR value: one gives the centre's name, this one its head
    // count. Centre 35 has a count in POCPRAC but no row in STR.
    relate(pom, "DSTR", pocprac, "DSTR");
    auto pages = run("r0slozks", pom);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    // The row lists differ in length because blank amounts give no text: component 900 has no
    // hours or days and yields three texts where component 100 yields five.
    const struct {
        const char* header;
        const char* count;
        QStringList rows;
    } centres[] = {
        {"Středisko 10  Výroba", "2", {"100", "Základní mzda", "160,00", "20,00", "30 000,00", "900", "Částka k výplatě", "24 000,00"}},
        {"Středisko 20  Správa", "1", {"100", "Základní mzda", "80,00", "10,00", "15 000,00"}},
        {"Středisko 35", "1", {"100", "Základní mzda", "8,00", "1,00", "1 500,00"}},  // not in STR
    };
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        const report::Page& page = pages->pages[size_t(p)];
        const QStringList t = page.texts();
        // The column headings have to appear on the pages after the first as well.
        EXPECT_TRUE(t.contains("Název složky")) << joined(t);
        // The centre's heading with its head count, then its components.
        EXPECT_EQ(following(page, "Částka", int(centres[p].rows.size()) + 3),
                  QStringList({centres[p].header, "Počet pracovníků:", centres[p].count}) + centres[p].rows)
            << joined(t);
        EXPECT_EQ(t.last(), QStringLiteral("Strana %1 z 3").arg(p + 1));
    }
}
