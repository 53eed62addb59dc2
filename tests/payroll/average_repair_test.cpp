// Repricing stored average-based rows: what is rewritten, what is reported, and the program's
// questions.

#include "payroll/averages/average_repair.h"
#include "payroll_fixture.h"
#include "run_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

using AverageRepair = RunFixture;

// Builds one ROKDATA row with DPROC fixed at 100. Price and amount are passed separately and
// nothing checks that they agree, so the caller keeps them consistent, as in 8 hours x 190 = 1520.
FieldRow stored(int period, qint64 ccis, int component, const char* hours, const char* price, int amount)
{
    return FieldRow()
        .with(u"DOBD", Value(Decimal(period)))
        .with(u"DPRAC", Value(Decimal(ccis)))
        .with(u"DSLM", Value(Decimal(component)))
        .with(u"DHOD", Value(dec(hours)))
        .with(u"DPROC", Value(Decimal(100)))
        .with(u"DCENA", Value(dec(price)))
        .with(u"DCASTKA", Value(Decimal(amount)));
}

}  // namespace

TEST_F(AverageRepair, StoredRowsRepricedAndReported)
{
    // The three averages differ, so a repriced row shows which quarter's slot it was given.
    put("PRAC", employee(1)
                    .with(u"CPRUH1", Value(dec("200.50")))
                    .with(u"CPRUH2", Value(dec("210")))
                    .with(u"CPRUH4", Value(dec("240"))));
    put("ROKDATA", stored(202502, 1, 150, "8", "190", 1520));    // first quarter
    // 10 x 210 equals the stored 2100, so this row is reported but not counted as changed.
    put("ROKDATA", stored(202505, 1, 150, "10", "210", 2100));   // second quarter, already right
    // Must become 4 x 200.50 = 802; the fourth slot would give 4 x 240 = 960.
    put("ROKDATA", stored(202513, 1, 150, "4", "230", 920));     // month 13 takes the first slot
    put("ROKDATA", stored(202505, 1, 100, "8", "190", 1520));    // another component
    put("ROKDATA", stored(202505, 7, 150, "8", "190", 1520));    // nobody in PRAC
    put("ROKDATA", stored(202409, 1, 150, "8", "190", 1520));    // before the range

    // The first function returns 0, which lets the repair start; the other test returns 1 and is
    // refused.
    const RepairShell shell{[] { return 0; }, {}, {}};
    // Queued answers are used up in order, so these three must follow the order of the program's
    // questions.
    dialogs.answerNext(ui::Answer::Yes);  // repair the rows
    dialogs.answerNext(ui::Answer::No);   // no structure repair
    dialogs.answerNext(ui::Answer::No);   // no reindex
    CovReport report;
    ASSERT_TRUE(opr_cov(app, shell, [&](fcovid& form) {
        EXPECT_EQ(form.from, 202502);  // the month before the current one
        form.from = 202501;
        // The upper bound 202513 takes in month 13, while the lower one leaves out the row of
        // 202409.
        form.to = 202513;
        form.component = 150;
        EXPECT_TRUE(form.oprav(&report));
    }));
    // The three rows of component 150 for employee 1; the row of employee 7 is counted only in
    // notInPrac.
    ASSERT_EQ(report.rows.size(), 3u);
    EXPECT_EQ(report.changed(), 2);
    EXPECT_EQ(report.notInPrac, 1);
    EXPECT_EQ(report.rows[0].dcastkaAfter, Decimal(1604));  // 8 x 200.50
    EXPECT_EQ(report.rows[2].dcenaAfter, dec("200.50"));
    EXPECT_EQ(report.rows[2].dcastkaAfter, Decimal(802));
    // The first row gains 84 and the third loses 118, which gives the -34,00 of the message below.
    EXPECT_EQ(report.difference(), Decimal(1604 - 1520 + 802 - 920));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přepočítáno záznamů: 2 z 3, rozdíl částek -34,00 Kč.\n"
                                                 "Záznamů pracovníků, kteří nejsou v seznamu: 1 (nezměněny)."));

    // Only those rows changed in the table.
    ASSERT_TRUE(app.vq->use(QStringLiteral("ROKDATA"), app.ccfcis + QStringLiteral("ROKDATA")));
    std::vector<int> amounts;
    WorkArea& rok = area("ROKDATA");
    for (bool more = rok.goTop(); more && !rok.eof(); more = rok.skip(1))
        amounts.push_back(rok.value(u"DCASTKA")->number().toInt());
    // In the order the rows were added: only the first and the third differ from their starting
    // amounts.
    EXPECT_EQ(amounts, (std::vector<int>{1604, 2100, 802, 1520, 1520, 1520}));
}

TEST_F(AverageRepair, RefusedOrDeclined)
{
    bool opened = false;
    const auto window = [&](fcovid&) { opened = true; };
    std::vector<bool> toolbar;
    const RepairShell busy{[] { return 1; }, [&](bool on) { toolbar.push_back(on); }, {}};
    EXPECT_FALSE(opr_cov(app, busy, window));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
    // The refusal comes before the toolbar is touched, so its callback was never called.
    EXPECT_TRUE(toolbar.empty());

    const RepairShell idle{[] { return 0; }, [&](bool on) { toolbar.push_back(on); }, {}};
    // No answer is queued, so the question takes its default and the repair window never opens.
    EXPECT_FALSE(opr_cov(app, idle, window));  // the question defaults to No
    // Message 0 is the refusal of the busy call above, so the question is message 1.
    EXPECT_EQ(dialogs.messages()[1].box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages()[1].box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Oprava nebyla provedena."));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    // The toolbar is switched off and on again even when the user declines.
    EXPECT_EQ(toolbar, (std::vector<bool>{false, true}));
    EXPECT_FALSE(opened);
}
