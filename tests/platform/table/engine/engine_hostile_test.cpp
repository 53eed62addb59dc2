// Tables under hostile conditions: an index made on a table that had none matches it from the
// start.
#include "engine_test_support.h"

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
