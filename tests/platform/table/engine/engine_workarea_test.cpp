// Work areas and data sessions: seeks, navigation with filters and hidden deleted rows,
// relations, the position under changes, aliases, slots, result sets, locks.
#include "engine_test_support.h"

#include "platform/table/engine/session.h"

#include <QFile>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

// The fixture gives each test a fresh folder and a fresh set of sessions. The settings belong to
// the session s, not to an area, so a test that changes exact or deletedHidden halfway also
// changes how its already open areas seek and move.
class AreaTest : public ::testing::Test {
protected:
    // The order of these members matters. The folder is declared first and so destroyed last,
    // after the sessions that hold tables in it, and s is bound from sessions, which must exist by
    // then.
    QTemporaryDir dir;
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();

    // PRAC: OSC N(6), PRIJMENI C(20), tags OSC, JMENO and SOUHRN (str(OSC,6)).
    void makePrac(const std::vector<std::pair<int, const char*>>& rows)
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = {{"OSC", "OSC", "", false, false},
                   {"JMENO", "PRIJMENI", "", false, false},
                   {"SOUHRN", "str(OSC,6)", "", false, false}};
        QString err;
        auto t = Table::create(dir.filePath("prac.dbf"), {{"OSC", 'N', 6, 0}, {"PRIJMENI", 'C', 20, 0}}, co, &err);
        // A fatal assertion in a helper leaves only the helper. The test itself goes on, and fails
        // again where it opens the table.
        ASSERT_TRUE(t) << err.toStdString();
        // Rows go in as listed, so a row's record number is its place in the list, counted from 1.
        // It need not equal OSC: in the seek test OSC 9 is record 8.
        for (const auto& [osc, name] : rows)
            ASSERT_TRUE(t->append({{0, num(osc)}, {1, Value(QString::fromUtf8(name))}}));
    }

    // Opens the prac table in the default session. A second area on the same table needs again
    // set, or the session refuses it. A failure is reported but not fatal and gives null, so
    // callers assert the pointer before they use it.
    WorkArea* use(const QString& alias, const QString& order = {}, bool again = false)
    {
        UseOptions o;
        o.alias = alias;
        o.order = order;
        o.again = again;
        WorkArea* a = s.use(dir.filePath("prac"), o);
        EXPECT_TRUE(a) << s.lastError().toStdString();
        return a;
    }

    // PRIJMENI comes back padded to its 20 characters, hence the trim. End of file has a name of
    // its own, so one string can state where a seek should land.
    static QString name(WorkArea* a) { return a->eof() ? QStringLiteral("<EOF>") : a->value(u"PRIJMENI")->text().trimmed(); }
};

