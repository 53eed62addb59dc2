// The two walks over a work area's rows: in its order through its filter, and by record number
// past both; each leaves the area where it was.
#include "employees/rows/rows.h"

#include "platform/table/engine/table.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::employees {
namespace {

class RowsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* a = nullptr;

    // Record numbers 1..4 hold OSC 3, 1, 2, 4; the row of OSC 4 is deleted. The area is ordered
    // by OSC, hides OSC 2 by its filter and stands on OSC 1.
    void SetUp() override
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = {{"OSC", "OSC", "", false, false}};
        QString err;
        auto t = Table::create(dir.filePath("prac.dbf"), {{"OSC", 'N', 6, 0}}, co, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int osc : {3, 1, 2, 4})
            ASSERT_TRUE(t->append({{0, Value(Decimal(osc))}}));
        ASSERT_TRUE(t->setDeleted(4, true));
        t.reset();
        UseOptions o;
        o.alias = QStringLiteral("PRAC");
        o.order = QStringLiteral("OSC");
        a = s.use(dir.filePath("prac"), o);
        ASSERT_TRUE(a) << s.lastError().toStdString();
        a->setFilter([](WorkArea& r) { return fieldOf(r, u"OSC").integer() != 2; });
        ASSERT_TRUE(a->go(2));
    }

    template <class Walk>
    std::vector<qint64> visited(Walk&& walk)
    {
        std::vector<qint64> out;
        walk([&] {
            out.push_back(fieldOf(*a, u"OSC").integer());
            return true;
        });
        EXPECT_EQ(a->recno(), 2);
        EXPECT_EQ(a->order(), QStringLiteral("OSC"));
        return out;
    }
};

TEST_F(RowsTest, OrderedWalkKeepsTheFilterStoredWalkPassesIt)
{
    EXPECT_EQ(visited([&](auto f) { eachRow(*a, f); }), (std::vector<qint64>{1, 3}));
    EXPECT_EQ(visited([&](auto f) { eachRow(*a, f, true); }), (std::vector<qint64>{3, 1}));
    EXPECT_EQ(visited([&](auto f) { eachStoredRow(*a, f); }), (std::vector<qint64>{3, 1, 2}));
}

TEST_F(RowsTest, StoredWalkStopsWhenTheVisitSaysSo)
{
    std::vector<qint64> seen;
    eachStoredRow(*a, [&] {
        seen.push_back(fieldOf(*a, u"OSC").integer());
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<qint64>{3, 1}));
    EXPECT_EQ(a->recno(), 2);
}

}  // namespace
}  // namespace dufo::employees
