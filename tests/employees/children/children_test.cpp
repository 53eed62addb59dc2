// The card's children and spouse lists: the credit, adding and removing, the change check and
// the writes to DETI.
#include "employees/children/children.h"
#include "tests/employees/card_fixture.h"

namespace dufo::test {
namespace {

using employees::ChildrenLists;

// ChildrenLists copies the employee's DETI rows into a list of children and one for the spouse.
// Adding and removing work on these copies and on the buffered PRAC row; zmdeti then finds out
// what changed and uloz writes it to DETI. The helpers here move between those stages.
struct ChildrenTest : CardFixture {
    std::unique_ptr<ChildrenLists> lists;

    // Each call builds new lists from what DETI and PRAC hold at that moment. References and
    // cursors obtained from the previous lists end with them.
    ChildrenLists& open(int period = 202503)
    {
        lists = std::make_unique<ChildrenLists>(*s, area("PRAC"), area("DETI"), *app.vq);
        lists->setCredit({1267, 1860, 2320}, period);
        EXPECT_TRUE(lists->open(kEmployee));
        return *lists;
    }
    WorkArea& detip() { return *lists->detip(); }
    // Leaves the list on the named child. The tests depend on that position, since smaz, replace
    // and isMarked work with the current row.
    bool toChild(const QString& name)
    {
        for (bool more = detip().goTop(); more && !detip().eof(); more = detip().skip(1))
            if (detip().value(u"DJME")->text().trimmed() == name)
                return true;
        return false;
    }
    // Empties DETI for all employees, not just the one under test.
    void clearDeti()
    {
        WorkArea& d = area("DETI");
        for (bool more = d.goTop(); more && !d.eof(); more = d.skip(1))
            d.deleteRecord();
    }
    // zmdeti comes first because it sets the change flags and marks the employee's row, which is
    // then written before the lists are.
    void save()
    {
        lists->zmdeti();
        ASSERT_TRUE(area("PRAC").write().ok());
        ASSERT_TRUE(lists->uloz());
    }
};

TEST_F(ChildrenTest, OpenCopiesTheEmployeesRowsAndCorrectsTheCount)
{
    child(kEmployee, "D_A", "Anna", 1);
    child(kEmployee, "D_B", "Bedřich", 2);
    child(kEmployee + 1, "D_C", "Cizí", 1);
    child(kEmployee, "D_M", "Marie", 0, false, 0, 0, true);
    // A wrong count on purpose: open must correct it to 2, counting the children but neither the
    // spouse nor the other employee's child.
    ASSERT_TRUE(area("PRAC").replace(u"CDETI", Value(5)));
    ASSERT_TRUE(area("PRAC").replace(u"CDAN_ZV", Value(999)));
    open();
    EXPECT_EQ(detip().recordCount(), 2u);
    EXPECT_EQ(lists->manz()->recordCount(), 1u);
    EXPECT_EQ(lists->manz()->value(u"DJME")->text().trimmed(), QStringLiteral("Marie"));
    EXPECT_EQ(prac("CDETI").integer(), 2);
    EXPECT_EQ(prac("CDAN_ZV").integer(), 999);  // shown as stored until recomputed
}

// The blank row is the one that the Spouse test later types a name into.
TEST_F(ChildrenTest, NoSpouseGivesOneBlankRow)
{
    open();
    EXPECT_EQ(lists->manz()->recordCount(), 1u);
    EXPECT_EQ(detip().recordCount(), 0u);
}

TEST_F(ChildrenTest, Credit)
{
    struct Case {
        const char* what;
        int period;
        int czdan;
        bool nonresident;
        int dodo2;  // the second child's last period
        int expected;
    };
    // The first case gives 1267 for Anna and twice 1860 for Bedřich, 4987 together. In the last
    // one period 202513 lies beyond Anna's end of 202512 but not beyond 202601, so Bedřich's 3720
    // is all that remains.
    const Case cases[] = {
        {"first and second, the second ZTP/P", 202503, 0, false, 202512, 1267 + 2 * 1860},
        {"second out of range", 202503, 0, false, 202502, 1267},
        {"declaration not signed", 202503, 1, false, 202512, 0},
        {"non-resident", 202503, 0, true, 202512, 0},
        {"month 13 counts only a range past December", 202513, 0, false, 202601, 2 * 1860},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one set of tables, so the children of the previous case have to go
        // first.
        clearDeti();
        child(kEmployee, "D_A", "Anna", 1);
        child(kEmployee, "D_B", "Bedřich", 2, true, 202501, c.dodo2);
        // A child without an order brings no credit and is marked in all the cases.
        child(kEmployee, "D_C", "Cyril", 0);
        ASSERT_TRUE(area("PRAC").replace(u"CZDAN", Value(c.czdan)));
        ASSERT_TRUE(area("PRAC").replace(u"CPOM_SD", Value(c.nonresident)));
        open(c.period);
        // Needed because open leaves the stored credit as it is.
        lists->prepoc_zv();
        EXPECT_EQ(prac("CDAN_ZV").integer(), c.expected);
        ASSERT_TRUE(toChild(QStringLiteral("Bedřich")));
        // Periods compare as plain numbers, and this also works for month 13: 202513 lies between
        // 202512 and 202601.
        const bool inRange = c.czdan == 0 && !c.nonresident && c.period <= c.dodo2;
        EXPECT_EQ(detip().value(u"DCASTKA")->integer(), inRange ? 3720 : 0);
        // Bedřich's mark depends on his range alone. An unsigned declaration or a non-resident
        // sets the amount to 0 without marking him.
        EXPECT_EQ(lists->isMarked(detip()), c.period > c.dodo2);
        ASSERT_TRUE(toChild(QStringLiteral("Cyril")));
        EXPECT_TRUE(lists->isMarked(detip()));
    }
}

// A new child runs from the current period to December of that year, takes the next free order and
// is counted in PRAC at once, credit included, without a call to prepoc_zv.
TEST_F(ChildrenTest, AddingAChild)
{
    open();
    ASSERT_TRUE(lists->pridej());
    EXPECT_EQ(detip().value(u"DOOD")->integer(), 202503);
    EXPECT_EQ(detip().value(u"DODO")->integer(), 202512);
    EXPECT_EQ(detip().value(u"PORADI")->integer(), 1);
    const QString id = detip().value(u"DETI_ID")->text();
    EXPECT_EQ(id.size(), 11);
    EXPECT_TRUE(id.startsWith(QStringLiteral("D_")));
    EXPECT_EQ(prac("CDETI").integer(), 1);
    EXPECT_EQ(prac("CDAN_ZV").integer(), 1267);
    // a child without a name blocks the next one
    EXPECT_FALSE(lists->pridej());
    EXPECT_EQ(detip().recordCount(), 1u);
    ASSERT_TRUE(detip().replace(u"DJME", Value(QStringLiteral("Anna"))));
    // CZDAN 1 stands for a declaration that is not signed; a child added in that state gets order
    // 0.
    ASSERT_TRUE(area("PRAC").replace(u"CZDAN", Value(1)));
    ASSERT_TRUE(lists->pridej());
    EXPECT_EQ(detip().value(u"PORADI")->integer(), 0);
    // Two children added right after each other must still get different identifiers.
    EXPECT_NE(detip().value(u"DETI_ID")->text(), id);
    // a typed order is reset while the declaration is not signed
    ASSERT_TRUE(detip().replace(u"PORADI", Value(2)));
    lists->orderEntered();
    EXPECT_EQ(detip().value(u"PORADI")->integer(), 0);
}

TEST_F(ChildrenTest, RemovingAChild)
{
    // The last argument gives the child an order in February, a month before the current period,
    // and that is what counts as used.
    child(kEmployee, "D_USED", "Použité", 1, false, 202501, 202512, false, 1);
    child(kEmployee, "D_FREE", "Volné", 2);
    open();
    ASSERT_TRUE(toChild(QStringLiteral("Použité")));
    EXPECT_EQ(lists->smaz(), ChildrenLists::Removal::Kept);
    // Instead of being removed, the child ends in the month before the period: 202503 becomes
    // 202502.
    EXPECT_EQ(detip().value(u"DODO")->integer(), 202502);
    ASSERT_EQ(answering.messages().size(), 1u);
    EXPECT_EQ(answering.messages()[0].box.text,
              QStringLiteral("Daňové zvýhodnění na toto dítě již bylo použito v předchozích měsících."));
    ASSERT_TRUE(toChild(QStringLiteral("Volné")));
    EXPECT_EQ(lists->smaz(), ChildrenLists::Removal::Removed);
    // pridej leaves the list on the new row, so smaz removes exactly that one.
    ASSERT_TRUE(lists->pridej());
    EXPECT_EQ(lists->smaz(), ChildrenLists::Removal::Removed);
    EXPECT_EQ(prac("CDETI").integer(), 1);
    EXPECT_EQ(prac("CDAN_ZV").integer(), 0);  // the kept child ended in February

    // in January every child goes
    clearDeti();
    // POR02 is set here as well, but in January no earlier month of the year exists, so the child
    // can be removed.
    child(kEmployee, "D_USED", "Použité", 1, false, 202601, 202612, false, 1);
    open(202601);
    detip().goTop();
    EXPECT_EQ(lists->smaz(), ChildrenLists::Removal::Removed);
}

TEST_F(ChildrenTest, UnchangedListsMarkNothing)
{
    child(kEmployee, "D_A", "Anna", 1);
    child(kEmployee, "D_M", "Marie", 0, false, 0, 0, true);
    open();
    // Writes the count corrected by open, so that no change from loading is pending when zmdeti
    // runs.
    ASSERT_TRUE(area("PRAC").write().ok());
    lists->zmdeti();
    EXPECT_FALSE(lists->zm_deti);
    EXPECT_FALSE(lists->zm_manz);
}

// Covers the three kinds of change in one save, with a child of another employee that must survive
// it.
TEST_F(ChildrenTest, SavingWritesChangedAddedAndRemovedRows)
{
    child(kEmployee, "D_A", "Anna", 1);
    child(kEmployee, "D_B", "Bedřich", 2);
    child(kEmployee + 1, "D_C", "Cizí", 1);
    open();
    ASSERT_TRUE(toChild(QStringLiteral("Anna")));
    ASSERT_TRUE(detip().replace(u"DJME", Value(QStringLiteral("Anna Marie"))));
    ASSERT_TRUE(toChild(QStringLiteral("Bedřich")));
    EXPECT_EQ(lists->smaz(), ChildrenLists::Removal::Removed);
    // Bedřich's removal frees order 2, and the new child takes it together with the second child's
    // 1860.
    ASSERT_TRUE(lists->pridej());
    ASSERT_TRUE(detip().replace(u"DJME", Value(QStringLiteral("Cecílie"))));
    lists->zmdeti();
    EXPECT_TRUE(lists->zm_deti);
    EXPECT_FALSE(lists->zm_manz);
    // A change in the children alone must mark the employee's row too. Up to this point nothing
    // has reached DETI, because zmdeti compares and uloz does the writing.
    EXPECT_TRUE(area("PRAC").rowState()->anyFieldChanged());
    // not saved: DETI as it was
    EXPECT_EQ(detiOf(kEmployee, false).size(), 2u);
    ASSERT_TRUE(lists->uloz());
    const auto stored = detiOf(kEmployee, false);
    // Stops the test before the rows are indexed. Anna keeps the id D_A below, so her row was
    // changed in place and not stored as a new one.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].at(QStringLiteral("DJME")).text().trimmed(), QStringLiteral("Anna Marie"));
    EXPECT_EQ(stored[0].at(QStringLiteral("DETI_ID")).text().trimmed(), QStringLiteral("D_A"));
    EXPECT_EQ(stored[1].at(QStringLiteral("DJME")).text().trimmed(), QStringLiteral("Cecílie"));
    EXPECT_EQ(stored[1].at(QStringLiteral("PORADI")).integer(), 2);
    EXPECT_EQ(stored[1].at(QStringLiteral("DCASTKA")).integer(), 1860);
    EXPECT_EQ(detiOf(kEmployee + 1, false).size(), 1u);
}

TEST_F(ChildrenTest, UnsignedDeclarationStoresNoOrder)
{
    child(kEmployee, "D_A", "Anna", 1);
    open();
    // Set after open, when the list already holds order 1; the save must still store 0 for both
    // the order and the credit.
    ASSERT_TRUE(area("PRAC").replace(u"CZDAN", Value(1)));
    save();
    const auto stored = detiOf(kEmployee, false);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at(QStringLiteral("PORADI")).integer(), 0);
    EXPECT_EQ(stored[0].at(QStringLiteral("DCASTKA")).integer(), 0);
}

TEST_F(ChildrenTest, Spouse)
{
    // a new spouse is appended with its own identifier; the change alone marks the employee row
    open();
    // Clears pending changes, so that the change seen after zmdeti can come from the spouse alone.
    ASSERT_TRUE(area("PRAC").write().ok());
    WorkArea& m = *lists->manz();
    ASSERT_TRUE(m.replace(u"DJME", Value(QStringLiteral("Marie"))));
    lists->zmdeti();
    EXPECT_TRUE(area("PRAC").hasChanges());
    // The spouse is not counted as a child.
    EXPECT_EQ(prac("CDETI").integer(), 0);
    save();
    EXPECT_TRUE(lists->zm_manz);
    auto spouse = detiOf(kEmployee, true);
    ASSERT_EQ(spouse.size(), 1u);
    EXPECT_EQ(spouse[0].at(QStringLiteral("DJME")).text().trimmed(), QStringLiteral("Marie"));
    EXPECT_EQ(spouse[0].at(QStringLiteral("DETI_ID")).text().size(), 11);

    // clearing the name stores an empty spouse row
    open();
    ASSERT_TRUE(lists->manz()->replace(u"DJME", Value(QString())));
    save();
    spouse = detiOf(kEmployee, true);
    // Still one row: the cleared spouse stays in DETI with an empty name and does not turn into a
    // child.
    ASSERT_EQ(spouse.size(), 1u);
    EXPECT_TRUE(spouse[0].at(QStringLiteral("DJME")).text().trimmed().isEmpty());
    EXPECT_TRUE(detiOf(kEmployee, false).empty());
}

}  // namespace
}  // namespace dufo::test