TEST_F(AreaTest, SeekExactSoftAndPrefix)
{
    // Novák is the beginning of Nováková, Cech and Čech differ only in the first letter's mark,
    // and OSC has no 8. The seeks below rely on these neighbours and on that gap.
    makePrac({{1, "Novák"}, {2, "Nováková"}, {3, "Dvořák"}, {4, "Čech"}, {5, "Cech"}, {6, "Hrubý"},
              {7, "Chalupa"}, {9, "Žák"}});
    WorkArea* a = use("PRAC", "JMENO");
    ASSERT_TRUE(a);
    // Found and landing place are stated apart because a soft seek that misses still stops on the
    // next higher key. With exact on, "Nov" is not found either way, but soft leaves the pointer
    // on Novák where the plain seek goes to end of file. Blanks at the end of the key do not
    // count, even when exact.
    struct Case {
        bool exact, soft;
        const char* seek;
        bool found;
        const char* lands;
    } cases[] = {
        {false, false, "Nov", true, "Novák"},
        {false, false, "Nováková", true, "Nováková"},
        {false, false, "Novákovi", false, "<EOF>"},
        {true, false, "Nov", false, "<EOF>"},
        {true, false, "Novák", true, "Novák"},
        {true, false, "Novák   ", true, "Novák"},
        {true, true, "Nov", false, "Novák"},
        {false, false, "Ch", true, "Chalupa"},
        {false, false, "H", true, "Hrubý"},
        {false, false, "C", true, "Cech"},
        {false, false, "Č", true, "Čech"},
        {false, false, "nov", false, "<EOF>"},
        {false, true, "Zz", false, "Žák"},
        {false, true, "Žáky", false, "<EOF>"},
        {false, true, "A", false, "Cech"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seek);
        // The area was opened before this setting changes, so seek has to look at the session's
        // current value on each call.
        s.settings().exact = c.exact;
        EXPECT_EQ(a->seek(Value(QString::fromUtf8(c.seek)), c.soft), c.found);
        EXPECT_EQ(a->found(), c.found);
        EXPECT_EQ(name(a), QString::fromUtf8(c.lands));
        if (a->eof())
            EXPECT_EQ(a->recno(), 9);  // count + 1
    }

    // Numbers; descending; deleted rows hidden.
    s.settings().exact = false;
    ASSERT_TRUE(a->setOrder("OSC"));
    EXPECT_TRUE(a->seek(num(6)));
    EXPECT_EQ(name(a), "Hrubý");
    EXPECT_FALSE(a->seek(num(8)));
    EXPECT_TRUE(a->eof());
    // Key 8 falls between 7 and 9. The plain seek above ended at end of file, while the soft one
    // stops on OSC 9, which is Žák.
    EXPECT_FALSE(a->seek(num(8), true));
    EXPECT_EQ(name(a), "Žák");
    EXPECT_FALSE(a->seek(Value("6")));  // a text for a numeric tag
    EXPECT_FALSE(a->lastError().isEmpty());

    // Walked downwards, Nováková comes before Novák. Exact is off and both names begin with either
    // key, so both seeks stop on Nováková, the first match in the direction of the order.
    ASSERT_TRUE(a->setOrder("JMENO", true));
    EXPECT_TRUE(a->seek(Value("Nov")));
    EXPECT_EQ(name(a), "Nováková");
    EXPECT_TRUE(a->seek(Value("Novák")));
    EXPECT_EQ(name(a), "Nováková");

    // Once the deleted Novák is hidden, a seek by beginning passes over it to Nováková. With exact
    // on no other row matches, and the seek ends at end of file.
    ASSERT_TRUE(a->setOrder("JMENO"));
    ASSERT_TRUE(a->seek(Value("Novák")));
    ASSERT_TRUE(a->deleteRecord());
    s.settings().deletedHidden = true;
    EXPECT_TRUE(a->seek(Value("Novák")));
    EXPECT_EQ(name(a), "Nováková");
    s.settings().exact = true;
    EXPECT_FALSE(a->seek(Value("Novák")));
    EXPECT_TRUE(a->eof());

    // The key of this tag is the text str(OSC,6), so 7 is sought as five blanks and the digit.
    // Exact is still on, which means the whole key has to match.
    ASSERT_TRUE(a->setOrder("SOUHRN"));
    EXPECT_TRUE(a->seek(Value(QStringLiteral("     7"))));
    EXPECT_EQ(name(a), "Chalupa");
}

