/*
 * Runs the functions behind the list pickers on small tables in a temporary folder, with no dialog
 * shown. Apart from the plain parsing test, the tests share a fixture that writes a table, closes
 * it and reopens it by alias in one session, so the functions get an ordinary open work area. The
 * checks then look at what a call leaves behind: the current row, the active order, the filter and
 * the list area "slmp".
 */
#include "forms/pickers/list_pickers.h"
#include "forms/pickers/new_number.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::pickers;

namespace {

// A discharged employee (cvyr) still occupies the number, while a deleted row frees it; the number
// test relies on that difference.
struct Emp {
    int ccis;
    const char* cpri;
    bool cvyr;
    bool deleted = false;
};

// Members are destroyed in reverse order, so the sessions go before the folder that holds their
// table files.
struct PickerTables : ::testing::Test {
    QTemporaryDir dir;
    DataSessions sessions;
    DataSession* s = nullptr;

    void SetUp() override { s = &sessions.create(SessionSettings::window()); }

    // May be called twice in a test: the alias is closed before the file is replaced, and the
    // caller goes on with the pointer returned last.
    WorkArea* prac(const std::vector<Emp>& rows)
    {
        const QList<FieldDef> f{{"CCIS", 'N', 10}, {"CPRI", 'C', 20}, {"CJME", 'C', 15}, {"CVYR", 'L'}};
        TableCreateOptions o;
        o.replace = true;
        // The surname tag also keys CJME, but each row gets "X" there, so the surname alone
        // decides the order.
        o.tags = {{"CCIS", "CCIS", ""}, {"CPRI", "CPRI+CJME", ""}};
        EXPECT_TRUE(s->close(QStringLiteral("PRAC")));
        auto t = Table::create(dir.filePath("prac.dbf"), f, o);
        EXPECT_TRUE(t);
        for (const Emp& e : rows) {
            // Fields are given by their position in f: 0 is CCIS, 3 is CVYR. The result is the
            // record number that setDeleted needs.
            const auto r = t->append({{0, Value(Decimal(e.ccis))}, {1, Value(QString::fromUtf8(e.cpri))},
                                      {2, Value(QStringLiteral("X"))}, {3, Value(e.cvyr)}});
            if (e.deleted)
                t->setDeleted(*r, true);
        }
        EXPECT_TRUE(t->close());
        return open("prac.dbf", "PRAC", "CCIS");
    }

    WorkArea* slm(const std::vector<int>& numbers)
    {
        const QList<FieldDef> f{{"LCIS", 'N', 3}, {"LNAZ", 'C', 30}, {"LTYP", 'C', 1}};
        TableCreateOptions o;
        o.replace = true;
        o.tags = {{"LCIS", "LCIS", ""}};
        EXPECT_TRUE(s->close(QStringLiteral("SLM")));
        auto t = Table::create(dir.filePath("slm.dbf"), f, o);
        for (int n : numbers)
            t->append({{0, Value(Decimal(n))}, {1, Value(QStringLiteral("Složka %1").arg(n))}, {2, Value(QStringLiteral("S"))}});
        EXPECT_TRUE(t->close());
        return open("slm.dbf", "SLM", "LCIS");
    }

    WorkArea* open(const char* file, const char* alias, const char* order)
    {
        EXPECT_TRUE(s->close(QString::fromLatin1(alias)));
        UseOptions u;
        u.alias = QString::fromLatin1(alias);
        u.order = QString::fromLatin1(order);
        return s->use(dir.filePath(QString::fromLatin1(file)), u);
    }

    // Dereferences the lookup's result, so the area must have a CCIS field.
    static qint64 ccis(WorkArea* a) { return a->value(u"CCIS")->number().toInt64(); }
};

}  // namespace

TEST(LcisCondition, ParsesRangesAndTreatsAnythingElseAsEverything)
{
    EXPECT_EQ(parseLcisCondition(Value(QStringLiteral("470-474, 701-899"))),
              (QList<LcisRange>{{470, 474}, {701, 899}}));
    EXPECT_EQ(parseLcisCondition(Value(QStringLiteral("601"))), (QList<LcisRange>{{601, 601}}));
    // None of these yields a list of ranges: "9-1" runs backwards, "1-2-3" has one bound too many,
    // and an expression is not a range.
    for (const Value& v : {Value(false), Value(), Value(QStringLiteral("  ")), Value(QStringLiteral("9-1")),
                           Value(QStringLiteral("LCIS<100")), Value(QStringLiteral("1-2-3"))})
        EXPECT_FALSE(parseLcisCondition(v).has_value()) << v.text().toStdString();
    // The opposite direction: a range whose ends are equal is written as one number, so {900, 900}
    // becomes "900".
    EXPECT_EQ(lcisCondition({{1, 399}, {402, 429}, {900, 900}}), QStringLiteral("1-399,402-429,900"));
}

