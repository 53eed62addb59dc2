// Index files whose pages carry valid checksums but whose trees are broken: walks and seeks
// report the damage instead of returning entries twice or out of order.
#include "platform/table/index/index_file.h"

#include "platform/table/index/index_page.h"
#include "platform/table/index/keys.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QTemporaryDir>

namespace dufo {
namespace {

using indexfmt::Node;

constexpr int kPage = 4096;
constexpr std::uint32_t kRows = 3000;

QByteArray keyOf(std::uint32_t r) { return keys::encodeNumber(Decimal(int(r))); }

// A unique tag of kRows entries under a root of one internal level; the file's bytes.
QByteArray makeFile(const QString& path)
{
    IndexFile f;
    EXPECT_TRUE(f.create(path, kPage));
    IndexTag tag = *f.createTag({"ID", "ID", "", true, false});
    for (std::uint32_t r = 1; r <= kRows; ++r)
        EXPECT_EQ(tag.insert(keyOf(r), r), InsertResult::Inserted);
    EXPECT_TRUE(f.close());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Calls change on the first tree page of the type (and, for leaves, not the first leaf), then
// reseals it.
void patchPage(QByteArray& bytes, std::uint8_t type, const std::function<void(Node)>& change)
{
    int leaves = 0;
    for (int no = indexfmt::kFirstTreePage; (no + 1) * kPage <= bytes.size(); ++no) {
        auto* p = reinterpret_cast<std::uint8_t*>(bytes.data()) + no * kPage;
        const Node n{p};
        if (n.type() != type || (type == indexfmt::kLeaf && leaves++ == 0))
            continue;
        change(n);
        indexfmt::sealPage(p, kPage, std::uint32_t(no));
        return;
    }
    ADD_FAILURE() << "no page of type " << int(type);
}

void swapSlots(Node n, int a, int b)
{
    std::uint8_t* sa = n.p + indexfmt::kPageHeader + indexfmt::kSlotSize * a;
    std::uint8_t* sb = n.p + indexfmt::kPageHeader + indexfmt::kSlotSize * b;
    for (int i = 0; i < indexfmt::kSlotSize; ++i)
        std::swap(sa[i], sb[i]);
}

void setChild(Node n, int c, std::uint32_t page)
{
    if (c == 0)
        n.setChild0(page);
    else
        n.setEntryChild(c - 1, page);
}

TEST(IndexHostile, BrokenTreesAreDamageNotEntries)
{
    struct Case {
        const char* name;
        std::uint8_t type;
        std::function<void(Node)> change;
    };
    const Case cases[] = {
        {"every child is one leaf", indexfmt::kInternal,
         [](Node n) {
             for (int c = 1; c <= n.count(); ++c)
                 setChild(n, c, n.child0());
         }},
        {"two children swapped", indexfmt::kInternal,
         [](Node n) {
             const std::uint32_t one = n.child(1);
             setChild(n, 1, n.child(2));
             setChild(n, 2, one);
         }},
        {"two keys swapped", indexfmt::kLeaf, [](Node n) { swapSlots(n, 5, 6); }},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("t.tix");
    const QByteArray good = makeFile(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bad = good;
        patchPage(bad, c.type, c.change);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bad);
        }
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(descending);
            IndexFile f;
            ASSERT_TRUE(f.open(path, true)) << f.errorText().toStdString();
            IndexCursor cur = f.tag(u"ID")->cursor(descending);
            std::uint32_t steps = 0;
            for (bool on = cur.first(); on && steps <= 2 * kRows; on = cur.next())
                ++steps;
            EXPECT_LT(steps, kRows);
            EXPECT_EQ(f.errorKind(), IndexError::Corrupt);
        }
        // A seek for every key either finds its row or reports the damage.
        IndexFile f;
        ASSERT_TRUE(f.open(path, true));
        bool damaged = false;
        for (std::uint32_t r = 1; r <= kRows && !damaged; ++r) {
            std::optional<IndexTag> tag = f.tag(u"ID");
            if (!tag) {
                damaged = true;
                break;
            }
            IndexCursor cur = tag->cursor();
            if (!cur.seekExact(keyOf(r)))
                damaged = f.errorKind() == IndexError::Corrupt;
            else
                EXPECT_EQ(cur.recno(), r);
        }
        EXPECT_TRUE(damaged);
    }
}

}  // namespace
}  // namespace dufo