TEST_F(AreaTest, SkipWithFilterAndHiddenDeletedRowsBothWays)
{
    // OSC equals the record number in every row, so walking by record, by OSC or by its
    // right-aligned text meets the rows in the same sequence and one expected list serves all the
    // orders.
    std::vector<std::pair<int, const char*>> rows;
    for (int i = 1; i <= 20; ++i)
        rows.push_back({i, "x"});
    makePrac(rows);
    WorkArea* a = use("PRAC");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->go(6));
    ASSERT_TRUE(a->deleteRecord());
    ASSERT_TRUE(a->go(12));
    ASSERT_TRUE(a->deleteRecord());
    s.settings().deletedHidden = true;
    ASSERT_TRUE(a->setFilter("OSC % 3 = 0"));

    for (const char* order : {"", "OSC", "SOUHRN"}) {
        for (bool desc : {false, true}) {
            if (!*order && desc)
                continue;
            SCOPED_TRACE(std::string(order) + (desc ? " desc" : ""));
            ASSERT_TRUE(a->setOrder(order, desc));
            // The filter lets 3, 6, 9, 12, 15 and 18 through; 6 and 12 are deleted and hidden,
            // which leaves these four.
            std::vector<qint64> want = {3, 9, 15, 18};
            if (desc)
                std::reverse(want.begin(), want.end());
            std::vector<qint64> fwd, back;
            for (a->goTop(); !a->eof(); a->skip())
                fwd.push_back(a->recno());
            EXPECT_EQ(fwd, want);
            // End of file is numbered after all 20 rows of the table, not after the 4 visible
            // ones.
            EXPECT_EQ(a->recno(), 21);
            EXPECT_FALSE(a->skip(1)) << "at end of file";
            // A step back from end of file lands on the last visible row. The step before the
            // first one sets BOF and leaves the pointer in place, so the loop must test bof()
            // before it records, or the first row would be listed twice.
            for (a->skip(-1); !a->bof(); a->skip(-1))
                back.push_back(a->recno());
            std::reverse(back.begin(), back.end());
            EXPECT_EQ(back, want);
            EXPECT_TRUE(a->bof());
            EXPECT_EQ(a->recno(), want.front()) << "BOF stays on the first visible row";
            ASSERT_TRUE(a->goBottom());
            EXPECT_EQ(a->recno(), want.back());
            ASSERT_TRUE(a->goTop());
            ASSERT_TRUE(a->skip(2));
            EXPECT_EQ(a->recno(), want[2]);
            // Only two visible rows lie before this one. A skip that runs out of rows still
            // succeeds and shows in bof(), unlike the skip at end of file above, which fails.
            ASSERT_TRUE(a->skip(-5));
            EXPECT_TRUE(a->bof());
        }
    }

    // A predicate narrows further; go() reaches a hidden row.
    a->setFilter([](WorkArea& w) { return w.value(0)->number() > 10; });
    ASSERT_TRUE(a->setOrder(""));
    ASSERT_TRUE(a->goTop());
    // The predicate works together with the expression filter: of 3, 9, 15 and 18 only the last
    // two are above 10.
    EXPECT_EQ(a->recno(), 15);
    ASSERT_TRUE(a->go(6));
    EXPECT_EQ(a->recno(), 6);
    EXPECT_FALSE(a->isVisible());
    a->clearFilter();
    s.settings().deletedHidden = false;
    ASSERT_TRUE(a->goTop());
    EXPECT_EQ(a->recno(), 1);

    // Nothing visible: BOF and EOF at once.
    ASSERT_TRUE(a->setFilter("OSC > 100"));
    ASSERT_TRUE(a->goTop());
    EXPECT_TRUE(a->bof());
    EXPECT_TRUE(a->eof());
}

TEST_F(AreaTest, RelationKeepsTheChildOnTheMatchingRow)
{
    makePrac({{1, "Novák"}, {2, "Dvořák"}, {3, "Čech"}});
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = {{"OSC", "OSC", "", false, false}, {"KLIC", "str(OSC,6)+DRUH", "", false, false}};
        auto m = Table::create(dir.filePath("mzdy.dbf"), {{"OSC", 'N', 6, 0}, {"DRUH", 'C', 2, 0}, {"CASTKA", 'N', 10, 2}}, co);
        ASSERT_TRUE(m);
        // The rows go in as OSC 3 and then 1, so record numbers in the two tables do not match. A
        // child placed by number instead of by key would show the wrong CASTKA.
        ASSERT_TRUE(m->append({{0, num(3)}, {1, Value("ZM")}, {2, num(300)}}));
        ASSERT_TRUE(m->append({{0, num(1)}, {1, Value("ZM")}, {2, num(100)}}));
    }
    WorkArea* prac = use("PRAC", "OSC");
    UseOptions mo;
    mo.order = "OSC";
    WorkArea* mzdy = s.use(dir.filePath("MZDY"), mo);
    ASSERT_TRUE(prac && mzdy) << s.lastError().toStdString();
    // The expression is evaluated on the parent's row and its value sought in the child's current
    // order, so the two must agree in type. OSC 1, 2 and 3 lead to CASTKA 100, no row, and 300.
    ASSERT_TRUE(prac->setRelation("OSC", *mzdy));
    ASSERT_TRUE(prac->goTop());
    EXPECT_EQ(mzdy->value(u"CASTKA")->number(), Decimal(100));
    ASSERT_TRUE(prac->skip());
    EXPECT_TRUE(mzdy->eof()) << "no row for OSC 2";
    ASSERT_TRUE(prac->skip());
    EXPECT_EQ(mzdy->value(u"CASTKA")->number(), Decimal(300));
    ASSERT_TRUE(prac->skip());
    EXPECT_TRUE(prac->eof());
    EXPECT_TRUE(mzdy->eof());

    // A composite key, and the other area's fields seen through the session context.
    ASSERT_TRUE(mzdy->setOrder("KLIC"));
    ASSERT_TRUE(prac->setRelation("str(OSC,6)+'ZM'", *mzdy));
    ASSERT_TRUE(prac->go(3));
    EXPECT_EQ(mzdy->value(u"CASTKA")->number(), Decimal(300));
    ASSERT_TRUE(s.select("PRAC"));
    QString err;
    auto e = s.compile("PRIJMENI + str(MZDY.CASTKA, 8)", s.context(), &err);
    ASSERT_TRUE(e) << err.toStdString();
    // PRIJMENI keeps its full width of 20 inside the expression, and str(300, 8) puts five blanks
    // before the digits.
    EXPECT_EQ(e->evaluate(s.context())->text(), QString::fromUtf8("Čech").leftJustified(20) + "     300");

    // Without an order the child follows by record number.
    ASSERT_TRUE(mzdy->setOrder(""));
    ASSERT_TRUE(prac->setRelation("OSC", *mzdy));
    ASSERT_TRUE(prac->go(2));
    EXPECT_EQ(mzdy->recno(), 2);
    // The child has two rows, so record 3 does not exist. The child goes to end of file and the
    // parent's movement still succeeds.
    ASSERT_TRUE(prac->go(3));
    EXPECT_TRUE(mzdy->eof());

    EXPECT_TRUE(prac->hasRelation(*mzdy));
    EXPECT_TRUE(s.close("MZDY"));
    EXPECT_TRUE(prac->skip(-1)) << "the closed child is no longer followed";
}

