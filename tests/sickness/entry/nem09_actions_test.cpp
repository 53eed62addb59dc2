// The actions of the entry form's buttons with stand-in windows: the attachment window chosen by
// the kind and the periods, a new attachment stored with the item with both its bases and its
// support periods in the memo, an attachment whose ID is gone refused without marking the item,
// the end report only for an ended item of 2020 on, the employee checked first.

#include "sickness/entry/nem09_actions.h"
#include "sickness/entry/nem09_item.h"

#include "platform/value/runtime.h"
#include "tests/sickness/entry_fixture.h"

#include <functional>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

// Stands in for the real windows: every call adds the window's name to `opened`, so a test can
// check which windows came up and in what order, and that none did.
struct Windows : Nem09Windows {
    QStringList opened;
    // The test's hand in the attachment window: it may inspect or change the attachment, and its
    // result is what the window returns. By default the window is confirmed with nothing changed.
    std::function<bool(nem_pril&)> onAttachment = [](nem_pril&) { return true; };
    bool reportSaved = false;
    bool attachment(const QString& code, nem_pril& p) override
    {
        opened << code;
        return onAttachment(p);
    }
    bool endReport(nemoc2009&, bool zahr) override
    {
        opened << (zahr ? QStringLiteral("fmpriloha_h20 zahr") : QStringLiteral("fmpriloha_h20"));
        return reportSaved;
    }
    void paymentChange(nem_pril&) override { opened << QStringLiteral("fmpriloha_z20"); }
    void isolation(nemoc2009&) override { opened << QStringLiteral("fmizolacka"); }
};

struct Actions : EntryFixture {
    Windows windows;

    void SetUp() override
    {
        EntryFixture::SetUp();
        // An earlier spell of the employee, for the support period.
        put("NEMDATA", FieldRow()
                           .with(u"ID", Value(QStringLiteral("_EARLIER01")))
                           .with(u"DOBD", Value(Decimal(202501)))
                           .with(u"DPRAC", Value(Decimal(5)))
                           .with(u"DSLM", Value(Decimal(641)))
                           .with(u"DATOD", Value(d(6, 1, 2025)))
                           .with(u"DATDO", Value(d(10, 1, 2025))));
    }

    // The dates are set only after open(), so recompute() has to follow, or the plan and the
    // amounts would not match them. An employee of 0 gives an item without an employee.
    std::unique_ptr<Nem09Item> newItem(qint64 employee, const QDate& od, const QDate& to)
    {
        auto f = Nem09Item::create(app, *s);
        EXPECT_TRUE(f);
        f->open({true, employee, false, {}});
        f->nemoc().datod = od;
        f->nemoc().datdo = to;
        f->recompute();
        return f;
    }
    // Reads the whole table from its first row, which moves the record pointer of NEM_PRIL; a test
    // that relies on the current row must position it again.
    std::vector<FieldRow> attachments()
    {
        std::vector<FieldRow> out;
        WorkArea& a = area("NEM_PRIL");
        for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
            out.push_back(rowOf(a));
        return out;
    }
};

