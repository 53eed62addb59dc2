// The save protocol against another workstation: a real second process changes or locks the
// rows that this window holds in its buffer.
#include "edit_fixture.h"

using namespace dufo;
using namespace dufo::testing;
using forms::SaveKind;

namespace {

using EditPeerTest = EditFixture;

const QString kPrac = QStringLiteral("prac.dbf");
const QString kCssz = QStringLiteral("prac_cssz.dbf");

// Our user edits the surname of employee 2 and the note of its registration row.
void editBoth(EditFixture& f)
{
    f.edit("PRAC", 2, {{f.field("PRAC", "CPRI"), Value("Bílá-Černá")}});
    f.edit("PRAC_CSSZ", 2, {{f.field("PRAC_CSSZ", "POZN"), Value("naše")}});
}

TEST_F(EditPeerTest, ConfirmedConflictWritesOurFieldsAndStampsOverTheOtherUsersRow)
{
    editBoth(*this);
    // meanwhile user 7 raises the wage of employee 2 at 14:05:09; an unknown user 99 changes
    // the registration row
    peerSet(kPrac, 2, {"PLAT=31000.50", "UZIVAKT=7", "DATAKT=2025-11-20T14:05:09"});
    peerSet(kCssz, 2, {"UZIVAKT=99", "DATAKT=2026-02-01T23:59:58"});

    save->ulozeni_dat(SaveKind::Close);  // Yes, then Yes to both conflicts (the default)

    ASSERT_EQ(dialogs.messages().size(), 3) << qPrintable(messageTexts().join(u'|'));
    const ui::MessageBox prac = dialogs.messages()[1].box;
    EXPECT_EQ(prac.text, QStringLiteral("Data byla mezitím změněna uživatelem: Dvořáková\n"
                                        "Tato aktualizace byla provedena: 14:05:09\n\nUložit přesto Vaše změny ?\n"));
    EXPECT_EQ(prac.caption, QStringLiteral("Konflikt při ukládání"));
    EXPECT_EQ(prac.icon, ui::Icon::Exclamation);
    EXPECT_EQ(prac.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prac.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(dialogs.messages()[2].box.text,
              QStringLiteral("Data byla mezitím změněna uživatelem: \n"
                             "Tato aktualizace byla provedena: 23:59:58\n\nUložit přesto Vaše změny ?\n"));
    EXPECT_TRUE(save->ukoncit_form);
    EXPECT_TRUE(save->bylo_ulozeno);
    EXPECT_EQ(session->areas().size(), 2u);  // the users table was read outside the session

    // ours: the surname and the stamps; theirs, untouched here: the wage
    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá-Černá"));
    EXPECT_EQ(stored(kPrac, 2, "PLAT").number(), *Decimal::parse(u"31000.50"));
    EXPECT_EQ(stored(kPrac, 2, "UZIVAKT").number(), Decimal(3));
    EXPECT_EQ(stored(kPrac, 2, "DATAKT").dateTime(), kOurClock);
    // the table listed without the flag gets the stamps because the overwrite was confirmed
    EXPECT_EQ(stored(kCssz, 2, "POZN").text().trimmed(), QStringLiteral("naše"));
    EXPECT_EQ(stored(kCssz, 2, "UZIVAKT").number(), Decimal(3));
    EXPECT_EQ(stored(kCssz, 2, "DATAKT").dateTime(), kOurClock);
}

TEST_F(EditPeerTest, DeclinedConflictRevertsEveryTableAndCloses)
{
    editBoth(*this);
    peerSet(kPrac, 2, {"PLAT=31000", "UZIVAKT=7", "DATAKT=2025-11-20T14:05:09"});
    const QByteArray cssz = bytes(kCssz);

    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::No);
    save->ulozeni_dat(SaveKind::Save);

    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(save->ukoncit_form);
    EXPECT_FALSE(save->bylo_ulozeno);
    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá"));
    EXPECT_EQ(stored(kPrac, 2, "UZIVAKT").number(), Decimal(7));
    EXPECT_EQ(bytes(kCssz), cssz);  // the later table is not written either
    EXPECT_FALSE(area("PRAC").hasChanges());
    EXPECT_FALSE(area("PRAC_CSSZ").hasChanges());
    EXPECT_EQ(area("PRAC").recno(), 1);
}

TEST_F(EditPeerTest, RowLockedByAnotherWorkstationFailsVisiblyAndKeepsTheBuffer)
{
    editBoth(*this);
    const QByteArray before = bytes(kPrac) + bytes(kCssz);
    {
        PeerLock lock;
        ASSERT_TRUE(lock.take(path(kPrac), 2));
        save->ulozeni_dat(SaveKind::Close);
    }
    ASSERT_EQ(dialogs.messages().size(), 2);
    const ui::MessageBox box = dialogs.messages()[1].box;
    EXPECT_EQ(box.icon, ui::Icon::Stop);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("Změny v tabulce PRAC se nepodařilo uložit."))) << qPrintable(box.text);
    EXPECT_FALSE(save->ukoncit_form);
    EXPECT_FALSE(save->bylo_ulozeno);
    EXPECT_EQ(save->failedAlias(), QStringLiteral("PRAC"));
    EXPECT_EQ(bytes(kPrac) + bytes(kCssz), before);
    EXPECT_EQ(area("PRAC").changedRows(), std::vector<qint64>{2});
    EXPECT_EQ(area("PRAC_CSSZ").changedRows(), std::vector<qint64>{2});
    // the engine's own account goes to the error log
    QFile log(path(QStringLiteral("chyby.!!!")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray entry = log.readAll();
    EXPECT_TRUE(entry.contains("PRAC: ") && entry.contains("locked")) << entry.constData();

    // the lock is gone: the same buffer saves
    dialogs.clear();
    save->ulozeni_dat(SaveKind::Close);
    EXPECT_TRUE(save->ukoncit_form);
    EXPECT_TRUE(save->bylo_ulozeno);
    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá-Černá"));
    EXPECT_EQ(stored(kCssz, 2, "POZN").text().trimmed(), QStringLiteral("naše"));
}

TEST_F(EditPeerTest, ConfirmedOverwriteThatCannotBeWrittenIsNotReportedAsSaved)
{
    editBoth(*this);
    peerSet(kPrac, 2, {"PLAT=31000", "UZIVAKT=7", "DATAKT=2025-11-20T14:05:09"});
    // while the conflict question is open, the other workstation takes the row's lock
    PeerLock lock;
    bool locked = false;
    dialogs.onMessage = [&](const ui::MessageBox& box) {
        if (box.caption == QStringLiteral("Konflikt při ukládání") && !locked)
            locked = lock.take(path(kPrac), 2);
    };
    save->ulozeni_dat(SaveKind::Save);
    ASSERT_TRUE(locked);

    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_EQ(dialogs.messages()[2].box.icon, ui::Icon::Stop);
    EXPECT_TRUE(dialogs.messages()[2].box.text.contains(QStringLiteral("PRAC")));
    EXPECT_FALSE(save->ukoncit_form);
    EXPECT_FALSE(save->bylo_ulozeno);
    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá"));
    EXPECT_TRUE(area("PRAC").hasChanges());
    EXPECT_TRUE(area("PRAC_CSSZ").hasChanges());
}

TEST_F(EditPeerTest, DuplicateKeyMovesOnlyOurEditsToTheRowHoldingTheKey)
{
    // user 7 stores employee 8 first; our user renumbers employee 2 to 8 and edits the surname
    peerSet(kPrac, 0, {"COBDZ=202501", "CCIS=8", "CPRI=Dušek", "CJME=Karel", "PLAT=22000", "UZIVAKT=7",
                       "DATAKT=2026-02-01T14:05:09"});
    edit("PRAC", 2, {{field("PRAC", "CCIS"), Value(8)}, {field("PRAC", "CPRI"), Value("Dušková")}});

    save->ulozeni_dat(SaveKind::Save);

    ASSERT_EQ(dialogs.messages().size(), 2) << qPrintable(messageTexts().join(u'|'));
    EXPECT_EQ(dialogs.messages()[1].box.text,
              QStringLiteral("Uživatel: Dvořáková vložil tuto položku před Vámi.\n"
                             "Tato aktualizace byla provedena: 14:05:09\n\nUložit přesto Vaše změny ?\n"));
    EXPECT_TRUE(save->ukoncit_form);
    EXPECT_TRUE(save->bylo_ulozeno);
    // the holder, row 4, takes the edited surname and our stamps and keeps the rest of its own
    EXPECT_EQ(stored(kPrac, 4, "CPRI").text().trimmed(), QStringLiteral("Dušková"));
    EXPECT_EQ(stored(kPrac, 4, "CJME").text().trimmed(), QStringLiteral("Karel"));
    EXPECT_EQ(stored(kPrac, 4, "PLAT").number(), Decimal(22000));
    EXPECT_EQ(stored(kPrac, 4, "UZIVAKT").number(), Decimal(3));
    EXPECT_EQ(stored(kPrac, 4, "DATAKT").dateTime(), kOurClock);
    // the renumbered row and the first row (same COBDZ) are as they were
    EXPECT_EQ(stored(kPrac, 2, "CCIS").number(), Decimal(2));
    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá"));
    EXPECT_EQ(stored(kPrac, 1, "CPRI").text().trimmed(), QStringLiteral("Adámek"));
    EXPECT_FALSE(area("PRAC").hasChanges());
}

}  // namespace
