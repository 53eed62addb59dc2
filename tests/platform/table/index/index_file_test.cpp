/*
 * Creates index files in a temporary directory, then reopens, patches, cuts or shares them and
 * checks which contents or which IndexError comes back. Most tests start from makeFile(), where
 * each key is computed from its record number, so expected counts and positions follow by
 * arithmetic. Tests that change bytes read and write the whole file after the index is closed, and
 * reseal the header page where the change is meant to look valid.
 */
#include "platform/table/index/index_file.h"

#include "platform/table/index/collation.h"
#include "platform/table/index/index_page.h"
#include "platform/table/index/keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dufo {
namespace {

// GoogleTest builds a new fixture object for each test, so no test sees a file left by another.
class IndexFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp() keeps the test body from running.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("prac.tix");
    }

    // A file with two tags, 5000 entries each, flushed and closed.
    void makeFile()
    {
        IndexFile f;
        ASSERT_TRUE(f.create(path_, 4096));
        IndexTag name = *f.createTag({"prijmeni", "UPPER(PRIJMENI)", "!DELETED()", false, false});
        IndexTag id = *f.createTag({"CPRAC", "CPRAC", "", true, true});
        for (std::uint32_t r = 1; r <= 5000; ++r) {
            // Only 97 different names for 5000 records, so the tag holds many equal keys, told
            // apart by record number: records 5 and 102 both get "Novák 5".
            ASSERT_EQ(name.insert(keys::encodeText(QStringLiteral("Novák %1").arg(r % 97)), r), InsertResult::Inserted);
            // The key is ten times the record number: record 1234 has key 12340. The values
            // between, such as 7 or 12345, stay free for tests that need a missing key.
            ASSERT_EQ(id.insert(keys::encodeNumber(Decimal(int(r) * 10)), r), InsertResult::Inserted);
        }
        ASSERT_TRUE(f.setStamp(0x1122334455667788ULL));
        ASSERT_TRUE(f.close());
    }

    // ASSERT macros return without a value and so fit only void functions; this one returns the
    // bytes and uses EXPECT_TRUE.
    QByteArray readAll()
    {
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void writeAll(const QByteArray& bytes)
    {
        // The QFile destructor closes the file, so the bytes are written out by the time a test
        // opens the index.
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Changes header bytes and reseals the header page, as a writer with other values would.
    void patchHeader(int offset, const QByteArray& bytes)
    {
        QByteArray all = readAll();
        const int pageSize = static_cast<int>(indexfmt::rd32(reinterpret_cast<const std::uint8_t*>(all.constData()) + 16));
        all.replace(offset, bytes.size(), bytes);
        // The seal must come after the change, or the page would count as damaged and the header
        // copy in page 1 would stand in for it. That copy is left as it was.
        indexfmt::sealPage(reinterpret_cast<std::uint8_t*>(all.data()), pageSize, 0);
        writeAll(all);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(IndexFileTest, ReopenGivesTheSameContents)
{
    makeFile();
    IndexFile f;
    ASSERT_TRUE(f.open(path_)) << f.errorText().toStdString();
    EXPECT_EQ(f.stamp(), 0x1122334455667788ULL);
    EXPECT_EQ(f.collatorVersion(), Collation::czech().version());
    const std::vector<TagDef> defs = f.tags();
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0].name, "PRIJMENI");
    EXPECT_EQ(defs[0].keyExpr, "UPPER(PRIJMENI)");
    EXPECT_EQ(defs[0].forExpr, "!DELETED()");
    EXPECT_FALSE(defs[0].unique);
    EXPECT_TRUE(defs[1].unique);
    EXPECT_TRUE(defs[1].descending);

    IndexTag name = *f.tag(u"Prijmeni");
    EXPECT_EQ(name.count(), 5000u);
    IndexCursor c = name.cursor();
    ASSERT_TRUE(c.seekExact(keys::encodeText(u"Novák 5")));
    std::vector<std::uint32_t> recnos;
    // seekExact() already stands on the first match, so its record is taken before the first
    // next(). The key check ends the loop when the cursor runs on into the following name.
    do
        recnos.push_back(c.recno());
    while (c.next() && c.key() == keys::encodeText(u"Novák 5"));
    // The last match is 5 + 97 * 51 = 4952; one more step would pass 5000. That makes 52 records.
    ASSERT_EQ(recnos.size(), 52u);  // 5, 102, 199, ... in record order
    for (std::size_t i = 0; i < recnos.size(); ++i)
        EXPECT_EQ(recnos[i], 5 + 97 * i);

    IndexCursor byId = f.tag(u"cprac")->cursor();  // descending
    ASSERT_TRUE(byId.first());
    EXPECT_EQ(byId.recno(), 5000u);
    // Key 12345 does not exist. A descending cursor stops at the next smaller key, 12340 of record
    // 1234, where an ascending one would go to 12350.
    ASSERT_TRUE(byId.seek(keys::encodeNumber(Decimal(12345))));
    EXPECT_EQ(byId.recno(), 1234u);
    EXPECT_FALSE(f.tag(u"NONE").has_value());
    EXPECT_EQ(f.errorKind(), IndexError::BadTag);
}

TEST_F(IndexFileTest, TagNamesAndDirectory)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_, 4096));
    EXPECT_TRUE(f.createTag({"A_1", "X", "", false, false}).has_value());
    // In turn: empty, a leading digit, eleven characters, a hyphen, and a letter outside ASCII.
    for (const char* bad : {"", "1ABC", "ABCDEFGHIJK", "A-B", "ČECH"}) {
        EXPECT_FALSE(f.createTag({QString::fromUtf8(bad), "X", "", false, false}).has_value()) << bad;
        EXPECT_EQ(f.errorKind(), IndexError::BadTag);
    }
    EXPECT_FALSE(f.createTag({"a_1", "Y", "", false, false}).has_value());  // names ignore case
    // The directory lives in the header page: long expressions fill it.
    int made = 1;
    // The loop ends at the first refused tag, and made is then the number of that tag. The check
    // for 8 below therefore asks for at least seven long tags beside A_1.
    while (f.createTag({QStringLiteral("T%1").arg(made), QString(400, u'X'), "", false, false}))
        ++made;
    EXPECT_EQ(f.errorKind(), IndexError::BadTag);
    EXPECT_GE(made, 8);
    // Dropping T1 frees its name and its room in the directory, so the same name with a short
    // expression fits again.
    EXPECT_TRUE(f.dropTag(u"t1"));
    EXPECT_FALSE(f.tag(u"T1").has_value());
    EXPECT_TRUE(f.createTag({"T1", "X", "", false, false}).has_value());
}

