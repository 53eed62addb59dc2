/*
 * Runs index tags through inserts, removes, seeks, walks and bulk loads, and compares the results
 * with a std::set of key and recno pairs. The set orders its pairs by key and then by recno, which
 * is the order an ascending cursor has to show; a descending cursor shows the exact reverse. Each
 * change is made to the tag and the set in step, so a full scan at any point must agree with the
 * set. Smaller tests with fixed entries cover the ends of a walk and tags that refuse repeated
 * keys.
 */
#include "platform/table/index/index_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>
#include <set>

namespace dufo {
namespace {

using Entry = std::pair<QByteArray, std::uint32_t>;
using Model = std::set<Entry>;

// Each test runs in its own fixture object and so in its own directory, which QTemporaryDir
// deletes together with the index file.
class IndexTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("t.tix");
    }
    QTemporaryDir dir_;
    QString path_;
};

// Keys from a small pool (many duplicates) of varied length, some long enough to split pages
// of 4 KB after a few entries.
QByteArray randomKey(std::mt19937& rng)
{
    // n alone decides the key, so there are just 400 different keys.
    const int n = std::uniform_int_distribution<int>(0, 399)(rng);
    // 7919 and 400 share no factor, so the 400 values of n give 400 different numbers in scattered
    // order: 1 gives "0319" and 2 gives "0238".
    QByteArray k = QByteArray::number(n * 7919 % 400).rightJustified(4, '0');
    if (n % 5 == 0)
        k += QByteArray(n % 40 * 7, char('a' + n % 26));
    // Five values of n (0, 97, 194, 291, 388) replace the whole key with one of 900 to 906 bytes,
    // so a page of 4096 bytes has room for four of them at most.
    if (n % 97 == 0)
        k = QByteArray(900 + n % 7, char('A' + n % 20));
    // The empty key is a valid key too, and sorts before all the others.
    if (n == 13)
        k.clear();
    return k;
}

// A failed ASSERT here leaves only this function; the calling test goes on.
void expectScanMatches(IndexTag& tag, const Model& model)
{
    IndexCursor up = tag.cursor(false);
    auto it = model.begin();
    for (bool on = up.first(); on; on = up.next(), ++it) {
        ASSERT_NE(it, model.end());
        ASSERT_EQ(up.key(), it->first);
        ASSERT_EQ(up.recno(), it->second);
    }
    // The check inside the loop catches a cursor that yields too many entries, this one a cursor
    // that stops too early.
    ASSERT_EQ(it, model.end());
    EXPECT_TRUE(up.isEof());
    IndexCursor down = tag.cursor(true);
    auto rit = model.rbegin();
    for (bool on = down.first(); on; on = down.next(), ++rit) {
        ASSERT_NE(rit, model.rend());
        ASSERT_EQ(down.key(), rit->first);
        ASSERT_EQ(down.recno(), rit->second);
    }
    ASSERT_EQ(rit, model.rend());
    EXPECT_EQ(tag.count(), model.size());
}

