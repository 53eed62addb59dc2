// The panel's "Zaúčtování 1" and "Zaúčtování 2": the notices of the period, the report by
// accounting case or by payment, and nothing left open.

#include "outputs/panel_outputs_fixture.h"

#include "outputs/posting/posting_report.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Posts one employee's wage and social insurance through the panel's two posting buttons and
// checks what the user is shown and what is printed. SetUp stores the components, each zauctovani
// call adds one report to the runner, and notes() reduces that report's rows to their note texts
// for comparison.
struct PostingButtons : PanelOutputs {
    void SetUp() override
    {
        // 202103 is a period with the isolation notice; for 202102 postingNotices returns none.
        period = 202103;
        PanelOutputs::SetUp();
        snapshot(employee(1));
        stored(1, 100, "20000");
        stored(1, 550, "1300");
    }
    QStringList notes(int report) const
    {
        QStringList out;
        for (const QString& r : runner.rows.value(report))
            out << r.section(u'|', 0, 0);
        // A note has a credit and a debit row, so its text would otherwise be listed twice.
        out.removeDuplicates();
        return out;
    }
};

TEST_F(PostingButtons, ByCaseAndByPaymentAfterTheNoticeOfThePeriod)
{
    EXPECT_TRUE(outputs::zauctovani(*panel, false));
    ASSERT_EQ(dialogs.messages().size(), 1);
    const ui::MessageBox& m = dialogs.messages()[0].box;
    EXPECT_EQ(m.text, QStringLiteral("Uplatňujete-li u pracovníků Kompenzaci-IZOLAČKA, prosím zkontrolujte výši SP,"
                                     "případně si nastavte správné zaučtovaní SP a komp. bonusu!"));
    EXPECT_EQ(m.caption, QStringLiteral("Informace"));
    EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    EXPECT_TRUE(outputs::zauctovani(*panel, true));
    EXPECT_EQ(runner.reports, (QStringList{"R0UCTOP", "R0UCTOP"}));
    EXPECT_EQ(variable("obdobiX"), "202103");
    EXPECT_EQ(notes(0), (QStringList{"0  Hr.Mzda", "P3 SP-Zaměstnanci"})) << runner.rows.value(0).join(u'\n').toStdString();
    // Component 550 appears under P3 by case but under P1 by payment.
    EXPECT_EQ(notes(1), (QStringList{"0  Hr.Mzda", "P1 Soc.poj."})) << runner.rows.value(1).join(u'\n').toStdString();
    EXPECT_FALSE(s->area(QStringLiteral("UCTOP")));
    EXPECT_FALSE(s->area(QStringLiteral("POMU")));
}

}  // namespace