// A filter or relation expression that fails on a row fails the movement that meets the row,
// with the expression's message; rows before it are reached as usual.
TEST_F(AreaTest, AFailingFilterOrRelationFailsTheMovement)
{
    // Only the third row has OSC 0, so each division below fails there and nowhere else; 100 / OSC
    // gives 100, 50 and 25 on the others, all above 10. By record number the failing row is met
    // third, by OSC first.
    makePrac({{1, "Novák"}, {2, "Dvořák"}, {0, "Čech"}, {4, "Hrubý"}});
    WorkArea* a = use("PRAC");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->setFilter("100 / OSC > 10"));
    ASSERT_TRUE(a->goTop()) << a->lastError().toStdString();
    EXPECT_EQ(name(a), "Novák");
    ASSERT_TRUE(a->skip()) << a->lastError().toStdString();
    EXPECT_EQ(name(a), QString::fromUtf8("Dvořák"));

    const auto expectFailed = [&](WorkArea* area, bool ok, const char* message, const char* what) {
        EXPECT_FALSE(ok) << what;
        EXPECT_TRUE(area->lastError().contains(QString::fromUtf8(message))) << what << ": " << area->lastError().toStdString();
    };
    expectFailed(a, a->skip(), "100 / OSC > 10: division by zero", "skip onto the row");
    EXPECT_TRUE(a->eof());
    // Coming from the end, row 4 passes the filter and the movement stops there, before it meets
    // the failing row.
    ASSERT_TRUE(a->goBottom()) << a->lastError().toStdString();
    EXPECT_EQ(name(a), QString::fromUtf8("Hrubý"));
    expectFailed(a, a->skip(-1), "division by zero", "skip back onto the row");
    ASSERT_TRUE(a->setOrder("OSC"));
    expectFailed(a, a->goTop(), "division by zero", "goTop in an order starting at the row");
    ASSERT_TRUE(a->setOrder(""));
    expectFailed(a, a->seek(num(0)), "no index order", "seek without an order");
    ASSERT_TRUE(a->setOrder("OSC"));
    // The key 0 itself is found. What fails is the filter, which is evaluated on the row the seek
    // has found.
    expectFailed(a, a->seek(num(0)), "100 / OSC > 10: division by zero", "seek of the row");
    ASSERT_TRUE(a->setFilter("PRIJMENI"));
    expectFailed(a, a->goTop(), "PRIJMENI: the filter gives Text, not Logical", "a filter of text");
    ASSERT_TRUE(a->setFilter(""));
    ASSERT_TRUE(a->goTop());

    // A relation whose expression fails on the parent's row fails the parent's movement.
    WorkArea* child = use("DETI", {}, true);
    ASSERT_TRUE(child);
    ASSERT_TRUE(a->setOrder(""));
    ASSERT_TRUE(a->goTop());
    ASSERT_TRUE(a->setRelation("4 / OSC", *child)) << a->lastError().toStdString();
    EXPECT_EQ(child->recno(), 4);
    ASSERT_TRUE(a->skip());
    EXPECT_EQ(child->recno(), 2);
    expectFailed(a, a->skip(), "4 / OSC: division by zero", "skip onto the row of the relation");
    // After the failure the child stands at end of file, not on the row related to the previous
    // parent.
    EXPECT_TRUE(child->eof());
    ASSERT_TRUE(a->go(1));
    expectFailed(a, a->go(3), "division by zero", "go to the row of the relation");

    // The child's own filter failing on the related row fails the parent too.
    ASSERT_TRUE(a->go(2));
    ASSERT_TRUE(child->setOrder("OSC"));
    // Row 2 passes, as 10 / 2 is 5. Row 3 is found in the child by its key 0, the child's filter
    // then divides by zero, and the parent's go() carries the child's message.
    ASSERT_TRUE(child->setFilter("10 / OSC > 1"));
    ASSERT_TRUE(a->setRelation("OSC", *child)) << a->lastError().toStdString();
    EXPECT_EQ(child->recno(), 2);
    expectFailed(a, a->go(3), "10 / OSC > 1: division by zero", "the child's filter on the related row");
}