// Random inserts, removes, seeks and walks in both directions against std::set, with one
// long-lived cursor that must keep its place across the changes, and a reopen now and then.
TEST_F(IndexTree, MatchesModelUnderRandomOperations)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_, 4096));
    f.setDurable(false);
    ASSERT_TRUE(f.createTag({"T", "KEY", "", false, false}).has_value());
    // Tags are found whatever the case of the name: "t" here and "T" after a reopen.
    IndexTag tag = *f.tag(u"t");
    Model model;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(12345);
    IndexCursor live = tag.cursor(false);
    bool liveOn = false;
    std::uint32_t nextRecno = 1;

    for (int op = 0; op < 300000; ++op) {
        // Of 100 kinds, 0-44 insert, 45-79 remove, 80-91 seek with a fresh cursor, 92-98 use the
        // long-lived cursor and 99 may reopen the file. Inserts outnumber removes, so the tree
        // grows over the run.
        const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        if (kind < 45 || model.empty()) {
            const QByteArray k = randomKey(rng);
            const std::uint32_t r = nextRecno++ % 5000;  // recnos repeat across keys
            // The same key and recno can come up again while still stored; the tag then reports
            // Inserted and, like the set, keeps one entry.
            ASSERT_EQ(tag.insert(k, r), InsertResult::Inserted) << f.errorText().toStdString();
            model.insert({k, r});
        } else if (kind < 80) {
            // Picks the first entry at or after a random point, wrapping round to the start. The
            // model can't be empty here, as an empty one always takes the insert branch.
            auto it = model.lower_bound({randomKey(rng), std::uniform_int_distribution<std::uint32_t>(0, 5000)(rng)});
            if (it == model.end())
                it = model.begin();
            ASSERT_TRUE(tag.remove(it->first, it->second)) << f.errorText().toStdString();
            model.erase(it);
            if (kind == 79) {
                // Random keys are empty or start with a digit or a capital letter, so this one is
                // never stored.
                ASSERT_FALSE(tag.remove("no such key", 1));
                EXPECT_EQ(f.errorKind(), IndexError::NotFound);
            }
        } else if (kind < 92) {
            const QByteArray k = randomKey(rng);
            const bool desc = kind % 2 == 0;
            IndexCursor c = tag.cursor(desc);
            const bool on = c.seek(k);
            if (!desc) {
                // 0 is the lowest recno, so this finds the first entry whose key is k or above.
                auto it = model.lower_bound({k, 0});
                ASSERT_EQ(on, it != model.end());
                for (int s = 0; s < 5 && it != model.end(); ++s, ++it) {
                    // The first round checks where the seek itself landed; only later rounds step.
                    ASSERT_TRUE(s == 0 || c.next());
                    ASSERT_EQ(c.key(), it->first);
                    ASSERT_EQ(c.recno(), it->second);
                }
            } else {
                // With the highest recno this is the place just past the last entry with key k or
                // below; the entry before it is where a descending seek must land.
                auto it = model.upper_bound({k, 0xffffffffu});
                ASSERT_EQ(on, it != model.begin());
                for (int s = 0; s < 5 && it != model.begin(); ++s) {
                    --it;
                    ASSERT_TRUE(s == 0 || c.next());
                    ASSERT_EQ(c.key(), it->first);
                    ASSERT_EQ(c.recno(), it->second);
                }
            }
            const bool exact = c.seekExact(k);
            auto lb = model.lower_bound({k, 0});
            ASSERT_EQ(exact, lb != model.end() && lb->first == k);
            if (!exact)
                EXPECT_TRUE(c.isEof());
        } else if (kind < 99) {
            // The long-lived cursor: position it or step it, and compare with the model.
            if (!liveOn || kind == 92) {
                liveOn = live.seek(randomKey(rng));
                // Among entries with the same key, an ascending seek must stop at the one with the
                // lowest recno.
                auto it = model.lower_bound({live.key(), 0});
                if (liveOn)
                    ASSERT_EQ(*it, Entry(live.key(), live.recno()));
            } else {
                // Taken before the step, because the entry may have been removed since the cursor
                // reached it. The bounds below work either way: upper_bound gives the next entry
                // after cur and lower_bound leads to the one before it, whether or not cur is
                // still in the set.
                const Entry cur{live.key(), live.recno()};
                const bool fwd = kind % 2 == 1;
                liveOn = fwd ? live.next() : live.prev();
                if (fwd) {
                    auto it = model.upper_bound(cur);
                    ASSERT_EQ(liveOn, it != model.end());
                    if (liveOn)
                        ASSERT_EQ(Entry(live.key(), live.recno()), *it);
                } else {
                    auto it = model.lower_bound(cur);
                    ASSERT_EQ(liveOn, it != model.begin());
                    if (liveOn)
                        ASSERT_EQ(Entry(live.key(), live.recno()), *std::prev(it));
                }
            }
        } else if (op % 20 == 0) {
            ASSERT_TRUE(f.close());
            ASSERT_TRUE(f.open(path_)) << f.errorText().toStdString();
            f.setDurable(false);
            // The tag and the long-lived cursor are both taken again from the reopened file, and
            // liveOn is cleared so that the next use starts with a seek.
            tag = *f.tag(u"T");
            live = tag.cursor(false);
            liveOn = false;
            expectScanMatches(tag, model);
        }
        if (op % 50000 == 0)
            expectScanMatches(tag, model);
    }
    expectScanMatches(tag, model);
    // Empty the tag completely, then refill.
    for (const Entry& e : Model(model)) {
        // The loop walks a copy, since erasing the current entry from the set being walked would
        // invalidate its iterator.
        ASSERT_TRUE(tag.remove(e.first, e.second));
        model.erase(e);
    }
    expectScanMatches(tag, model);
    IndexCursor c = tag.cursor();
    EXPECT_FALSE(c.first());
    EXPECT_TRUE(c.atEnd());
    ASSERT_EQ(tag.insert("x", 1), InsertResult::Inserted);
    // This cursor was made while the tag was empty and still finds the entry added later.
    EXPECT_TRUE(c.first());
}

