// The recapitulation by wage component: the choice of employees, line 900 split for payments to
// an account, the employer's insurance of the whole company by period, the cost-centre variant,
// and both printed.

#include "outputs/outputs_fixture.h"

#include "outputs/recap/recap.h"
#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"

using namespace dufo;
using namespace dufo::outputs;
using namespace dufo::testing;

namespace {

class Recap : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        components({{100, "Základní mzda", 0, 0}, {497, "Vyměř. základ SP", 0, 0}, {500, "SP zaměstnavatel", 0, 0},
                    {501, "Sleva SP", 0, 0}, {900, "Částka k výplatě", 0, 0}});
    }
    // A company of a main employment paid to an account with the employer's discount, an
    // agreement to perform a job (DPP), one on work activity (DPČ), an executive, and rows of an
    // employee missing from PRAC0.
    void company()
    {
        // The fourth field is the kind of employment: 0 main, 3 DPP, 2 DPČ, 8 executive. The fifth
        // is the cost centre, and the two flags stand for payment to an account and the employer's
        // discount.
        person({1, "Novák", "Jan", 0, 10, true, true});
        person({2, "Dvořáková", "Eva", 3, 20});
        person({3, "Šťastný", "Petr", 2, 10});
        person({4, "Kolář", "Jiří", 8, 20});
        row(1, -5, "0", "160");
        for (const auto& [prac, slm, amount, hod, dnu] : std::vector<std::tuple<int, int, const char*, const char*, const char*>>{
                 {1, 100, "20000", "160", "20"}, {1, 497, "20000", "0", "0"}, {1, 500, "4960", "0", "0"},
                 {1, 501, "1000", "0", "0"},     {1, 900, "15000", "0", "0"},
                 {2, 100, "12000", "20", "3"},   {2, 497, "12000", "0", "0"}, {2, 500, "2976", "0", "0"},
                 {2, 900, "9000", "0", "0"},
                 {3, 100, "8000", "0", "0"},     {3, 497, "8000", "0", "0"},  {3, 500, "1984.40", "0", "0"},
                 {3, 900, "6000", "0", "0"},
                 {4, 100, "40000", "0", "0"},    {4, 497, "40000", "0", "0"}, {4, 500, "9920", "0", "0"},
                 {4, 900, "30000", "0", "0"}})
            row(prac, slm, amount, hod, dnu, 0, prac == 1 ? 20 : 0);  // employee 1's rows carry another centre
        for (const auto& [slm, amount] : std::vector<std::pair<int, const char*>>{{100, "1000"}, {497, "1000"}, {900, "800"}})
            row(9, slm, amount, "0", "0", 0, 30);
    }
    // Gives the last column of the component's row, or "-" when there is no such row, so a missing
    // line cannot pass for an amount of 0.
    static QString amountOf(const QStringList& rows, const QString& component)
    {
        for (const QString& r : rows)
            if (r.section(u'|', 0, 0) == component)
                return r.section(u'|', 4, 4);
        return QStringLiteral("-");
    }
};