TEST(AttachmentWindow, ByKindStartAndPeriod)
{
    struct Case {
        int druh, start, period;
        const char* window;
    };
    // The start of the sickness picks the form's year, not the open period: kind 1 started in
    // 2024/12 and handled in 2025/01 still gets the n20 window. A kind of 0 gives an empty name.
    const Case cases[] = {
        {1, 202501, 202501, "fmpriloha_n25"}, {1, 202412, 202501, "fmpriloha_n20"}, {1, 201912, 201912, "fmpriloha_n09"},
        {2, 202503, 202503, "fmpriloha_os25"}, {3, 202503, 202503, "fmpriloha_pp25"}, {4, 202503, 202503, "fmpriloha_n25"},
        {5, 202503, 202503, "fmpriloha_ot25"}, {6, 202503, 202503, "fmpriloha_dl25"}, {6, 202312, 202401, "fmpriloha_n20"},
        {0, 202503, 202503, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(attachmentWindow(c.druh, c.start, c.period), QString::fromLatin1(c.window)) << c.druh << " " << c.start;
    // The kind follows from the component: 641 gives 1 and 646 gives 6, while 651 lies outside the
    // range and gives 0, for which no window exists.
    EXPECT_EQ(attachmentKind(641), 1);
    EXPECT_EQ(attachmentKind(646), 6);
    EXPECT_EQ(attachmentKind(651), 0);
}

TEST_F(Actions, ANewAttachmentIsStoredWithTheItemWithItsSupportPeriods)
{
    auto f = newItem(5, d(3, 3, 2025), d(14, 3, 2025));
    // Confirming the window only marks the item and keeps the attachment in memory; the row in
    // NEM_PRIL must not appear before save().
    tisk_prilohy(*f, windows);
    EXPECT_EQ(windows.opened, QStringList{QStringLiteral("fmpriloha_n25")});
    EXPECT_TRUE(f->nemoc().pril_ano);
    EXPECT_TRUE(attachments().empty());  // stored by the item's save
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Prázdné ID")));

    ASSERT_EQ(f->save(), Nem09Item::Saved::Yes);
    const std::vector<FieldRow> stored = attachments();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(u"ID_NEM"), f->nemoc().id);
    EXPECT_EQ(rt::alltrim(stored[0].text(u"ID")), f->id_prilohy);
    EXPECT_EQ(stored[0].num(u"DRUH"), Decimal(1));
    const QString memo = stored[0].text(u"ZAKLADY");
    // The P line holds the spell of 6.1. to 10.1. that SetUp put into NEMDATA, so the support
    // period was looked up from the employee's stored items. It follows a carriage return because
    // the Z lines come first in the memo.
    EXPECT_TRUE(memo.contains(QStringLiteral("\rP 06.01.2025 10.01.2025"))) << memo.toStdString();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Z "))) << memo.toStdString();

    // Opened again, the attachment reads both result sets back from its memo.
    windows.onAttachment = [](nem_pril& p) {
        const auto spells = p.podpRows();
        EXPECT_FALSE(spells.empty());
        // EXPECT_FALSE does not stop the test, so this guards front() against an empty list.
        if (!spells.empty()) {
            EXPECT_EQ(spells.front().datod, d(6, 1, 2025));
            EXPECT_EQ(spells.front().podp_doby, Decimal(5));
        }
        // Cancelled this time: only the reading back matters here.
        return false;
    };
    tisk_prilohy(*f, windows);
    // Shows that the window was really opened again; otherwise the checks inside onAttachment
    // would never have run and the test would pass without them.
    EXPECT_EQ(windows.opened.size(), 2);
}

TEST_F(Actions, AnAttachmentWhoseRowIsGoneLeavesTheItemUnmarked)
{
    auto f = newItem(5, d(3, 3, 2025), d(14, 3, 2025));
    windows.onAttachment = [](nem_pril& p) {
        // Gives the attachment an ID that no row of NEM_PRIL has, so the lookup after the
        // confirmed window fails and the item must stay unmarked.
        p.id = QStringLiteral("_GONE00001");
        return true;
    };
    tisk_prilohy(*f, windows);
    EXPECT_FALSE(f->nemoc().pril_ano);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("NENAŠEL PODLE ID"));
    EXPECT_TRUE(attachments().empty());
}

TEST_F(Actions, TheEmployeeIsCheckedBeforeAnyWindow)
{
    auto f = newItem(0, d(3, 3, 2025), d(14, 3, 2025));
    tisk_prilohy(*f, windows);
    // The item is ended so that the missing employee is the reason for the refusal, not the check
    // for an ended sickness. Each of the two actions gives its own message.
    f->nemoc().ukon = true;
    tisk_ukonceni(*f, windows);
    EXPECT_TRUE(windows.opened.isEmpty());
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Neznámý pracovník."));
    EXPECT_TRUE(nemdata().size() == 1);  // only the earlier spell
}

TEST_F(Actions, TheEndReportForAnEndedItemFrom2020)
{
    auto f = newItem(5, d(3, 3, 2025), d(14, 3, 2025));
    tisk_ukonceni(*f, windows);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není ukončena nemoc !"));
    f->nemoc().ukon = true;
    tisk_ukonceni(*f, windows);  // cancelled: the item is stored all the same, unmarked
    EXPECT_EQ(windows.opened, QStringList{QStringLiteral("fmpriloha_h20")});
    // The earlier spell from SetUp and this item, which was stored although the report was
    // cancelled.
    ASSERT_EQ(nemdata().size(), 2u);
    EXPECT_FALSE(nemdata().back().logical(u"HLA_ANO"));
    windows.reportSaved = true;
    tisk_ukonceni(*f, windows);
    EXPECT_TRUE(f->nemoc().hla_ano);
    // Still two rows: the second save rewrites the item's row instead of adding another, and only
    // now sets its mark.
    ASSERT_EQ(nemdata().size(), 2u);
    EXPECT_TRUE(nemdata().back().logical(u"HLA_ANO"));

    // The payment change needs an attachment first.
    tisk_zmeny(*f, windows);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není proveden tisk přílohy !"));
}

}  // namespace
