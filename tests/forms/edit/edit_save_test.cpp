// The save protocol of edit windows within one workstation: the question, saving, keeping and
// discarding the buffers, the stamps.
#include "edit_fixture.h"

using namespace dufo;
using namespace dufo::testing;
using forms::SaveKind;

namespace {

using EditSaveTest = EditFixture;

const QString kPrac = QStringLiteral("prac.dbf");
const QString kCssz = QStringLiteral("prac_cssz.dbf");

// The three kinds share one fixture; each pass ends without changes, so the next starts from the
// same state.
TEST_F(EditSaveTest, NoChangeAsksNothingClosesAndWritesNothing)
{
    // a row only deleted in the buffer counts as unchanged; cancelling forgets the deletion
    for (SaveKind kind : {SaveKind::Save, SaveKind::Cancel, SaveKind::Close}) {
        SCOPED_TRACE(int(kind));
        const QByteArray before = bytes(kPrac);
        ASSERT_TRUE(area("PRAC").go(3));
        // Row 3 is marked deleted for Cancel alone. The later checks show that the mark was
        // dropped, not written: the area has no changes and the file is the same.
        if (kind == SaveKind::Cancel) {
            ASSERT_TRUE(area("PRAC").deleteRecord());
        }
        // The previous pass left this true, which would hide a save that fails to set it.
        save->ukoncit_form = false;
        save->ulozeni_dat(kind);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        EXPECT_TRUE(save->ukoncit_form);
        EXPECT_FALSE(save->bylo_ulozeno);
        // With nothing to discard, Cancel lets the window close through ukoncit_form instead of
        // releasing it at once.
        EXPECT_FALSE(save->released());
        EXPECT_EQ(bytes(kPrac), before);
        EXPECT_FALSE(area("PRAC").hasChanges());
    }
}

TEST_F(EditSaveTest, NewRowCountsAsChangedUntilDeletedAgain)
{
    // No field is filled in; the appended row alone is enough to bring up the question.
    ASSERT_TRUE(area("PRAC").appendBlank());
    // Cancel answers neither way: the window stays and the new row remains buffered, ready for the
    // deletion below.
    dialogs.answerNext(ui::Answer::Cancel);
    save->ulozeni_dat(SaveKind::Close);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const ui::MessageBox box = dialogs.messages()[0].box;
    EXPECT_EQ(box.text, QStringLiteral("Došlo ke změně dat. Přejete si uložit změny ?"));
    EXPECT_EQ(box.caption, QStringLiteral("Uložení dat"));
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(box.defaultAnswer, ui::Answer::Yes);
    EXPECT_FALSE(save->ukoncit_form);
    EXPECT_TRUE(area("PRAC").hasChanges());

    // appended and deleted again: never written, so nothing to ask about
    ASSERT_TRUE(area("PRAC").deleteRecord());
    dialogs.clear();
    save->ulozeni_dat(SaveKind::Close);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(save->ukoncit_form);
    // The three fixture rows remain, so the appended row did not reach the file.
    EXPECT_EQ(storedCount(kPrac), 3u);
}

TEST_F(EditSaveTest, OneQuestionSavesBothTablesAndStampsOnlyTheFlaggedOne)
{
    // the edited row of PRAC is not the current one: every buffered row is looked at
    edit("PRAC", 2, {{field("PRAC", "CPRI"), Value("Bílá-Nová")}});
    // Moving to row 1 leaves the edit of row 2 pending; a save that looked at the current row
    // alone would miss it.
    ASSERT_TRUE(area("PRAC").go(1));
    edit("PRAC_CSSZ", 2, {{field("PRAC_CSSZ", "POZN"), Value("změna")}});

    save->ulozeni_dat(SaveKind::Save);  // the default answer: Yes
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Skutečně chcete uložit provedené změny ?"));
    EXPECT_EQ(dialogs.messages()[0].box.buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(save->bylo_ulozeno);
    EXPECT_TRUE(save->ukoncit_form);
    // Success is announced as a wait text, not as a message box, so the message count stays at
    // one.
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Změny uloženy...")));

    EXPECT_EQ(stored(kPrac, 2, "CPRI").text().trimmed(), QStringLiteral("Bílá-Nová"));
    EXPECT_EQ(stored(kPrac, 2, "UZIVAKT").number(), Decimal(3));
    EXPECT_EQ(stored(kPrac, 2, "DATAKT").dateTime(), kOurClock);
    EXPECT_EQ(stored(kPrac, 1, "DATAKT").dateTime(), kFixtureStamp);  // unchanged rows keep theirs
    EXPECT_EQ(stored(kCssz, 2, "POZN").text().trimmed(), QStringLiteral("změna"));
    EXPECT_EQ(stored(kCssz, 2, "DATAKT").dateTime(), kFixtureStamp);  // listed without the flag
}

TEST_F(EditSaveTest, DecliningKeepsEveryChangeAndTheWindowOpen)
{
    struct Case {
        SaveKind kind;
        ui::Answer answer;
    };
    // The answer that keeps the changes depends on the question. Save and Cancel ask Yes/No, where
    // No keeps; Close asks Yes/No/Cancel, where No would discard, so Cancel is used.
    for (const Case c : {Case{SaveKind::Save, ui::Answer::No}, Case{SaveKind::Cancel, ui::Answer::No},
                         Case{SaveKind::Close, ui::Answer::Cancel}}) {
        SCOPED_TRACE(int(c.kind));
        const QByteArray before = bytes(kPrac) + bytes(kCssz);
        // The changes of the previous pass are still buffered; editing the same rows again keeps
        // the lists of changed rows at {2} and {1}.
        edit("PRAC", 2, {{field("PRAC", "CPRI"), Value("Jiná")}});
        edit("PRAC_CSSZ", 1, {{field("PRAC_CSSZ", "POZN"), Value("jiná")}});
        dialogs.clear();
        dialogs.answerNext(c.answer);
        bool released = false;
        // Set anew in each pass because it refers to a local of that pass.
        save->Release = [&] { released = true; };
        save->ulozeni_dat(c.kind);
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_FALSE(save->ukoncit_form);
        EXPECT_FALSE(save->bylo_ulozeno);
        EXPECT_FALSE(released);
        EXPECT_EQ(bytes(kPrac) + bytes(kCssz), before);
        EXPECT_EQ(area("PRAC").changedRows(), std::vector<qint64>{2});
        EXPECT_EQ(area("PRAC_CSSZ").changedRows(), std::vector<qint64>{1});
    }
}

TEST_F(EditSaveTest, DiscardingRevertsEveryTableAndDeletesTheNewRow)
{
    // cancel confirmed: released at once; close answered No: may close. Neither writes.
    for (SaveKind kind : {SaveKind::Cancel, SaveKind::Close}) {
        SCOPED_TRACE(int(kind));
        const QByteArray before = bytes(kPrac) + bytes(kCssz);
        edit("PRAC", 2, {{field("PRAC", "CPRI"), Value("Jiná")}});
        // A buffered row with the free key 9; it must vanish along with the edit in the other
        // table.
        ASSERT_TRUE(area("PRAC_CSSZ").append({{field("PRAC_CSSZ", "CCIS"), Value(9)}}));
        save->nova_polozka = true;
        // Counters instead of flags, so a hook called twice would show.
        int deletes = 0, releases = 0;
        save->Delete = [&] { ++deletes; };
        save->Release = [&] { ++releases; };
        save->ukoncit_form = false;
        dialogs.clear();
        // Cancel asks whether to discard, so Yes discards; Close asks whether to save, so No does.
        dialogs.answerNext(kind == SaveKind::Cancel ? ui::Answer::Yes : ui::Answer::No);
        save->ulozeni_dat(kind);

        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(deletes, 1);
        // The two ways end differently. Cancel calls Release once and leaves ukoncit_form false;
        // Close calls no Release and sets ukoncit_form, leaving the closing to the caller.
        EXPECT_EQ(releases, kind == SaveKind::Cancel ? 1 : 0);
        EXPECT_EQ(save->released(), kind == SaveKind::Cancel);
        EXPECT_EQ(save->ukoncit_form, kind == SaveKind::Close);
        EXPECT_FALSE(save->bylo_ulozeno);
        EXPECT_FALSE(area("PRAC").hasChanges());
        EXPECT_FALSE(area("PRAC_CSSZ").hasChanges());
        EXPECT_EQ(bytes(kPrac) + bytes(kCssz), before);
    }
}

// A new row gets no offer to overwrite the holder of the key, unlike an existing row renumbered to
// a taken key.
TEST_F(EditSaveTest, NewRowWhoseKeyIsTakenStaysInTheBufferForAnotherNumber)
{
    const int ccis = field("PRAC", "CCIS");
    // Key 5 belongs to stored row 3, Cibulka, and the CCIS tag is unique. That row carries the
    // stamp of user 3, so the message names Správce.
    ASSERT_TRUE(area("PRAC").append({{ccis, Value(5)}, {field("PRAC", "CPRI"), Value("Nováček")}}));
    save->ulozeni_dat(SaveKind::Save);

    // The save question, then the message about the key.
    ASSERT_EQ(dialogs.messages().size(), 2);
    const QString text = dialogs.messages()[1].box.text;
    EXPECT_TRUE(text.contains(QStringLiteral("Položka s klíčem 5 už v tabulce PRAC je."))) << qPrintable(text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Uživatel: Správce vložil tuto položku před Vámi.")));
    EXPECT_FALSE(save->ukoncit_form);
    EXPECT_FALSE(save->bylo_ulozeno);
    EXPECT_EQ(save->failedAlias(), QStringLiteral("PRAC"));
    EXPECT_EQ(storedCount(kPrac), 3u);
    EXPECT_EQ(stored(kPrac, 3, "CPRI").text().trimmed(), QStringLiteral("Cibulka"));
    // A row not yet in the file has a negative number. Standing on it matters here, because the
    // replace below changes the current row.
    EXPECT_LT(area("PRAC").recno(), 0);  // still on the new row

    // another number: saved
    ASSERT_TRUE(area("PRAC").replace(ccis, Value(6)));
    dialogs.clear();
    save->ulozeni_dat(SaveKind::Save);
    EXPECT_TRUE(save->ukoncit_form);
    EXPECT_TRUE(save->bylo_ulozeno);
    // Three fixture rows and the new one, which is stored as row 4. Its surname comes from the
    // first attempt, since only the number was entered again.
    ASSERT_EQ(storedCount(kPrac), 4u);
    EXPECT_EQ(stored(kPrac, 4, "CPRI").text().trimmed(), QStringLiteral("Nováček"));
    EXPECT_EQ(stored(kPrac, 4, "CCIS").number(), Decimal(6));
}

}  // namespace