TEST_F(Recap, CompanyRowsByChoiceCarryTheWholeCompanysEmployerShare)
{
    company();
    // E 40 000, O 41 000 (the missing employee's base among the others): up(81 000 × 24.8 %) = 20 088;
    // the discount up(20 000 × 5 %) = 1 000.
    {
        const CompanyRecap all = buildCompanyRecap(session(), 202503, 1);
        ASSERT_TRUE(all.pom) << session().lastError().toStdString();
        EXPECT_EQ(rowsOf(*all.pom), (QStringList{"-5|Odpracováno, hr.mzda-náhrady|160|0|0", "100|Základní mzda|180|23|81000",
                                                 "497|Vyměř. základ SP|0|0|81000", "500|SP zaměstnavatel|0|0|20088",
                                                 "501|Sleva SP|0|0|1000", "900|Částka k výplatě|0|0|45800",
                                                 "901|Částka k výplatě z účtu|0|0|15000"}));
        EXPECT_EQ(all.pompocp, 5);
    }
    {
        const CompanyRecap dpp = buildCompanyRecap(session(), 202503, 3);
        ASSERT_TRUE(dpp.pom);
        // the agreement holder and the employee missing from PRAC0
        EXPECT_EQ(rowsOf(*dpp.pom), (QStringList{"100|Základní mzda|20|3|13000", "497|Vyměř. základ SP|0|0|13000",
                                                 "500|SP zaměstnavatel|0|0|20088", "900|Částka k výplatě|0|0|9800"}));
        EXPECT_EQ(dpp.pompocp, 2);
    }
    // Choice 2 leaves out the DPP (81 000 - 12 000), choice 4 leaves out the DPČ (81 000 - 8 000),
    // and choice 5 keeps the DPČ alone. Employee 9 is counted in all of them: 8 000 + 1 000 = 9
    // 000.
    const struct {
        int vyber;
        int pompocp;
        const char* base;  // line 100
    } cases[] = {{2, 4, "69000"}, {4, 4, "73000"}, {5, 2, "9000"}};
    for (const auto& c : cases) {
        const CompanyRecap r = buildCompanyRecap(session(), 202503, c.vyber);
        ASSERT_TRUE(r.pom);
        const QStringList rows = rowsOf(*r.pom);
        EXPECT_EQ(r.pompocp, c.pompocp) << c.vyber;
        EXPECT_EQ(amountOf(rows, "100"), c.base) << c.vyber;
        EXPECT_EQ(amountOf(rows, "500"), "20088") << c.vyber;
    }
    EXPECT_EQ(tx_pomer(1), "vše");
    EXPECT_EQ(tx_pomer(5), "jen DPČ");
    // An unknown choice falls back to the text for everyone.
    EXPECT_EQ(tx_pomer(9), "vše");
}

TEST_F(Recap, EmployerShareByPeriodEachTermRoundedUpOnce)
{
    person({11, "Vedoucí", "A", 8});
    person({12, "Dělník", "B", 0});
    person({13, "Záchranář", "C", 0, 0, false, false, true});
    person({14, "Horník", "D", 0, 0, false, false, false, true});
    // The four bases belong to employees 11 to 14 in this order. In 200812, 26 % of 10 000.50 is 2
    // 600.13, so 2 601. In 201907 the rescuer still counts with the others: 9 000 × 24.8 % = 2
    // 232, plus 1 000 × 26.8 % = 268. From 202302 the rescuer is a term of its own, at 26.8 %,
    // then 27.8 % and 28.8 %.
    const struct {
        int period;
        const char *e, *o, *r, *k;
        const char* share;
        const char* discountRow;  // line 501 of 1.50 as stored, or replaced
    } cases[] = {
        {200812, "10000.50", "0", "0", "0", "2601", "1.5"},
        {200812, "100.10", "100.10", "0", "0", "54", "1.5"},  // two terms: 27 + 27, not up(52.052)
        {201001, "10000", "10001", "0", "0", "4651", "1.5"},  // 2 150 + 2 501
        {201906, "10000", "10001", "0", "0", "5001", "1.5"},
        {201907, "0", "8000", "1000", "1000", "2500", "1.5"},  // 2 232 + 268: no rescuers' rate before 2023
        {202302, "0", "8000", "1000", "1000", "2520", "0"},    // 1 984 + 268 + 268; no discount base
        {202406, "0", "8000", "1000", "1000", "2530", "0"},    // 1 984 + 278 + 268
        {202503, "0", "8000", "1000", "1000", "2540", "0"},    // 1 984 + 288 + 268
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        // A new result set for each case keeps the bases of the previous one out of the sums.
        ASSERT_TRUE(vyplaty = cre_cur_v(session(), 2));
        row(11, 497, c.e);
        row(12, 497, c.o);
        row(13, 497, c.r);
        row(14, 497, c.k);
        row(12, 500, "1");
        row(12, 501, "1.50");
        const CompanyRecap r = buildCompanyRecap(session(), c.period, 1);
        ASSERT_TRUE(r.pom);
        const QStringList rows = rowsOf(*r.pom);
        EXPECT_EQ(amountOf(rows, "500"), c.share);
        EXPECT_EQ(amountOf(rows, "501"), c.discountRow);
    }
}