TEST_F(IndexFileTest, DroppedPagesAreReused)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_, 4096));
    f.setDurable(false);
    qint64 size = 0;
    for (int round = 0; round < 5; ++round) {
        IndexTag t = *f.createTag({"T", "X", "", false, false});
        // 7919 and 20000 have no common factor, so each key from 0 to 19999 comes up exactly once,
        // in scattered order.
        for (std::uint32_t r = 1; r <= 20000; ++r)
            ASSERT_EQ(t.insert(QByteArray::number(r * 7919 % 20000), r), InsertResult::Inserted);
        ASSERT_TRUE(f.flush());
        if (round == 0)
            size = QFileInfo(path_).size();
        // The first round sets the measure. Later rounds build the same tree again and may add two
        // pages at most, which holds only if the pages of the dropped tag are used again.
        EXPECT_LE(QFileInfo(path_).size(), size + 2 * 4096) << round;
        ASSERT_TRUE(f.dropTag(u"T"));
    }
    ASSERT_TRUE(f.dropAll());
    ASSERT_TRUE(f.flush());
    EXPECT_EQ(QFileInfo(path_).size(), 2 * 4096);  // the header and its copy
}

TEST_F(IndexFileTest, DamageIsReportedNotTrusted)
{
    makeFile();
    const QByteArray good = readAll();

    // A damaged tree page: open reads only the header, access reports the damage.
    QByteArray bad = good;
    // Flips one bit in page 3, behind the header in page 0 and its copy in page 1.
    bad[4096 * 3 + 1000] = char(bad[4096 * 3 + 1000] ^ 0x40);
    writeAll(bad);
    {
        IndexFile f;
        ASSERT_TRUE(f.open(path_));
        bool failed = false;
        for (const TagDef& def : f.tags()) {
            IndexCursor c = f.tag(def.name)->cursor();
            // The walk is there only to read the pages. A bad page ends it just as the last entry
            // does, so errorKind() has to be asked afterwards.
            for (bool on = c.first(); on; on = c.next()) {
            }
            failed = failed || f.errorKind() == IndexError::Corrupt;
        }
        EXPECT_TRUE(failed);
        EXPECT_FALSE(f.tag(u"CPRAC").has_value());  // refused until rebuilt
        EXPECT_EQ(f.errorKind(), IndexError::Corrupt);
        ASSERT_TRUE(f.dropAll());  // the rebuild path
        EXPECT_TRUE(f.createTag({"CPRAC", "CPRAC", "", true, false}).has_value());
    }

    // A header write cut off half-way: the copy of the header stands in.
    bad = good;
    // Clears the second half of page 0 only; page 1 stays whole.
    std::memset(bad.data() + 2048, 0, 2048);
    writeAll(bad);
    {
        IndexFile f;
        ASSERT_TRUE(f.open(path_)) << f.errorText().toStdString();
        EXPECT_EQ(f.tag(u"CPRAC")->count(), 5000u);
        EXPECT_EQ(f.stamp(), 0x1122334455667788ULL);
    }

    // Both damaged: not opened, definitions unknown.
    bad = good;
    // One flipped bit in page 0 and one in page 1 leave no valid header to read the tag list from.
    bad[200] = char(bad[200] ^ 1);
    bad[4096 + 200] = char(bad[4096 + 200] ^ 1);
    writeAll(bad);
    {
        IndexFile f;
        EXPECT_FALSE(f.open(path_));
        EXPECT_EQ(f.errorKind(), IndexError::Corrupt);
        EXPECT_FALSE(f.definitionsAvailable());
    }

    // Truncated: the definitions are still there for the rebuild.
    writeAll(good.left(4096 * 3));
    {
        // Three whole pages remain, the header among them. Unlike the flipped bit in a tree page,
        // the missing length is noticed by open() itself.
        IndexFile f;
        EXPECT_FALSE(f.open(path_));
        EXPECT_EQ(f.errorKind(), IndexError::Corrupt);
        ASSERT_TRUE(f.definitionsAvailable());
        EXPECT_EQ(f.tags().size(), 2u);
    }

    // Not an index at all.
    for (const QByteArray& junk : {QByteArray(), QByteArray("DBF\x03"), QByteArray(10000, 'x')}) {
        // An empty file, one of four bytes and one longer than two pages must all give NotIndex,
        // not Corrupt.
        writeAll(junk);
        IndexFile f;
        EXPECT_FALSE(f.open(path_));
        EXPECT_EQ(f.errorKind(), IndexError::NotIndex);
    }
}

