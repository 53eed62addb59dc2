// Wage costs per production line: which line a row goes to, what each component adds, the
// user's columns and the heading of the print.

#include "outputs/linecosts/nakl_linek.h"
#include "period_rows_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Builds the period's rows and the tables of employees, lines and user settings by hand, then
// checks the wage costs summed per production line. sestavaColumns() reads one NAST_SEST row into
// headings and component lists, nakl_linek_data() uses the lists to fill NAKLS, and the print
// takes its rows from NAKLS but its headings from variables. PRAC0 holds the employees as of the
// period and PRAC as they are now, so a test can give the same employee two different lines.
class LineCosts : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        prac0 = table("PRAC0", "PRAC", "CCIS");
        prac = table("PRAC", "PRAC", "CCIS");
        linky = table("LINKY", "LINKY", "CISLO");
        nast = table("NAST_SEST", "NAST_SEST");
        vyplaty = cursor("VYPLATY", {{"DPRAC", 'N', 10, 0}, {"DSTR", 'N', 3, 0}, {"DNAKL", 'N', 3, 0},
                                     {"DSLM", 'N', 3, 0}, {"DHOD", 'N', 7, 2}, {"DCASTKA", 'N', 12, 2}});
        add(linky, {{"CISLO", 7}, {"NAZEV", "Lisovna"}});
        add(linky, {{"CISLO", 9}, {"NAZEV", "Lakovna"}});
        // CSL3 is left out so that one user column stays at 0, and the blank after Hrubá+SP is
        // there to be trimmed. Component 500 stands in two lists and must count in both.
        add(nast, {{"ID", 3}, {"POPIS", "Hrubá a SP"}, {"CSL1", "400, 500"}, {"NSL1A", "Hrubá+SP "},
                   {"NSL1B", "navíc"}, {"CSL2", "120"}, {"NSL2A", "Prémie"}, {"CSL4", "500,120"}});
    }
    void row(qint64 ccis, int slm, const char* castka, const char* hod = "0")
    {
        add(vyplaty, {{"DPRAC", num(ccis)}, {"DSTR", 5}, {"DNAKL", 6}, {"DSLM", slm},
                      {"DHOD", dec(hod)}, {"DCASTKA", dec(castka)}});
    }
    // The rows of one employee: 120 bonus, 400 gross, 500 and 501 social insurance and the
    // discount, 510 health insurance, 600 net, -5 worked hours.
    void month(qint64 ccis, const char* hod)
    {
        row(ccis, 120, "1000");
        row(ccis, 400, "30000");
        row(ccis, 500, "7440");
        row(ccis, 501, "1500");
        row(ccis, 510, "2700");
        row(ccis, 600, "23000");
        row(ccis, -5, "0", hod);
    }
    WorkArea* prac0 = nullptr;
    WorkArea* prac = nullptr;
    WorkArea* linky = nullptr;
    WorkArea* nast = nullptr;
    WorkArea* vyplaty = nullptr;
};

// The expected rows below list their values in exactly this order.
const std::initializer_list<const char*> kColumns = {"CLINKY", "POCET",  "HODINY", "HRUBA", "SOCPOJ", "SOCPOJ_S",
                                                     "ZDRPOJ", "SHRUBA", "CISTA",  "KC1",   "KC2",    "KC3",
                                                     "KC4",    "NAZLINKY"};

}  // namespace

