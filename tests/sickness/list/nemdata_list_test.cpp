// The sick-note list's rows and rules on a generated company in 2025/03: the copy of the items
// with their row numbers, the filter of the current items, the entry form each item opens in,
// a saved item taken back, and deleting (refused for an earlier period, asked with No first).

#include "sickness/list/nemdata_list.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "tests/employees/employees_fixture.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sickness;

namespace {

struct SickList : ::testing::Test {
    test::EmployeeCompany company;
    AppState& app = company.app;

    void SetUp() override
    {
        company.make(0, 202503);
        // rows 1 to 4: employee 5 in the previous, the current and the next period, employee 6
        // now; row 5 (employee 5) is deleted
        item(1, 5, 202502, "N00000000A", QDate(2025, 2, 20));
        item(2, 5, 202503, "N00000000A", QDate(2025, 2, 20));
        item(3, 5, 202504, "N00000000B", QDate(2025, 4, 1));
        item(4, 6, 202503, "N00000000C", QDate(2025, 3, 3));
        item(5, 5, 202503, "N00000000D", QDate(2025, 3, 10));
        auto nem = company.table("NEMDATA");
        ASSERT_TRUE(nem->setDeleted(5, true));
        ASSERT_TRUE(nem->close());
        // as in a window's data session: deleted rows hidden, rows buffered
        session().setSettings(SessionSettings::window());
        for (const char* t : {"DOD", "NEMDATA"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t)));
        company.dialogs.clear();
    }
    void item(int n, qint64 dprac, int dobd, const char* id, QDate datod)
    {
        company.append("NEMDATA", {{"ID", Value(QString::fromLatin1(id))},
                                   {"DOBD", Value(Decimal(dobd))},
                                   {"DPRAC", Value(Decimal(dprac))},
                                   {"DJMP", Value(QStringLiteral("Novák Jan %1").arg(n))},
                                   {"DSLM", Value(Decimal(641))},
                                   {"DSLN", Value(QStringLiteral("Nemoc"))},
                                   {"DATOD", Value(datod)}});
    }
    DataSession& session() { return app.vq->session(); }
    WorkArea* nemdata() { return session().area(QStringLiteral("NEMDATA")); }
    // The PRECN of the rows the list shows, in its order.
    static QList<qint64> shown(WorkArea& list)
    {
        QList<qint64> out;
        for (bool more = list.goTop(); more && !list.eof(); more = list.skip(1))
            out << list.value(kPrecn)->number().toInt64();
        list.goTop();
        return out;
    }
};

}  // namespace