TEST_F(IndexTree, CursorEndsAndDirections)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_));
    IndexTag tag = *f.createTag({"D", "K", "", false, true});
    for (std::uint32_t r = 1; r <= 6; ++r)
        ASSERT_EQ(tag.insert(QByteArray(1, char('a' + (r - 1) / 2)), r), InsertResult::Inserted);  // a a b b c c
    // The walk is c6 c5 b4 b3 a2 a1: within one key the recnos fall as well.
    IndexCursor c = tag.cursor();  // the tag's own order: descending
    ASSERT_TRUE(c.isDescending());
    ASSERT_TRUE(c.first());
    EXPECT_EQ(c.key(), "c");
    EXPECT_EQ(c.recno(), 6u);
    EXPECT_FALSE(c.prev());
    EXPECT_TRUE(c.isBof());
    ASSERT_TRUE(c.next());  // from BOF to the first entry
    EXPECT_EQ(c.recno(), 6u);
    ASSERT_TRUE(c.seek("bb"));  // descending: the first key <= "bb"
    EXPECT_EQ(c.key(), "b");
    EXPECT_EQ(c.recno(), 4u);
    ASSERT_TRUE(c.seekExact("a"));
    EXPECT_EQ(c.recno(), 2u);
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.recno(), 1u);
    EXPECT_FALSE(c.next());
    EXPECT_TRUE(c.isEof());
    ASSERT_TRUE(c.prev());  // from EOF to the last entry
    EXPECT_EQ(c.recno(), 1u);
    EXPECT_FALSE(c.seek(""));  // every key is above the empty key
    EXPECT_TRUE(c.isEof());
    // A plain seek would stop at "b" here; an exact one accepts no other key and ends at EOF.
    EXPECT_FALSE(c.seekExact("bz"));
    EXPECT_TRUE(c.isEof());
    ASSERT_TRUE(c.seekEntry("b", 3));
    EXPECT_EQ(c.recno(), 3u);

    IndexCursor up = tag.cursor(false);
    ASSERT_TRUE(up.seek("b"));
    EXPECT_EQ(up.recno(), 3u);
    EXPECT_FALSE(up.seek("d"));
    EXPECT_TRUE(up.isEof());
    ASSERT_TRUE(up.seekEntry("b", 4));
    // Its own entry removed under it: the cursor goes on from where it was.
    ASSERT_TRUE(tag.remove("b", 4));
    ASSERT_TRUE(up.next());
    EXPECT_EQ(up.recno(), 5u);
    // Going back from c5, the cursor passes the place of the removed b4 and stops at b3.
    ASSERT_TRUE(up.prev());
    EXPECT_EQ(up.recno(), 3u);
}