TEST_F(IndexFileTest, OtherCollatorVersionAsksForRebuild)
{
    makeFile();
    // Another ICU build: the stored collator version is compared with this build's.
    patchHeader(56, QByteArray("\x01\x02\x03\x04", 4));
    // Bytes 56 to 59 hold the collator version that decides about the rebuild. Those at 72 name
    // the ICU build, and a change there alone does not matter, as the end of this test shows.
    patchHeader(72, QByteArray("\x09\x09\x09\x09", 4));
    IndexFile f;
    EXPECT_FALSE(f.open(path_));
    EXPECT_EQ(f.errorKind(), IndexError::Collation);
    EXPECT_TRUE(f.errorText().contains("1.2.3.4")) << f.errorText().toStdString();
    ASSERT_TRUE(f.definitionsAvailable());
    EXPECT_FALSE(f.tag(u"CPRAC").has_value());
    // The definitions are copied before dropAll() removes the tags; the rebuild has no other
    // source for them.
    const std::vector<TagDef> defs = f.tags();
    ASSERT_TRUE(f.dropAll());
    for (const TagDef& d : defs)
        ASSERT_TRUE(f.createTag(d).has_value());
    ASSERT_TRUE(f.close());
    // Opening works now because the rebuilt file carries this build's collator version.
    ASSERT_TRUE(f.open(path_));
    EXPECT_EQ(f.collatorVersion(), Collation::czech().version());
    EXPECT_EQ(f.tags().size(), 2u);
    ASSERT_TRUE(f.close());

    // Another ICU build with the same collator version: the index is good.
    patchHeader(72, QByteArray("\x09\x09\x09\x09", 4));
    ASSERT_TRUE(f.open(path_)) << f.errorText().toStdString();
}