TEST_F(PickerTables, ComponentListFollowsTheConditionAndChoosesInSlm)
{
    WorkArea* a = slm({100, 470, 500, 701, 899, 900});
    ASSERT_TRUE(a);
    a->goTop();  // SLM stands on 100
    WorkArea* l = naplnSlmp(*s, parseLcisCondition(Value(QStringLiteral("470-474,701-899"))), 701);
    ASSERT_TRUE(l);
    // 470, 701 and 899 pass; 100 and 900 lie outside both ranges and 500 falls in the gap between
    // them.
    EXPECT_EQ(l->recordCount(), 3u);
    EXPECT_EQ(l->value(u"LCIS")->number(), Decimal(701));
    // A number the condition leaves out starts on the first row.
    l = naplnSlmp(*s, parseLcisCondition(Value(QStringLiteral("470-474,701-899"))), 100);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->value(u"LCIS")->number(), Decimal(470));
    EXPECT_EQ(s->area(QStringLiteral("slmp")), l);  // the earlier list was replaced
    // No condition: every component.
    l = naplnSlmp(*s, std::nullopt, 0);
    EXPECT_EQ(l->recordCount(), 6u);
    // Choosing closes the list and moves SLM itself to the chosen number, from 100 to 899.
    ASSERT_TRUE(vyberSlozku(*s, 899));
    EXPECT_EQ(s->area(QStringLiteral("slmp")), nullptr);
    EXPECT_EQ(a->value(u"LCIS")->number(), Decimal(899));
}

TEST_F(PickerTables, NewNumberMovesPastTakenNumbersAndIgnoresDeletedOnes)
{
    // Taken numbers are 3, 7 and 8. So 7 moves past 8 to 9, and 12 can be used again because its
    // row is deleted.
    WorkArea* p = prac({{3, "Černá", false}, {7, "Adam", true}, {8, "Bílá", false}, {12, "Dvořák", false, true}});
    ASSERT_TRUE(p);
    p->setFilter(QStringLiteral("!CVYR"));
    p->goTop();
    const qint64 at = p->recno();
    struct Case {
        qint64 typed, number;
        const char* wait;
    } cases[] = {
        {5, 5, ""},
        {7, 9, "Další volné číslo je 9"},  // 7 is discharged: filtered out, still taken
        {12, 12, ""},                       // deleted: free again
        {0, 9, "Další volné číslo je 9"},   // the last in number order is 8
    };
    for (const Case& c : cases) {
        const NewNumber n = dalsi_volne_cislo(*p, c.typed);
        EXPECT_EQ(n.number, c.number) << c.typed;
        EXPECT_EQ(n.waitText, QString::fromUtf8(c.wait)) << c.typed;
    }
    // The search has to look past the filter to see number 7, yet the caller's row and filter must
    // come back unchanged.
    EXPECT_EQ(p->recno(), at);
    EXPECT_EQ(p->filterText(), QStringLiteral("!CVYR"));

    // Ordered by surname the last row is Černá (3); 4 is free.
    p->setOrder(QStringLiteral("CPRI"));
    EXPECT_EQ(dalsi_volne_cislo(*p, 0).number, 4);

    WorkArea* empty = prac({});
    // With no rows there is no last number to go on from, so 0 stays 0.
    EXPECT_EQ(dalsi_volne_cislo(*empty, 0).number, 0);
}

TEST_F(PickerTables, EmployeePickerFiltersOrdersAndRestoresTheNumberOrder)
{
    WorkArea* p = prac({{3, "Černá", false}, {7, "Adam", true}, {8, "Bílá", false}});
    ASSERT_TRUE(otevriVyberPrac(*p, true, 8));
    EXPECT_EQ(p->order(), QStringLiteral("CPRI"));
    EXPECT_EQ(ccis(p), 8);
    ASSERT_TRUE(otevriVyberPrac(*p, true, 7));  // discharged: hidden, so the first row
    EXPECT_EQ(ccis(p), 8);                      // Bílá before Černá
    vcetneVyrazenych(*p, true);
    p->goTop();
    EXPECT_EQ(ccis(p), 7);
    EXPECT_TRUE(jeVyrazen(*p));
    // The current row is the discharged Adam here, so hiding such rows again must also move off
    // him.
    vcetneVyrazenych(*p, false);
    EXPECT_FALSE(jeVyrazen(*p));
    p->skip(1);
    zavriVyberPrac(*p);
    // Closing changes the order back to numbers but keeps the row: Černá (3) stays current.
    EXPECT_EQ(p->order(), QStringLiteral("CCIS"));
    EXPECT_EQ(ccis(p), 3);
}

TEST_F(PickerTables, TwoColumnPickerStartsOnTheMatchingCode)
{
    WorkArea* p = prac({{3, "Černá", false}, {8, "Bílá", false}});
    ASSERT_TRUE(najdiPrvni(*p, QStringLiteral("CCIS"), Value(Decimal(8))));
    EXPECT_EQ(ccis(p), 8);
    // A value that is not found still succeeds and leaves the first row in number order, 3.
    ASSERT_TRUE(najdiPrvni(*p, QStringLiteral("CPRI"), Value(QStringLiteral("Nikdo"))));
    EXPECT_EQ(ccis(p), 3);
    ASSERT_TRUE(najdiPrvni(*p, QStringLiteral("CPRI"), Value(QStringLiteral("Bílá"))));
    EXPECT_EQ(ccis(p), 8);
}