TEST_F(AreaTest, PositionSurvivesOthersAppendsAndChanges)
{
    makePrac({{1, "Dvořák"}, {2, "Hrubý"}, {3, "Novák"}});
    WorkArea* a = use("PRAC", "JMENO");
    WorkArea* b = use("PRAC2", "", true);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->seek(Value("Hrubý")));
    ASSERT_TRUE(b->append({{0, num(4)}, {1, Value("Beneš")}}));
    ASSERT_TRUE(b->append({{0, num(5)}, {1, Value("Chalupa")}}));
    ASSERT_TRUE(b->append({{0, num(6)}, {1, Value("Zeman")}}));
    ASSERT_TRUE(b->go(3));
    ASSERT_TRUE(b->replace(u"PRIJMENI", Value("Adámek")));
    // The tag now reads Adámek, Beneš, Dvořák, Hrubý, Chalupa, Zeman, with new entries on both
    // sides of the row. The area has to go on from its row's place in the changed index; a
    // remembered place would be out of date.
    EXPECT_EQ(a->recno(), 2);
    ASSERT_TRUE(a->skip());
    EXPECT_EQ(name(a), "Chalupa");
    ASSERT_TRUE(a->skip(-2));
    EXPECT_EQ(name(a), "Dvořák");
    ASSERT_TRUE(a->skip());
    EXPECT_EQ(name(a), "Hrubý");

    // The own row's key changes: the pointer moves with the row.
    ASSERT_TRUE(a->replace(u"PRIJMENI", Value("Žák")));
    ASSERT_TRUE(a->skip(-1));
    EXPECT_EQ(name(a), "Zeman");
    // From Zeman the first step reaches Žák and the second runs off the end; six rows make end of
    // file record 7.
    ASSERT_TRUE(a->skip(2));
    EXPECT_TRUE(a->eof());
    EXPECT_EQ(a->recno(), 7);
    EXPECT_EQ(expectTagsAgree(a->table()), 3);
}