TEST_F(IndexFileTest, OpeningAndSeekingNumbersLeavesTheCollatorClosed)
{
    makeFile();
    // The start values would fail the checks after join() if the thread never set them. Asking
    // czech().isOpen() does not open the collator itself.
    bool opened = false, collator = true;
    std::uint32_t recno = 0;
    std::thread([&] {  // a thread of its own has its own collator, not yet opened
        IndexFile f;
        opened = f.open(path_);
        IndexCursor c = f.tag(u"CPRAC")->cursor(false);
        if (c.seekExact(keys::encodeNumber(Decimal(50))))
            recno = c.recno();
        collator = Collation::czech().isOpen();
    }).join();
    EXPECT_TRUE(opened);
    EXPECT_EQ(recno, 5u);
    EXPECT_FALSE(collator);
}

TEST_F(IndexFileTest, KeyFormatIsKeptAndFirstFormatFilesOpen)
{
    makeFile();
    {
        IndexFile f;
        ASSERT_TRUE(f.open(path_));
        EXPECT_EQ(f.keyFormat(), 0u);
        ASSERT_TRUE(f.setKeyFormat(7));
        ASSERT_TRUE(f.close());
        ASSERT_TRUE(f.open(path_));
        EXPECT_EQ(f.keyFormat(), 7u);
    }
    // The same file in the first format: the tag directory at 68, no key format.
    QByteArray all = readAll();
    // p points into the buffer of all and is last used before all.replace() changes that buffer.
    const auto* p = reinterpret_cast<const std::uint8_t*>(all.constData());
    const int pageSize = static_cast<int>(indexfmt::rd32(p + 16));
    const int dirBytes = static_cast<int>(indexfmt::rd32(p + 64));
    QByteArray header = all.left(pageSize);
    // The directory moves from 96 down to 68, and zeros fill the rest so that the page keeps its
    // size: with 4096 bytes, 4028 are replaced by dirBytes of directory and 4028 - dirBytes zeros.
    header.replace(68, pageSize - 68, all.mid(96, dirBytes) + QByteArray(pageSize - 68 - dirBytes, '\0'));
    // Offset 12 holds the format number. It is set before the sealing, since the checksum has to
    // cover it.
    indexfmt::wr32(reinterpret_cast<std::uint8_t*>(header.data()) + 12, 1);
    indexfmt::sealPage(reinterpret_cast<std::uint8_t*>(header.data()), pageSize, 0);
    all.replace(0, pageSize, header);
    writeAll(all);
    IndexFile f;
    ASSERT_TRUE(f.open(path_)) << f.errorText().toStdString();
    // The 7 stored above is gone, as this format has no field for it, and 0 is reported instead.
    EXPECT_EQ(f.keyFormat(), 0u);
    ASSERT_EQ(f.tags().size(), 2u);
    EXPECT_EQ(f.tags()[0].keyExpr, QStringLiteral("UPPER(PRIJMENI)"));
    IndexCursor c = f.tag(u"CPRAC")->cursor(false);
    ASSERT_TRUE(c.seekExact(keys::encodeNumber(Decimal(12340))));
    EXPECT_EQ(c.recno(), 1234u);
}

TEST_F(IndexFileTest, UnfinishedWriteIsDetected)
{
    makeFile();
    IndexFile w;
    ASSERT_TRUE(w.open(path_));
    // Marks the file as being written on disk at once, before any flush; the copy made below
    // depends on that.
    ASSERT_TRUE(w.beginWrite());
    // 7 is not a multiple of ten, so the unique tag takes it as a new key and the count becomes
    // 5001.
    ASSERT_EQ(w.tag(u"CPRAC")->insert(keys::encodeNumber(Decimal(7)), 5001), InsertResult::Inserted);
    // What a crash at this point leaves on disk:
    const QString crashed = dir_.filePath("crashed.tix");
    ASSERT_TRUE(QFile::copy(path_, crashed));
    IndexFile r;
    EXPECT_FALSE(r.open(crashed));
    EXPECT_EQ(r.errorKind(), IndexError::Dirty);
    EXPECT_TRUE(r.definitionsAvailable());
    // Opened while the writer is still at work: Dirty too, until the writer is done; then
    // (under the table lock) refresh() makes the opening usable.
    IndexFile live;
    EXPECT_FALSE(live.open(path_));
    EXPECT_EQ(live.errorKind(), IndexError::Dirty);
    // The failed open() keeps hold of the file, so refresh() can be tried again on the same
    // object. It succeeds only after the writer's flush().
    EXPECT_FALSE(live.refresh());
    ASSERT_TRUE(w.flush());
    ASSERT_TRUE(live.refresh()) << live.errorText().toStdString();
    EXPECT_EQ(live.tag(u"CPRAC")->count(), 5001u);
    IndexFile again;
    ASSERT_TRUE(again.open(path_));
    EXPECT_EQ(again.tag(u"CPRAC")->count(), 5001u);
}