TEST_F(SickList, CopyOfTheLiveItemsWithTheirRowsFilteredToTheCurrentOnes)
{
    WorkArea* all = naplnNemdatap(session(), 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(shown(*all), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_GE(all->fieldIndex(u"HOD22"), 0);  // every field of the table
    all->go(4);
    EXPECT_EQ(all->value(u"ID")->text(), QStringLiteral("N00000000C"));
    EXPECT_EQ(all->value(u"DATOD")->date(), QDate(2025, 3, 3));

    filtrujAktualni(*all, 202503, true);
    EXPECT_EQ(shown(*all), (QList<qint64>{2, 3, 4}));
    filtrujAktualni(*all, 202503, false);
    EXPECT_EQ(shown(*all), (QList<qint64>{1, 2, 3, 4}));

    // made anew for one employee
    WorkArea* his = naplnNemdatap(session(), 5);
    ASSERT_TRUE(his);
    EXPECT_EQ(shown(*his), (QList<qint64>{1, 2, 3}));
}

TEST_F(SickList, EntryFormByPeriodAndFirstDay)
{
    struct Case {
        int dobdz;
        bool mala;
        std::optional<StoredItem> item;
        EntryForm form;
    };
    const Case cases[] = {
        {202503, false, std::nullopt, EntryForm::Nem09},
        {202503, true, std::nullopt, EntryForm::Nem09},
        {200812, false, std::nullopt, EntryForm::Nem08},
        {200812, true, std::nullopt, EntryForm::Slozkanm},
        // a sickness of December 2008 carried into 2009 keeps the rules of 2008
        {202503, false, StoredItem{200901, QDate(2008, 12, 20)}, EntryForm::Nem08},
        {202503, true, StoredItem{200901, QDate(2008, 12, 20)}, EntryForm::Slozkanm},
        {202503, false, StoredItem{200801, QDate(2007, 11, 5)}, EntryForm::Slozkan},
        {202503, true, StoredItem{200701, QDate(2007, 1, 5)}, EntryForm::Slozkanm},
        {202503, false, StoredItem{200901, QDate(2009, 1, 2)}, EntryForm::Nem09},
        {200812, false, StoredItem{202502, QDate(2025, 2, 20)}, EntryForm::Nem09},
        // an item without a first day goes by its period
        {202503, false, StoredItem{202502, QDate()}, EntryForm::Nem09},
        {202503, false, StoredItem{200805, QDate()}, EntryForm::Nem08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item ? c.item->dobd : c.dobdz);
        EXPECT_EQ(entryFormFor(c.dobdz, c.mala, c.item), c.form);
    }
}

TEST_F(SickList, SavedItemTakenBackIntoItsRowOrANewOne)
{
    WorkArea* list = naplnNemdatap(session(), 5);
    ASSERT_TRUE(list);
    filtrujAktualni(*list, 202503, true);

    // the form changed row 2 and saved a new row 6 of another employee in an earlier period
    WorkArea* nem = nemdata();
    ASSERT_TRUE(nem->go(2));
    ASSERT_TRUE(nem->replace(u"DATDO", Value(QDate(2025, 3, 14))));
    ASSERT_TRUE(nem->replace(u"UKON", Value(true)));
    ASSERT_TRUE(nem->write(false));
    ASSERT_TRUE(nem->append({{nem->fieldIndex(u"DOBD"), Value(Decimal(202502))},
                             {nem->fieldIndex(u"DPRAC"), Value(Decimal(7))},
                             {nem->fieldIndex(u"DSLM"), Value(Decimal(642))},
                             {nem->fieldIndex(u"DJMP"), Value(QStringLiteral("Malá Eva"))}}));
    ASSERT_TRUE(nem->write(false));
    const qint64 added = nem->recno();
    ASSERT_EQ(added, 6);
    nem->go(1);

    EXPECT_TRUE(zrcadli(session(), *list, 2));
    EXPECT_EQ(list->value(kPrecn)->number(), Decimal(2));
    EXPECT_EQ(list->value(u"DATDO")->date(), QDate(2025, 3, 14));
    EXPECT_TRUE(list->value(u"UKON")->logical());
    EXPECT_EQ(nem->recno(), 1);  // NEMDATA stays where it stood

    EXPECT_TRUE(zrcadli(session(), *list, added));
    EXPECT_EQ(list->value(u"DJMP")->text().trimmed(), QStringLiteral("Malá Eva"));
    EXPECT_EQ(list->value(u"DSLM")->number(), Decimal(642));
    // in the employee's list, hidden by "Aktuální", shown by "Vše"
    EXPECT_EQ(shown(*list), (QList<qint64>{2, 3}));
    filtrujAktualni(*list, 202503, false);
    EXPECT_EQ(shown(*list), (QList<qint64>{1, 2, 3, 6}));

    EXPECT_FALSE(zrcadli(session(), *list, 0));
    EXPECT_FALSE(zrcadli(session(), *list, 99));
    EXPECT_EQ(shown(*list).size(), 4);
}

TEST_F(SickList, DeletingRefusedForAnEarlierPeriodAndAskedWithNoFirst)
{
    ui::ScriptedDialogs& dialogs = company.dialogs;
    WorkArea* list = naplnNemdatap(session(), 0);
    ASSERT_TRUE(list);

    // an item of the previous period
    list->go(1);
    EXPECT_FALSE(smazPolozku(app, session(), *list));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemůžete mazat neschopnosti dřívějších období !"));
    EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);
    nemdata()->go(1);
    EXPECT_FALSE(nemdata()->isDeleted().value());

    // the item of the current period: asked, No preselected; No keeps it
    dialogs.clear();
    list->go(2);
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(smazPolozku(app, session(), *list));
    ASSERT_EQ(dialogs.messages().size(), 1);
    const ui::MessageBox& asked = dialogs.messages().last().box;
    EXPECT_EQ(asked.text, QStringLiteral("Opravdu chcete odstranit položku 641  Nemoc"));
    EXPECT_EQ(asked.caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(asked.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(shown(*list).size(), 4);

    // Yes deletes that period's row only; a later period's item goes too
    for (qint64 row : {2, 3}) {
        list->go(row);
        dialogs.answerNext(ui::Answer::Yes);
        EXPECT_TRUE(smazPolozku(app, session(), *list));
    }
    EXPECT_EQ(shown(*list), (QList<qint64>{1, 4}));
    auto nem = company.table("NEMDATA");
    EXPECT_FALSE(nem->isDeleted(1).value());  // the same item in the previous period stays
    EXPECT_TRUE(nem->isDeleted(2).value());
    EXPECT_TRUE(nem->isDeleted(3).value());
    EXPECT_FALSE(nem->isDeleted(4).value());

    // nothing without a current row
    dialogs.clear();
    list->goBottom();
    list->skip(1);
    EXPECT_FALSE(smazPolozku(app, session(), *list));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
