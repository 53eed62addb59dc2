// The write-back after the print: what the settlement pays lands in MESDATA as components 897
// and 899 of the open period, one row each, after the clerk's Yes; month 13, a lock another
// workstation holds and a refund already paid are refused or warned about.

#include "tests/platform/table/process_support.h"
#include "tests/tax/settlement/settlement_fixture.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "tax/settlement/writeback.h"

#include <csignal>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::tax;

namespace {

using Rows = QList<QPair<int, Decimal>>;

Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

struct Writeback : SettlementFixture {
    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace

// The employee with one child: a refund of 18 044 after Yes; the second print updates
// the row in place; No leaves MESDATA as it is.
TEST_F(Writeback, RefundOfOneChildWrittenAsComponent899)
{
    const Settlement r = record2024(600000, 62000, 12);
    EXPECT_EQ(r.dan, Decimal(90000));
    EXPECT_EQ(r.dp_sl19, Decimal(59160));
    EXPECT_EQ(r.DZV_580, Decimal(15204));
    EXPECT_EQ(r.DZV_586, Decimal(15204));
    EXPECT_EQ(r.dan_po_sl, Decimal(43956));
    EXPECT_EQ(r.prepl_dp, Decimal(18044));
    row("MESDATA", 7, 400, 50000);

    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, r), Zapis::Zapsano);
    ASSERT_EQ(dialogs.messages().size(), 2) << texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Založit vratku DP do měsíčních dat ?"));
    EXPECT_EQ(dialogs.messages()[0].box.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(dialogs.messages()[1].box.text,
              QStringLiteral("Vratka DP:     18044.00 Kč\nDoplatek bonusu:         0.00 Kč"));
    EXPECT_EQ(mesdata(7), (Rows{{400, Decimal(50000)}, {899, Decimal(18044)}}));
    area("MESDATA").goBottom();
    EXPECT_EQ(area("MESDATA").value(u"DSTR")->number(), Decimal(0));
    EXPECT_TRUE(area("MESDATA").value(u"DATOD")->date().isNull());

    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, r), Zapis::Zapsano);
    EXPECT_EQ(mesdata(7), (Rows{{400, Decimal(50000)}, {899, Decimal(18044)}}));

    Settlement changed = r;
    changed.sdp = 70000;
    valcas(changed);
    dialogs.clear();
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(zapisVratky(app, *s, changed), Zapis::Nic);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(mesdata(7), (Rows{{400, Decimal(50000)}, {899, Decimal(18044)}}));
}

// The bonus top-up of two children on a low income: row 897 = 7 524, an old refund row removed;
// below six minimum wages nothing is due and the old rows are offered for deletion.
TEST_F(Writeback, BonusTopUpAndTheDeleteQuestion)
{
    const Settlement r = record2024(150000, 0, 12, 12, 30000);
    EXPECT_EQ(r.DZV_596, Decimal(37524));
    row("MESDATA", 7, 899, 1200);
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, r), Zapis::Zapsano);
    EXPECT_EQ(mesdata(7), (Rows{{897, Decimal(7524)}}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vratka DP:         0.00 Kč\nDoplatek bonusu:      7524.00 Kč"));

    const Settlement low = record2024(dec("113399"), 0, 12, 12, 30000);
    EXPECT_EQ(low.DZV_596, Decimal(0));
    EXPECT_EQ(low.dopl_bon, Decimal(0));
    dialogs.clear();
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(zapisVratky(app, *s, low), Zapis::Nic);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vymazat vratku DP do měsíčních dat ?"));
    EXPECT_EQ(mesdata(7), (Rows{{897, Decimal(7524)}}));
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, low), Zapis::Vymazano);
    EXPECT_TRUE(mesdata(7).isEmpty());
    // nothing due and no rows: no question at all
    dialogs.clear();
    EXPECT_EQ(zapisVratky(app, *s, low), Zapis::Nic);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Without child credit and bonuses an overpayment of 50.00 is not refunded, 50.01 is; with a