TEST_F(LineCosts, EachLineSumsItsEmployeesWithTheUsersColumns)
{
    add(prac0, {{"CCIS", num(1)}, {"CLINKY", 7}});
    add(prac, {{"CCIS", num(1)}, {"CLINKY", 9}});
    // line 0 as of the period, line 7 now: counted under 7
    add(prac0, {{"CCIS", num(2)}, {"CLINKY", 0}});
    add(prac, {{"CCIS", num(2)}, {"CLINKY", 7}});
    // a ten-digit employee on a line that LINKY does not name
    add(prac0, {{"CCIS", num(1234567890)}, {"CLINKY", 4}});
    // missing from the records of the period, without a line now: line 0
    add(prac, {{"CCIS", num(5)}, {"CLINKY", 0}});
    month(1, "160");
    month(2, "150.5");
    month(1234567890, "8");
    month(5, "10");

    ASSERT_TRUE(outputs::nakl_linek_data(*panel, outputs::sestavaColumns(session(), 3)));
    EXPECT_EQ(rows(session().area("NAKLS"), kColumns),
              (QList<QStringList>{
                  {"0", "1", "10.00", "30000.00", "7440.00", "1500.00", "2700.00", "38640.00", "23000.00",
                   "37440.00", "1000.00", "0.00", "8440.00", ""},
                  {"4", "1", "8.00", "30000.00", "7440.00", "1500.00", "2700.00", "38640.00", "23000.00",
                   "37440.00", "1000.00", "0.00", "8440.00", ""},
                  {"7", "2", "310.50", "60000.00", "14880.00", "3000.00", "5400.00", "77280.00", "46000.00",
                   "74880.00", "2000.00", "0.00", "16880.00", "Lisovna"},
              }));
    EXPECT_EQ(session().area("NAKL1"), nullptr) << "the working rows are gone";
}

TEST_F(LineCosts, WithoutASettingTheUserColumnsStayEmpty)
{
    add(prac0, {{"CCIS", num(1)}, {"CLINKY", 7}});
    month(1, "160");
    // 0 and 99 both match no row of NAST_SEST; the second pass also has to replace the NAKLS of
    // the first, not add to it.
    for (qint64 id : {0, 99}) {
        const outputs::SestavaColumns none = outputs::sestavaColumns(session(), id);
        EXPECT_TRUE(none.nadpisA[0].isEmpty() && none.lists[0].isEmpty()) << id;
        ASSERT_TRUE(outputs::nakl_linek_data(*panel, none));
        EXPECT_EQ(rows(session().area("NAKLS"), {"KC1", "KC2", "KC3", "KC4"}),
                  (QList<QStringList>{{"0.00", "0.00", "0.00", "0.00"}}));
    }
    const outputs::SestavaColumns c = outputs::sestavaColumns(session(), 3);
    EXPECT_EQ(c.nadpisA[0], "Hrubá+SP");
    EXPECT_EQ(c.nadpisB[0], "navíc");
    // Index 3 is CSL4; the numbers keep the order in which the user wrote them.
    EXPECT_EQ(c.lists[3].numbers(), (QList<int>{500, 120}));
}

TEST_F(LineCosts, AClosedMonthIsActualTheOpenOnePreliminary)
{
    // The first argument is the month printed, the second the open period; December against
    // January checks the turn of the year.
    EXPECT_EQ(outputs::naklNadpis(202502, 202503), "SKUTEČNOST");
    EXPECT_EQ(outputs::naklNadpis(202412, 202501), "SKUTEČNOST");
    EXPECT_EQ(outputs::naklNadpis(202503, 202503), "PŘEDBĚŽNĚ");
}

TEST_F(LineCosts, PrintsWithTheUsersHeadings)
{
    add(prac0, {{"CCIS", num(1)}, {"CLINKY", 7}});
    month(1, "160");
    const outputs::SestavaColumns c = outputs::sestavaColumns(session(), 3);
    ASSERT_TRUE(outputs::nakl_linek_data(*panel, c));
    // The layout takes its headings from these variables, so all of them are set before the run.
    scope.set("lcNADPIS", Value(outputs::naklNadpis(202502, 202503)));
    scope.set("qobd1", num(202502));
    scope.set("qobd2", num(202502));
    for (int i = 0; i < 4; ++i) {
        // The array counts from 0 and the variable names from 1: nadpisA[0] goes to nazsl1a.
        scope.set(QStringLiteral("nazsl%1a").arg(i + 1), Value(c.nadpisA[size_t(i)]));
        scope.set(QStringLiteral("nazsl%1b").arg(i + 1), Value(c.nadpisB[size_t(i)]));
    }
    auto pages = run("rvykstr", session().area("NAKLS"));
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    // contains() compares whole texts, so padding would hide a match.
    for (QString& s : t)
        s = s.trimmed();
    EXPECT_TRUE(t.contains("SKUTEČNOST   Období: 2025/02")) << join(t);
    EXPECT_TRUE(t.contains("Hrubá+SP") && t.contains("Prémie")) << join(t);
    EXPECT_TRUE(t.contains("Lisovna") && t.contains("37 440,00")) << join(t);
}
