/*
 * Checks the mapping between grid rows and record numbers, and the helpers that pick a sort tag
 * and a grid size. The fixture builds a table and opens it in a window session; GridRows then
 * walks that area in its current order and under its filter, with a Peek scope restoring the
 * record pointer afterwards. The expected rows come from the formulas that filled the table and
 * not from the engine, so the two sides are independent. The GridSort tests need no table.
 */
#include "vq_class/grid/grid_rows.h"
#include "vq_class/grid/grid_sort.h"

#include "grid_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace dufo;

namespace {

struct RowsFixture : ::testing::Test {
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it: the sessions go while the folder of their
    // table still exists.
    DataSessions sessions;
    DataSession* session = nullptr;

    // Gives null when the table cannot be made, so callers check the result first. The area
    // belongs to the session, which sessions owns.
    WorkArea* open(int rows)
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("prac.dbf"));
        if (!gridtest::makeTable(path, rows))
            return nullptr;
        session = &sessions.create(SessionSettings::window());
        UseOptions o;
        o.alias = QStringLiteral("PRAC");
        return session->use(path, o);
    }
};

// An empty order means record order, and an empty filter means none.
struct Case {
    const char* order;
    bool descending;
    int deleteEvery;    // 0: none
    const char* filter;
};

// Every row mapped both ways against the rows worked out from the table itself.
TEST_F(RowsFixture, MapsRowsInOrderUnderFilterWithoutDeletedRows)
{
    // 300 shares no factor with 37, so the CPRI values are all different and the sorted order has
    // no ties.
    const int n = 300;
    WorkArea* a = open(n);
    ASSERT_TRUE(a);
    const Case cases[] = {{"", false, 0, ""},
                          {"CPRI", false, 5, ""},
                          {"CPRI", true, 0, "CSTR > 3"},
                          {"", false, 4, "AKTIV"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(c.order)).arg(c.descending)
                         .arg(c.deleteEvery).arg(QLatin1String(c.filter)).toStdString());
        // The area still has the order and filter of the previous case. They are cleared first,
        // and rows no longer meant to be deleted are recalled in the loop.
        a->setOrder(QString());
        a->clearFilter();
        for (int r = 1; r <= n; ++r) {
            ASSERT_TRUE(a->go(r));
            ASSERT_TRUE(c.deleteEvery && r % c.deleteEvery == 0 ? a->deleteRecord() : a->recall());
        }
        // The last row's change may still be in the row buffer, so it is written before the order
        // and filter are set.
        ASSERT_TRUE(a->write().ok());
        ASSERT_TRUE(a->setOrder(QLatin1String(c.order), c.descending));
        if (*c.filter)
            ASSERT_TRUE(a->setFilter(QLatin1String(c.filter)));
        ASSERT_TRUE(a->goTop());

        std::vector<qint64> expected;
        for (int r = 1; r <= n; ++r) {
            // With CSTR > 3, record 1 has 7 and stays, while record 2 has 14 % 11 = 3 and is
            // hidden.
            const bool hidden = (c.deleteEvery && r % c.deleteEvery == 0)
                                || (QLatin1String(c.filter) == QLatin1String("CSTR > 3") && gridtest::cstrOf(r) <= 3)
                                || (QLatin1String(c.filter) == QLatin1String("AKTIV") && r % 3 == 0);
            if (!hidden)
                expected.push_back(r);
        }
        if (*c.order)
            std::sort(expected.begin(), expected.end(), [&](qint64 x, qint64 y) {
                return c.descending ? gridtest::cpriOf(int(x), n) > gridtest::cpriOf(int(y), n)
                                    : gridtest::cpriOf(int(x), n) < gridtest::cpriOf(int(y), n);
            });

        GridRows rows(*a, 4);  // small blocks: more blocks than are cached
        const qint64 start = a->recno();
        {
            GridRows::Peek peek(*a);
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(rows.recnoAt(int(i)), expected[i]) << i;
            // One row past the last gives no record. The end has been met by now, so the count is
            // exact and no longer an upper bound.
            EXPECT_FALSE(rows.recnoAt(int(expected.size())));
            EXPECT_TRUE(rows.isExact());
            EXPECT_EQ(rows.count(), int(expected.size()));
            // rows found again whether their block is cached or not, hidden ones not at all
            for (std::size_t i : {expected.size() - 1, std::size_t(0), expected.size() / 2, std::size_t(7)})
                EXPECT_EQ(rows.rowOf(expected[i]), int(i));
            if (c.deleteEvery)
                EXPECT_FALSE(rows.rowOf(c.deleteEvery));
        }
        // Checked after the inner scope, because the pointer is put back only when peek is
        // destroyed.
        EXPECT_EQ(a->recno(), start);
    }
}

