// Tables under hostile conditions: an index made on a table that had none matches it from the
// start, a broken tree is damage.
#include "engine_test_support.h"

#include "platform/table/index/index_page.h"

#include <QFile>


namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

TEST(EngineHostile, TagCreatedOnATableWithoutIndexMatchesIt)
{
    struct Case {
        const char* name;
        bool reopen;      // closed after the create and opened again before the tag
        ShareMode share;  // how the table is open when the tag is made
    };
    const Case cases[] = {{"kept", false, ShareMode::Exclusive},
                          {"exclusive", true, ShareMode::Exclusive},
                          {"shared", true, ShareMode::Shared}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".dbf");
        {
            QString err;
            auto t = Table::create(path, {{"ID", 'N', 4, 0}}, {}, &err);
            ASSERT_TRUE(t) << err.toStdString();
            for (int i = 3; i >= 1; --i)
                ASSERT_TRUE(t->append({{0, num(i)}}));
            if (c.reopen) {
                ASSERT_TRUE(t->close());
                TableOptions o;
                o.share = c.share;
                t = Table::open(path, o, &err);
                ASSERT_TRUE(t) << err.toStdString();
            }
            ASSERT_TRUE(t->createTag({"ID", "ID", "", true, false})) << t->lastError().toStdString();
        }
        for (const bool readOnly : {true, false}) {
            SCOPED_TRACE(readOnly);
            TableOptions o;
            o.readOnly = readOnly;
            QString err;
            auto t = Table::open(path, o, &err);
            ASSERT_TRUE(t) << err.toStdString();
            EXPECT_EQ(t->rebuildCount(), 0);
            EXPECT_EQ(expectTagsAgree(*t), 1);
        }
    }
}

}  // namespace
}  // namespace dufo

namespace dufo {
namespace {

// Points every child of the first internal page of an index file at its first child, and
// reseals the page: checksums hold, the tree does not.
void collapseTree(const QString& indexPath)
{
    QFile file(indexPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int pageSize = int(indexfmt::rd32(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + 16));
    for (int no = indexfmt::kFirstTreePage; (no + 1) * pageSize <= bytes.size(); ++no) {
        auto* p = reinterpret_cast<std::uint8_t*>(bytes.data()) + no * pageSize;
        indexfmt::Node n{p};
        if (n.type() != indexfmt::kInternal)
            continue;
        for (int i = 0; i < n.count(); ++i)
            n.setEntryChild(i, n.child0());
        indexfmt::sealPage(p, pageSize, std::uint32_t(no));
        file.seek(0);
        file.write(bytes);
        return;
    }
    ADD_FAILURE() << "no internal page";
}

TEST(EngineHostile, BrokenTreeIsRebuiltWhereWritableAndAnErrorWhereNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("osoby.dbf");
    {
        TableCreateOptions co;
        co.tags = {{"ID", "ID", "", true, false}};
        QString err;
        auto t = Table::create(path, {{"ID", 'N', 6, 0}}, co, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 1; i <= 3000; ++i)
            ASSERT_TRUE(t->append({{0, num(i)}}));
    }
    collapseTree(dir.filePath("osoby.tix"));
    {
        TableOptions o;
        o.readOnly = true;
        auto t = Table::open(path, o);
        ASSERT_TRUE(t);
        auto order = t->order(u"ID", false);
        std::uint32_t steps = 0;
        bool on = order && order->first();
        while (on && steps <= 6000) {
            ++steps;
            on = order->next();
        }
        EXPECT_LT(steps, 3000u);
        EXPECT_NE(t->errorKind(), TableError::None);
    }
    // writable: the walk that meets the damage may fail; the index is then made again
    auto t = Table::open(path);
    ASSERT_TRUE(t);
    auto order = t->order(u"ID", false);
    for (bool on = order && order->first(); on; on = order->next()) {
    }
    EXPECT_EQ(expectTagsAgree(*t), 1);
    EXPECT_EQ(t->rebuildCount(), 1);
}

}  // namespace
}  // namespace dufo
