// The posting report: the engine's ledger lines summed by note, side, account and centre, the
// notices of the period, and the report printed with the centres' names.

#include "outputs/outputs_fixture.h"

#include "outputs/posting/posting_report.h"
#include "payroll/posting/posting.h"
#include "vq_class/app_state.h"

using namespace dufo;
using namespace dufo::outputs;
using namespace dufo::testing;

namespace {

// Follows wage components from stored rows to the printed posting report. SetUp fills the
// components, employees and amounts; uctovat must run first to make the ledger lines, which
// buildPostingReport then sums for the R0UCTOP layout. The notices are tested separately, as they
// depend on the period and its reductions and not on the ledger.
class PostingReport : public PeriodRows {
protected:
    void SetUp() override
    {
        PeriodRows::SetUp();
        // The two numbers after the name are the debit and the credit account. Component 400 has
        // neither, so its 20 000 must not show up in any posting line.
        components({{100, "Základní mzda", 521100, 331000}, {400, "Hrubá mzda", 0, 0}, {550, "SP zaměstnanec", 331000, 336100}});
        person({1, "Novák", "Jan", 0, 10});
        person({2, "Dvořáková", "Eva", 0, 10});
        person({3, "Šťastný", "Petr", 0, 20});
        row(1, 100, "20000");
        row(2, 100, "15000.50");
        row(3, 100, "10000");
        row(1, 550, "1420");
        row(1, 400, "20000");
    }
    AppState app;
};

TEST_F(PostingReport, LinesOfOneNoteSideAccountAndCentreAreSummedCreditFirst)
{
    ASSERT_TRUE(uctovat(app, session(), 1));
    WorkArea* pomu = buildPostingReport(session());
    ASSERT_TRUE(pomu) << session().lastError().toStdString();
    // pozn poradi ucet str md dal: the two employees of centre 10 on one debit row
    EXPECT_EQ(rowsOf(*pomu), (QStringList{"0  Hr.Mzda|0|331000|0|0|45000.5", "0  Hr.Mzda|1|521100|10|35000.5|0",
                                          "0  Hr.Mzda|1|521100|20|10000|0", "P3 SP-Zaměstnanci|0|336100|0|0|1420",
                                          "P3 SP-Zaměstnanci|1|331000|0|1420|0"}));
    scope.set("obdobiX", Value(202503));
    auto pages = run("R0UCTOP", pomu);
    ASSERT_TRUE(pages);
    // The result set holds centre numbers only; Výroba and Správa are added when the layout runs.
    EXPECT_EQ(following(pages->pages[0], "0  Hr.Mzda", 14),
              (QStringList{"Dal", "331000", "0", "45 000,50", "MD", "521100", "10", "Výroba", "35 000,50", "MD", "521100",
                           "20", "Správa", "10 000,00"}))
        << joined(pages->pages[0].texts());
}

TEST_F(PostingReport, NoticesOfThePeriod)
{
    const QString reduced = QStringLiteral(
        "Uplatňujete snížení vyměřovacího zakl. zaměstnavatele (Antivirus C), zaučtování SP z nákladu je potřeba ručně "
        "opravit podle slevy !");
    const QString isolation = QStringLiteral(
        "Uplatňujete-li u pracovníků Kompenzaci-IZOLAČKA, prosím zkontrolujte výši SP,případně si nastavte správné "
        "zaučtovaní SP a komp. bonusu!");
    // Only this period has a reduced base. The isolation notice needs no such data: it follows
    // from the period alone, with 202102 and 202203 checking the months just outside its range.
    reducedBase(202012);
    const struct {
        int period;
        QStringList notices;
    } cases[] = {
        {202012, {reduced}}, {202102, {}}, {202103, {isolation}}, {202202, {isolation}}, {202203, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(postingNotices(session(), c.period), c.notices) << c.period;
}

}  // namespace