TEST_F(IndexTree, UniqueTagRefusesRepeatedKeys)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_));
    IndexTag tag = *f.createTag({"U", "K", "", true, false});
    ASSERT_EQ(tag.insert("k1", 1), InsertResult::Inserted);
    ASSERT_EQ(tag.insert("k2", 2), InsertResult::Inserted);
    EXPECT_EQ(tag.insert("k1", 3), InsertResult::Duplicate);
    EXPECT_EQ(f.errorKind(), IndexError::Duplicate);
    EXPECT_EQ(tag.insert("k1", 1), InsertResult::Inserted);  // the same entry again: no change
    // A refused replace must leave the old entry in place, as the next line checks.
    EXPECT_EQ(tag.replace("k2", "k1", 2), InsertResult::Duplicate);
    EXPECT_TRUE(tag.contains("k2", 2));
    EXPECT_EQ(tag.replace("k2", "k3", 2), InsertResult::Inserted);
    // "k2" became "k3" just above, so there is no old entry to replace.
    EXPECT_EQ(tag.replace("k2", "k4", 2), InsertResult::Failed);
    EXPECT_EQ(f.errorKind(), IndexError::NotFound);
    EXPECT_EQ(tag.count(), 2u);
    ASSERT_TRUE(tag.remove("k1", 1));
    EXPECT_EQ(tag.insert("k1", 3), InsertResult::Inserted);

    // The two "a" entries are not neighbours in the input, and the load must still notice them and
    // leave the old contents alone.
    EXPECT_EQ(tag.bulkLoad({{"a", 1}, {"b", 2}, {"a", 7}}), InsertResult::Duplicate);
    EXPECT_EQ(tag.count(), 2u);  // unchanged
    EXPECT_EQ(tag.bulkLoad({{"a", 1}, {"b", 2}}), InsertResult::Inserted);
    EXPECT_EQ(tag.count(), 2u);
}

TEST_F(IndexTree, BulkLoadBuildsTheSameOrderAsInserts)
{
    IndexFile f;
    ASSERT_TRUE(f.create(path_, 4096));
    f.setDurable(false);
    IndexTag tag = *f.createTag({"B", "K", "", false, false});
    std::mt19937 rng(7);
    IndexKeyBatch batch;
    Model model;
    // Every recno is used once, so all 200000 pairs differ and the set drops none. The keys arrive
    // unsorted.
    for (std::uint32_t r = 1; r <= 200000; ++r) {
        QByteArray k = randomKey(rng);
        batch.add(k, r);
        model.insert({k, r});
    }
    ASSERT_EQ(tag.bulkLoad(batch), InsertResult::Inserted);
    expectScanMatches(tag, model);
    // Changes after a bulk load, then a reopen.
    for (std::uint32_t r = 1; r <= 200000; r += 3) {
        auto it = model.lower_bound({randomKey(rng), r});
        if (it == model.end())
            continue;
        ASSERT_TRUE(tag.remove(it->first, it->second));
        model.erase(it);
    }
    ASSERT_TRUE(f.close());
    ASSERT_TRUE(f.open(path_));
    tag = *f.tag(u"B");
    expectScanMatches(tag, model);
    // Ranges collected straight from the leaves: as the model says.
    for (int i = 0; i < 200; ++i) {
        QByteArray lo = randomKey(rng), hi = randomKey(rng);
        // The range includes both ends and is read from lo up to hi, so the random keys are put in
        // order first.
        if (hi < lo)
            std::swap(lo, hi);
        if (i % 4 == 0)
            hi = lo;  // one key
        std::vector<std::uint32_t> want, got;
        for (auto it = model.lower_bound({lo, 0}); it != model.end() && it->first <= hi; ++it)
            want.push_back(it->second);
        // Starts as true so that the check below proves collect cleared it; std::size_t(-1) is the
        // largest size and so sets no real limit.
        bool more = true;
        ASSERT_TRUE(tag.collect(lo, hi, got, std::size_t(-1), &more));
        EXPECT_FALSE(more);
        ASSERT_EQ(got, want) << lo.toStdString() << " .. " << hi.toStdString();
        // With more than three matches, a limit of 3 must cut the result short, keep the first
        // three in order and set more.
        if (want.size() > 3) {
            got.clear();
            ASSERT_TRUE(tag.collect(lo, hi, got, 3, &more));
            EXPECT_TRUE(more);
            EXPECT_EQ(got, std::vector<std::uint32_t>(want.begin(), want.begin() + 3));
        }
    }
    // Loading again replaces the contents and reuses the freed pages.
    ASSERT_EQ(tag.bulkLoad({{"only", 1}}), InsertResult::Inserted);
    EXPECT_EQ(tag.count(), 1u);
    ASSERT_TRUE(f.flush());
}

}  // namespace
}  // namespace dufo