TEST_F(AreaTest, SessionsSlotsAliasesAndResultSets)
{
    makePrac({{1, "Novák"}});
    WorkArea* a = use("prac");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->slot(), 1);
    EXPECT_EQ(s.area("Prac"), a);
    EXPECT_EQ(s.current(), a);
    UseOptions twice;
    twice.alias = "PRAC2";
    // The name differs in case and extension but leads to the same file, and that is what the
    // session compares.
    EXPECT_FALSE(s.use(dir.filePath("PRAC.DBF"), twice)) << "open twice without again";
    EXPECT_FALSE(s.use(dir.filePath("nosuch")));
    WorkArea* c = s.createCursor("vyber", {{"OSC", 'N', 6, 0}, {"JMENO", 'C', 20, 0}});
    ASSERT_TRUE(c) << s.lastError().toStdString();
    EXPECT_EQ(c->slot(), 2);
    EXPECT_TRUE(c->isCursor());
    EXPECT_TRUE(c->eof() && c->bof());
    ASSERT_TRUE(c->table().createTag({"JMENO", "JMENO", "", false, false}));
    for (const char* n : {"Šťastná", "Cech", "Sýkora"})
        ASSERT_TRUE(c->append({{1, Value(QString::fromUtf8(n))}}));
    ASSERT_TRUE(c->setOrder("JMENO"));
    ASSERT_TRUE(c->goTop());
    EXPECT_EQ(c->value(1)->text().trimmed(), "Cech");
    EXPECT_TRUE(c->seek(Value("Sý")));
    // The path is taken now because the next createCursor under this alias replaces the set and
    // removes its file.
    const QString firstFile = c->table().path();

    // Created again under its alias: replaced in the same slot.
    ASSERT_TRUE(s.select(1));
    WorkArea* c2 = s.createCursor("VYBER", {{"X", 'C', 3, 0}});
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->slot(), 2);
    EXPECT_EQ(c2->fieldCount(), 1);
    EXPECT_FALSE(QFile::exists(firstFile));
    EXPECT_FALSE(s.createCursor("PRAC", {{"X", 'C', 3, 0}})) << "a table holds the alias";

    // Slots: the lowest free one is taken.
    ASSERT_TRUE(s.close(1));
    EXPECT_EQ(s.lowestFreeSlot(), 1);
    WorkArea* again = use("PRAC");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slot(), 1);

    // Other sessions are apart; releasing one closes what it holds.
    DataSession& other = sessions.create(SessionSettings::window());
    EXPECT_EQ(other.id(), 2);
    EXPECT_TRUE(other.settings().exact && other.settings().deletedHidden);
    EXPECT_EQ(other.settings().locks.attempts, 3);
    WorkArea* oc = other.createCursor("VYBER", {{"Y", 'C', 3, 0}});
    ASSERT_TRUE(oc);
    const QString otherFile = oc->table().path();
    // An alias is looked up within one session: this VYBER still has X although the other session
    // has made its own with Y.
    EXPECT_EQ(s.area("VYBER")->fieldIndex(u"X"), 0);
    EXPECT_TRUE(sessions.release(2));
    EXPECT_FALSE(QFile::exists(otherFile));
    EXPECT_FALSE(sessions.release(1));
    EXPECT_EQ(sessions.ids(), std::vector<int>{1});
}

TEST_F(AreaTest, RecordLocksAreReportedAndReleased)
{
    makePrac({{1, "Novák"}, {2, "Dvořák"}});
    s.settings().locks = LockOptions{2, 10};
    WorkArea* a = use("PRAC");
    // Both areas belong to one session, yet their locks are held apart, so b is kept out by a as
    // another user would be.
    WorkArea* b = use("PRAC2", "", true);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->go(1));
    ASSERT_TRUE(a->lockRecord());
    ASSERT_TRUE(b->go(1));
    EXPECT_FALSE(b->lockRecord());
    EXPECT_TRUE(b->lastError().contains("in use"));
    EXPECT_FALSE(b->replace(u"PRIJMENI", Value("Jiný"))) << "a write waits for the record lock";
    EXPECT_FALSE(b->lockTable());
    // Without multi-locks a second record lock gives up the first.
    ASSERT_TRUE(a->lockRecord(2));
    // Locking record 2 made a give up record 1, so b can now lock and change it.
    EXPECT_TRUE(b->lockRecord(1));
    EXPECT_TRUE(b->replace(u"PRIJMENI", Value("Jiný")));
    s.settings().multiLocks = true;
    ASSERT_TRUE(b->lockRecord(1));
    // Record 2 is still held by a. Once a lets go, b gets it and, with multi-locks on, keeps
    // record 1 as well.
    EXPECT_FALSE(b->lockRecord(2));
    ASSERT_TRUE(a->unlockAll());
    EXPECT_TRUE(b->lockRecord(2));
    EXPECT_TRUE(b->table().isRecordLocked(1));
}

}  // namespace
}  // namespace dufo