TEST_F(Recap, ARescuerAtRiskyWorkCountsAtOneRate)
{
    person({15, "Záchranář", "E", 0, 0, false, false, true, true});
    ASSERT_TRUE(vyplaty = cre_cur_v(session(), 2));
    row(15, 497, "10000");
    row(15, 500, "1");
    // In 201907 the risky-work rate applies: 10 000 × 26.8 % = 2 680, where the general 24.8 %
    // would give 2 480.
    const CompanyRecap r = buildCompanyRecap(session(), 201907, 1);
    ASSERT_TRUE(r.pom);
    EXPECT_EQ(amountOf(rowsOf(*r.pom), "500"), "2680");  // the fourth category alone, not 3 080
}

TEST_F(Recap, CentreRowsUnderTheEmployeesCostCentre)
{
    company();
    WorkArea* pom = buildCentreRecap(session(), 1);
    ASSERT_TRUE(pom) << session().lastError().toStdString();
    EXPECT_EQ(rowsOf(*pom),
              (QStringList{"10|Výroba|-5|Odpracováno, hr.mzda-náhrady|160|0|0", "10|Výroba|100|Základní mzda|160|20|28000",
                           "10|Výroba|497|Vyměř. základ SP|0|0|28000",
                           "10|Výroba|500|SP zaměstnavatel|0|0|6945",  // 4 960 + 1 984.40 rounded up
                           "10|Výroba|501|Sleva SP|0|0|1000", "10|Výroba|900|Částka k výplatě|0|0|6000",
                           "10|Výroba|901|Částka k výplatě z účtu|0|0|15000", "20|Správa|100|Základní mzda|20|3|52000",
                           "20|Správa|497|Vyměř. základ SP|0|0|52000", "20|Správa|500|SP zaměstnavatel|0|0|12896",
                           "20|Správa|900|Částka k výplatě|0|0|39000", "30||100|Základní mzda|0|0|1000",
                           "30||497|Vyměř. základ SP|0|0|1000", "30||900|Částka k výplatě|0|0|800"}));
    // The headcounts per centre are left in a second work area next to the returned rows.
    // Employees are counted once each, however many components they have.
    WorkArea* pocprac = session().area("POCPRAC");
    ASSERT_TRUE(pocprac);
    EXPECT_EQ(rowsOf(*pocprac), (QStringList{"10|2", "20|2", "30|1"}));

    pom = buildCentreRecap(session(), 5);
    ASSERT_TRUE(pom);
    // The area is looked up again after the second build. Choice 5 leaves employee 3 in centre 10
    // and employee 9 in centre 30, and centre 20 drops out entirely.
    EXPECT_EQ(rowsOf(*session().area("POCPRAC")), (QStringList{"10|1", "30|1"}));
}

TEST_F(Recap, BothRecapitulationsPrintFromTheirResultSets)
{
    // Being static, the registration runs once per process. The AppState is not freed, because the
    // registered text functions are given its vq and may be used by later layouts.
    static AppState* texts = [] {
        auto* a = new AppState;
        QString error;
        EXPECT_TRUE(registerReportTexts(report::reportFunctions(), *a->vq, &error)) << error.toStdString();
        return a;
    }();
    (void)texts;
    company();
    scope.set("obdobiX", Value(202503));
    scope.set("qobd1", Value(202503));
    scope.set("qobd2", Value(202503));
    scope.set("tx_pomer", Value(tx_pomer(1)));
    const CompanyRecap all = buildCompanyRecap(session(), 202503, 1);
    ASSERT_TRUE(all.pom);
    // The headcount is a result of the build, so it can be set only now, but still before the
    // layout that prints it runs.
    scope.set("pompocp", Value(all.pompocp));
    auto pages = run("r0slozky", all.pom);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(following(page, "901", 2), (QStringList{"Částka k výplatě z účtu", "15 000,00"})) << joined(page.texts());
    EXPECT_EQ(following(page, "Počet pracovníků:", 1), QStringList{"5"});

    pages = run("r0slozks", buildCentreRecap(session(), 1));
    ASSERT_TRUE(pages);
    // Each of the three centres takes a page of its own, so the last page belongs to centre 30.
    ASSERT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(following(pages->pages[0], "Středisko 10  Výroba", 2), (QStringList{"Počet pracovníků:", "2"}))
        << joined(pages->pages[0].texts());
    EXPECT_EQ(following(pages->pages[2], "Středisko 30", 2), (QStringList{"Počet pracovníků:", "1"}));
}

}  // namespace