// child credit a refund of 12 Kč is paid; an overpaid bonus sets 899 to the negative set-off.
TEST_F(Writeback, FiftyCrownRuleAndNegativeSetOff)
{
    const struct {
        const char* sdp;
        bool warned;
        const char* written;  // nullptr: nothing
    } cases[] = {{"59210.00", true, nullptr}, {"59210.01", false, "50.01"}, {"59100", true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdp);
        Settlement r = record2024(600000, dec(c.sdp), 0);
        EXPECT_EQ(r.dp_sl19, Decimal(59160));
        dialogs.clear();
        dialogs.answerNext(ui::Answer::Yes);
        zapisVratky(app, *s, r);
        const bool warned = !dialogs.messages().isEmpty() &&
                            dialogs.messages()[0].box.text == vratkaMalaZprava() &&
                            dialogs.messages()[0].box.icon == ui::Icon::Exclamation;
        EXPECT_EQ(warned, c.warned);
        EXPECT_EQ(mesdata(7), (c.written ? Rows{{899, dec(c.written)}} : Rows{}));
    }

    Settlement child = record2024(600000, 43968, 12);
    EXPECT_EQ(child.prepl_dp, Decimal(12));
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, child), Zapis::Zapsano);
    EXPECT_EQ(mesdata(7), (Rows{{899, Decimal(12)}}));

    // bonuses of 20 000 paid, 15 204 due, tax paid exactly: 899 = the negative set-off
    Settlement over = record2024(150000, 0, 12, 0, 20000);
    EXPECT_TRUE(over.bon_rozdil.isNegative());
    row("MESDATA", 7, 897, 100);
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, over), Zapis::Zapsano);
    EXPECT_EQ(mesdata(7), (Rows{{899, over.kompenzace}}));
    EXPECT_TRUE(over.kompenzace.isNegative());
}

// Month 13: the year close would empty MESDATA, so nothing is written and the clerk is told.
TEST_F(Writeback, RefusedInTheMonthOfTheYearClose)
{
    setPeriod(202413);
    const Settlement r = record2024(600000, 62000, 12);
    EXPECT_EQ(zapisVratky(app, *s, r), Zapis::Odmitnuto);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), mesic13Zprava());
    EXPECT_TRUE(mesdata(7).isEmpty());
}

// A refund for the year already paid in a closed period: the warning names it and No becomes the
// default of the question; a refund paid in another year does not warn.
TEST_F(Writeback, RefundAlreadyPaidWarns)
{
    row("ROKDATA", 7, 899, 9000, 202402);  // the settlement of 2023
    const Settlement r = record2024(600000, 62000, 12);
    dialogs.answerNext(ui::Answer::Yes);
    zapisVratky(app, *s, r);
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.defaultAnswer, ui::Answer::Yes);

    row("ROKDATA", 7, 899, 18044, 202503);
    dialogs.clear();
    zapisVratky(app, *s, r);  // the default answer: No
    ASSERT_EQ(dialogs.messages().size(), 2) << texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("V ročních datech je za období 2025/03 již vyplacena vratka DP (složka 899) ve výši 18044.00 Kč.\n"
                             "Zúčtování daně za rok 2024 bylo zřejmě již vyplaceno – opakované založení by je vyplatilo podruhé."));
    EXPECT_EQ(dialogs.messages()[1].box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(mesdata(7), (Rows{{899, Decimal(18044)}}));  // from the first call only
}

// Another workstation holds MESDATA: the error handler reports it and no amounts are shown.
TEST_F(Writeback, LockThatFailsReportsNoRefund)
{
    const QString file = area("MESDATA").table().path();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = proctest::forkChild([&] {
        std::unique_ptr<Table> t = Table::open(file);
        if (!t || !t->lockTable({}))
            return 3;
        char c = 1;
        if (::write(ready[1], &c, 1) != 1)
            return 4;
        for (;;)
            ::pause();
    });
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);

    const Settlement r = record2024(600000, 62000, 12);
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_EQ(zapisVratky(app, *s, r), Zapis::Chyba);
    ::kill(other, SIGKILL);
    proctest::waitChild(other);
    EXPECT_EQ(dialogs.errors().size(), 1);
    for (const QString& t : texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Vratka DP:"))) << t.toStdString();
    EXPECT_TRUE(mesdata(7).isEmpty());
}