TEST_F(IndexFileTest, RefreshSeesAnotherWritersChanges)
{
    makeFile();
    IndexFile a, b;  // two processes on one file
    ASSERT_TRUE(a.open(path_));
    ASSERT_TRUE(b.open(path_));
    IndexCursor cb = b.tag(u"PRIJMENI")->cursor();
    ASSERT_TRUE(cb.seekExact(keys::encodeText(u"Novák 5")));
    ASSERT_EQ(cb.recno(), 5u);

    IndexTag ta = *a.tag(u"PRIJMENI");
    ASSERT_TRUE(a.beginWrite());
    ASSERT_EQ(ta.insert(keys::encodeText(u"Novák 5"), 6000), InsertResult::Inserted);  // after all others
    ASSERT_TRUE(ta.remove(keys::encodeText(u"Novák 5"), 102));
    ASSERT_TRUE(a.flush());
    const std::uint64_t before = b.changeCounter();
    // The cursor was placed before the change. After the refresh it goes on from record 5 in the
    // new contents, where 102 is missing and 199 follows.
    ASSERT_TRUE(b.refresh());
    EXPECT_NE(b.changeCounter(), before);
    ASSERT_TRUE(cb.next());  // 102 is gone
    EXPECT_EQ(cb.recno(), 199u);
    ASSERT_TRUE(cb.seekExact(keys::encodeText(u"Novák 50")));  // the next key in text order
    // One step back from the first "Novák 50" is the last "Novák 5". Equal keys are ordered by
    // record number, so that is the added record 6000.
    ASSERT_TRUE(cb.prev());
    EXPECT_EQ(cb.recno(), 6000u);
    // One entry added and one removed leave the count at 5000.
    EXPECT_EQ(b.tag(u"PRIJMENI")->count(), 5000u);
    ASSERT_TRUE(b.refresh());  // nothing new: keeps its cache

    // A writer that died inside its write sequence.
    ASSERT_TRUE(a.beginWrite());
    EXPECT_FALSE(b.refresh());
    EXPECT_EQ(b.errorKind(), IndexError::Dirty);
    EXPECT_FALSE(cb.first());
}

TEST_F(IndexFileTest, HandlesOutlivingTheirFileFailCleanly)
{
    makeFile();
    // Declared outside the block so that both handles outlive the file they came from.
    std::optional<IndexTag> tag;
    IndexCursor c;
    {
        IndexFile f;
        ASSERT_TRUE(f.open(path_));
        tag = f.tag(u"CPRAC");
        c = tag->cursor();
        ASSERT_TRUE(c.first());
        // The cursor was taken from f but must still move on after the move, so handles may not
        // depend on the address of the IndexFile object.
        IndexFile other = std::move(f);  // handles follow the moved file
        EXPECT_TRUE(c.next());
        EXPECT_FALSE(f.isOpen());
        other = IndexFile();  // closes it
    }
    EXPECT_FALSE(tag->isValid());
    EXPECT_EQ(tag->insert("x", 1), InsertResult::Failed);
    // With the file closed, a cursor that stood on an entry reports the end instead of reading on.
    EXPECT_FALSE(c.next());
    EXPECT_TRUE(c.isEof());
}

TEST_F(IndexFileTest, ReadOnlyOpenRefusesWrites)
{
    makeFile();
    IndexFile f;
    ASSERT_TRUE(f.open(path_, true));
    IndexTag t = *f.tag(u"CPRAC");
    EXPECT_EQ(t.insert("x", 1), InsertResult::Failed);
    EXPECT_EQ(f.errorKind(), IndexError::ReadOnly);
    // Dropping is refused like inserting, and reading still works after both refusals: the count
    // below is unchanged.
    EXPECT_FALSE(f.dropAll());
    EXPECT_EQ(t.count(), 5000u);
}

}  // namespace
}  // namespace dufo