TEST_F(RowsFixture, WalksOnlyAsFarAsAsked)
{
    const int n = 3000;
    WorkArea* a = open(n);
    ASSERT_TRUE(a);
    int visits = 0;
    // This filter lets every row through and only counts the calls, which shows how many rows were
    // read.
    a->setFilter([&](WorkArea&) { ++visits; return true; });
    ASSERT_TRUE(a->setOrder(QStringLiteral("CPRI")));
    ASSERT_TRUE(a->goTop());
    GridRows rows(*a);
    GridRows::Peek peek(*a);
    // Setting the order and going to the top may have run the filter too, so counting starts
    // afresh.
    visits = 0;
    EXPECT_EQ(rows.count(), n);  // the upper bound: the end not met yet
    EXPECT_FALSE(rows.isExact());
    EXPECT_LT(visits, 400);
    visits = 0;
    EXPECT_TRUE(rows.recnoAt(1000));
    // Reaching row 1000 may cost little more than the rows up to it, and the end stays unknown.
    EXPECT_LT(visits, 1200);
    EXPECT_FALSE(rows.isExact());
}

TEST_F(RowsFixture, PeekPutsThePointerBackAndRowBufferChangesStopIt)
{
    WorkArea* a = open(20);
    ASSERT_TRUE(a);
    GridRows rows(*a);
    ASSERT_TRUE(a->go(7));
    {
        GridRows::Peek peek(*a);
        rows.recnoAt(15);
    }
    EXPECT_EQ(a->recno(), 7);
    ASSERT_TRUE(a->goBottom());
    // End of file is a position without a record, and Peek has to restore that as well.
    a->skip(1);
    ASSERT_TRUE(a->eof());
    {
        GridRows::Peek peek(*a);
        rows.rowOf(3);
    }
    EXPECT_TRUE(a->eof());

    // With row buffering, leaving a changed row writes it. A peek would therefore store a
    // half-finished edit, so it is refused until the row is clean.
    ASSERT_EQ(a->buffering(), Buffering::OptimisticRow);
    ASSERT_TRUE(a->go(4));
    EXPECT_TRUE(rows.canPeek());
    ASSERT_TRUE(a->replace(QStringLiteral("JMENO"), Value(QStringLiteral("Petr"))));
    EXPECT_FALSE(rows.canPeek());  // moving would write the row
}

TEST(GridSort, FieldOfSourceAndItsTag)
{
    // Two tags have cstr as their key once blanks and case are ignored; the first in the list,
    // CSTR, is the one found.
    const std::vector<TagDef> tags = {{QStringLiteral("STRPRI"), QStringLiteral("str(cstr,4)+prijmeni")},
                                      {QStringLiteral("CPRI"), QStringLiteral("CPRI")},
                                      {QStringLiteral("CSTR"), QStringLiteral(" cstr ")},
                                      {QStringLiteral("CSTR2"), QStringLiteral("CSTR")},
                                      {QStringLiteral("PRIJ"), QStringLiteral("PRIJMENI + JMENO")}};
    struct { const char* source; std::optional<QString> tag; } cases[] = {
        {"prac.cstr", QStringLiteral("CSTR")},
        {"cstr", QStringLiteral("CSTR")},
        {"PRAC.CPRI", QStringLiteral("CPRI")},
        {"prac.prijmeni", std::nullopt},  // only in a compound key
        {"prac.jmeno", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridSortTag(tags, gridSourceField(QString::fromUtf8(c.source))), c.tag) << c.source;
    // Blanks go and letters become capitals only outside quotes; 'a b' stays as written.
    EXPECT_EQ(gridNormalizeKey(QStringLiteral("upper( prijmeni ) + 'a b'")),
              QStringLiteral("UPPER(PRIJMENI)+'a b'"));
}

TEST(GridSort, ExtentFollowsTheContainerDownToItsLimit)
{
    // The extent is available - position - margin, but at least 34: 300 - 20 - 6 = 274, while 50 -
    // 20 - 28 = 2 is raised to 34.
    struct { int available, position, margin, extent; } cases[] = {
        {300, 20, 6, 274},
        {20 + 34 + 6, 20, 6, 34},     // exactly 34 plus the margin above the grid's top
        {20 + 34 + 6 + 1, 20, 6, 35},
        {50, 20, 28, 34},
        {10, 20, 6, 34},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridExtent(c.available, c.position, c.margin), c.extent) << c.available;
}

}  // namespace
