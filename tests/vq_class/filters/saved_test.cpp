// The lists of saved filters and views: what a user sees, and adding, copying and deleting.

#include "filters_fixture.h"

#include "platform/table/engine/workarea.h"

using namespace dufo;
using namespace dufo::filters;
using namespace dufo::test;

namespace {

// The second base provides the company with its tables, dialogs and application state. It is no
// test fixture itself, so SetUp has to call makeWithUsers.
struct SavedLists : ::testing::Test, FilterCompany {
    void SetUp() override
    {
        makeWithUsers();
        // User 7 is the current one at the start. "S" marks a private row and "V" a public one.
        // Owner 9 is not in the user table, and the last row belongs to another table, so it must
        // not appear under PRAC.
        saved("FILTRY", 1, 7, "PRAC", "S", "Moje soukromé");
        saved("FILTRY", 2, 8, "PRAC", "S", "Cizí soukromé");
        saved("FILTRY", 3, 8, "PRAC", "V", "Cizí veřejné");
        saved("FILTRY", 4, 9, "PRAC", "V", "Bez uživatele");
        saved("FILTRY", 5, 7, "MESDATA", "V", "Jiná tabulka");
    }
    // Joins the shown type, owner and name of each row, so that one comparison covers all three
    // and the order of the rows.
    QStringList names(SavedList& list, const char* table = "PRAC")
    {
        QStringList out;
        for (const ListRow& r : list.rows(QString::fromLatin1(table)))
            out << r.typ + u'|' + r.owner + u'|' + r.nazev;
        return out;
    }
};

TEST_F(SavedLists, AUserSeesHisPrivateAndEveryPublicRowOfTheTable)
{
    SavedList list(app, Kind::Filter);
    ASSERT_TRUE(list.usefiles());
    // Of the four PRAC rows only the private one of user 8 is missing. The owner is shown by name,
    // or by number where the user table has no such user, as with 9.
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Soukromý|Novák|Moje soukromé"), QStringLiteral("Veřejný|Dvořák|Cizí veřejné"),
                                        QStringLiteral("Veřejný|9|Bez uživatele")}));
    // The user is read anew on each call to rows, so the open list follows the change. User 8 also
    // gets three rows: his private one and the two public ones.
    app.uz_cislo = 8;
    EXPECT_EQ(names(list).size(), 3);
    EXPECT_TRUE(names(list).contains(QStringLiteral("Soukromý|Dvořák|Cizí soukromé")));
}

TEST_F(SavedLists, NewCopyAndDeleteAskFirstAndDeletingAnothersRowIsRefused)
{
    SavedList list(app, Kind::Filter);
    ASSERT_TRUE(list.usefiles());
    ASSERT_TRUE(list.area());
    // The number of a deleted row is not given again.
    ASSERT_TRUE(list.area()->goBottom());
    // The last record is the one with ID 5, the highest number so far.
    ASSERT_TRUE(list.area()->deleteRecord());

    dialogs.answerNext(ui::Answer::No);
    // A declined question adds no row and uses up no number, as the next call still gets 6.
    EXPECT_FALSE(list.addNew(QStringLiteral("PRAC"), QStringLiteral("Pracovníci")));
    dialogs.answerNext(ui::Answer::Yes);
    const std::optional<qint64> id = list.addNew(QStringLiteral("PRAC"), QStringLiteral("Pracovníci"));
    // The deleted row with ID 5 still counts when the next number is chosen, so the new one is 6.
    // Counting only the visible rows would give 5 again.
    ASSERT_EQ(id, 6);
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Zavést nový filtr do tabulky: Pracovníci"));
    const std::optional<Saved> fresh = list.read(*id);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->nazev, QStringLiteral("Nový filtr"));
    // A new filter starts as private and belongs to the current user, so others do not see it at
    // once.
    EXPECT_EQ(fresh->typ, QStringLiteral("S"));
    EXPECT_EQ(fresh->vlastnik, 7);

    // A copy of another user's public filter is the user's private one, conditions included.
    Saved other = *list.read(3);
    // This line is shorter than what writeLines produces. It shows that the copy takes the memo as
    // it is, without reading and writing it anew.
    other.filtr = QStringLiteral("   \t \tPRAC.CCIS\t1\t5\t\t \r");
    ASSERT_TRUE(list.write(other));
    dialogs.answerNext(ui::Answer::Yes);
    const std::optional<qint64> copy = list.addCopy(3, QStringLiteral("PRAC"), QStringLiteral("Pracovníci"));
    ASSERT_EQ(copy, 7);
    EXPECT_EQ(list.read(*copy)->nazev, QStringLiteral("Kopie:Cizí veřejné"));
    EXPECT_EQ(list.read(*copy)->filtr, other.filtr);
    EXPECT_EQ(list.read(*copy)->vlastnik, 7);

    // No answer is queued, because the owner is checked before any question is asked. The row is
    // public and visible to user 7, but seeing a row does not allow deleting it.
    EXPECT_FALSE(list.remove(3, QStringLiteral("Pracovníci")));
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Nemůžete mazat cizí filtry !"));
    EXPECT_TRUE(list.read(3));
    dialogs.answerNext(ui::Answer::Yes);
    // The copy may be deleted because it belongs to user 7, although its source belongs to user 8.
    EXPECT_TRUE(list.remove(*copy, QStringLiteral("Pracovníci")));
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Vymazat filtr do tabulky: Pracovníci"));
    EXPECT_FALSE(list.read(*copy));
}

TEST_F(SavedLists, ViewsUseTheirOwnTextsAndCarryTheirSumsIntoACopy)
{
    // The view belongs to user 8 and is public, so user 7 can copy it below but not remove it.
    saved("POHLEDY", 1, 8, "PRAC", "V", "Seznam", "SUMA", QStringLiteral("PRAC.CCIS\r"));
    SavedList list(app, Kind::View);
    ASSERT_TRUE(list.usefiles());
    dialogs.answerNext(ui::Answer::Yes);
    const std::optional<qint64> copy = list.addCopy(1, QStringLiteral("PRAC"), QStringLiteral("PRAC"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Zavést kopii pohledu do tabulky: PRAC"));
    // The sums are a memo of their own in POHLEDY and have to be copied along with the rest of the
    // view.
    EXPECT_EQ(list.read(*copy)->suma, QStringLiteral("PRAC.CCIS\r"));
    EXPECT_FALSE(list.remove(1, QStringLiteral("PRAC")));
    // The wording depends on the kind of the list: the refusal speaks of "výběry" here and of
    // "filtry" in a list of filters.
    EXPECT_EQ(dialogs.messages().last().box.text, QStringLiteral("Nemůžete mazat cizí výběry !"));
}

}  // namespace
