// Tables with tags under several processes: concurrent appends and counted updates, and writers
// killed at random moments; afterwards every tag agrees with the rows.
#include "engine_test_support.h"
#include "platform/table/process_support.h"

#include <QFile>

#include <csignal>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

using proctest::forkChild;
using proctest::waitChild;

// The enumerators serve as field indexes, so their order has to match the list in fields().
enum { PROC, SEQ, CNT, JMENO, NOTE };

QList<FieldDef> fields()
{
    return {{"PROC", 'N', 3, 0}, {"SEQ", 'N', 6, 0}, {"CNT", 'N', 10, 0}, {"JMENO", 'C', 12, 0}, {"NOTE", 'M', 0, 0}};
}

std::vector<TagDef> tags()
{
    // KLIC puts both numbers at fixed width, so byte order is the order by process, then row:
    // process 3, row 12 gives "  3    12". Its first flag makes the key unique, so a repeated pair
    // is refused. The filter on JMENO means that marking a row deleted also has to change that
    // tag.
    return {{"KLIC", "str(PROC,3)+str(SEQ,6)", "", true, false},
            {"CNT", "CNT", "", false, false},
            {"JMENO", "JMENO", "!deleted()", false, false}};
}

constexpr int kProcs = 8;
constexpr int kRows = 150;
// Counted per process, not per counter: 8 processes with 40 increments each must add up to 320
// over the counter rows.
constexpr int kIncrements = 40;
constexpr int kCounters = 4;

class EngineProcessTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("many.dbf"); }

    void create(int counterRows)
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = tags();
        QString err;
        auto t = Table::create(path(), fields(), co, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // These are the first rows of the table, so counter i is record i, and the writers can
        // lock it by that number. PROC 0 keeps them apart from the writers, which start at 1.
        for (int i = 1; i <= counterRows; ++i)
            ASSERT_TRUE(t->append({{PROC, num(0)}, {SEQ, num(i)}, {CNT, num(0)}, {JMENO, Value("čítač")}}));
    }
};

TEST_F(EngineProcessTest, EightProcessesAppendAndUpdateAndTheTagsAgree)
{
    create(kCounters);
    const QString p = path();
    std::vector<pid_t> kids;
    for (int w = 1; w <= kProcs; ++w) {
        // Each step that can fail has its own exit code, so the value from waitChild tells where a
        // writer stopped.
        kids.push_back(forkChild([p, w] {
            TableOptions o;
            o.locks = LockOptions{2000, 2};
            auto t = Table::open(p, o);
            if (!t)
                return 2;
            std::mt19937 rng(w);
            const char* names[] = {"Novák", "Čech", "Cech", "Chalupa", "Hrubý", "Žák"};
            // The first 40 rounds both append and count, so counter updates compete with appends;
            // the remaining 110 only append.
            for (int i = 1; i <= std::max(kRows, kIncrements); ++i) {
                if (i <= kRows) {
                    auto r = t->append({{PROC, num(w)}, {SEQ, num(i)}, {CNT, num(int(rng() % 1000))},
                                        {JMENO, Value(QString::fromUtf8(names[rng() % 6]))},
                                        {NOTE, Value(QStringLiteral("proc %1 row %2").arg(w).arg(i))}});
                    if (!r)
                        return 3;
                    // A replace of another key of the own row, and now and then a deletion.
                    if (!t->replace(*r, {{JMENO, Value(QString::fromUtf8(names[rng() % 6]))}}))
                        return 4;
                    // With 150 rows this happens for i = 7, 14 ... 147, which is 21 deletions per
                    // process.
                    if (i % 7 == 0 && !t->setDeleted(*r, true))
                        return 5;
                }
                if (i <= kIncrements) {
                    const std::uint32_t c = 1 + rng() % kCounters;
                    // The lock has to cover both the read and the write. If two processes read 5
                    // before either wrote, both would store 6 and one increment would be lost.
                    if (!t->lockRecord(c, LockOptions{2000, 2}))
                        return 6;
                    auto v = t->value(c, CNT);
                    if (!v || !t->replace(c, {{CNT, Value(v->number() + 1)}}))
                        return 7;
                    t->unlockRecord(c);
                }
            }
            return t->close() ? 0 : 8;
        }));
    }
    // A reader walks a tag until the writers are done: keys ascend and every entry names its
    // row's key (a row's KLIC never changes here).
    const QString busy = dir.filePath("busy");
    {
        QFile f(busy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The reader is a separate process and shares no memory with the parent, so the existence of
    // the busy file is its signal to go on. The file is created before the fork; otherwise the
    // reader could stop after five passes.
    const pid_t reader = forkChild([p, busy] {
        auto t = Table::open(p);
        if (!t)
            return 2;
        for (int pass = 0; pass < 5 || QFile::exists(busy); ++pass) {
            auto o = t->order(u"KLIC");
            if (!o)
                return 3;
            QByteArray prev, rec;
            for (bool on = o->first(); on; on = o->next()) {
                // Equal neighbours pass this check; only a key lower than the one before it fails.
                if (o->key() < prev)
                    return 4;
                prev = o->key();
                if (!t->readRecord(o->recno(), rec))
                    return 5;
                if (t->keyOf(u"KLIC", o->recno(), rec) != o->key())
                    return 6;
            }
            // The loop above ends on any false from first() or next(), so the error kind is
            // checked before the pass counts as complete.
            if (t->errorKind() != TableError::None)
                return 7;
        }
        return 0;
    });
    // All writers are collected before the busy file is removed, and the reader only after that:
    // waiting for it earlier would never end.
    for (pid_t k : kids)
        EXPECT_EQ(waitChild(k), 0);
    QFile::remove(busy);
    EXPECT_EQ(waitChild(reader), 0);

    auto t = Table::open(p);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rebuildCount(), 0) << "the index stayed in step";
    EXPECT_EQ(t->recordCount(), std::uint32_t(kCounters + kProcs * kRows));
    Decimal total;
    std::set<std::pair<int, int>> seen;
    int deleted = 0;
    // The callback also gets deleted rows, which is why all 1200 pairs can be seen while 8 * 21 =
    // 168 of them are counted as deleted.
    t->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
        const int proc = t->value(rec, PROC)->number().toInt();
        const int seq = t->value(rec, SEQ)->number().toInt();
        if (proc == 0)
            total += t->value(rec, CNT)->number();
        else
            EXPECT_TRUE(seen.insert({proc, seq}).second) << "row " << proc << "/" << seq << " twice";
        deleted += DbfFile::isDeleted(rec);
        return true;
    });
    EXPECT_EQ(seen.size(), std::size_t(kProcs * kRows));
    EXPECT_EQ(total, Decimal(kProcs * kIncrements)) << "every update counted";
    EXPECT_EQ(deleted, kProcs * (kRows / 7));
    EXPECT_EQ(expectTagsAgree(*t), 3);
}

TEST_F(EngineProcessTest, WritersKilledAtRandomLeaveAnIndexThatAgrees)
{
    // All rounds work on this one file, so each writer starts from what the previous kill left
    // behind.
    create(0);
    const QString p = path();
    std::mt19937 rng(20250131);
    int rebuilt = 0;
    std::uint32_t confirmed = 0;  // rows the killed writers reported as written
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // Rounds 2, 5, 8 and so on open exclusively, ten of the thirty.
        const bool exclusive = round % 3 == 2;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t kid = forkChild([&, round] {
            ::close(fds[0]);
            TableOptions o;
            o.share = exclusive ? ShareMode::Exclusive : ShareMode::Shared;
            o.tags = tags();
            auto t = Table::open(p, o);
            if (!t)
                return 2;
            std::mt19937 r(round);
            const char* names[] = {"Novák", "Čech", "Sýkora", "Šťastná", "Hrubý"};
            // The loop has no normal end; the child leaves it only with an error code or by the
            // kill.
            for (int i = 1;; ++i) {
                auto n = t->append({{PROC, num(100 + round)}, {SEQ, num(i)}, {CNT, num(int(r() % 50))},
                                    {JMENO, Value(QString::fromUtf8(names[r() % 5]))},
                                    {NOTE, Value(QStringLiteral("row %1").arg(i))}});
                if (!n)
                    return 3;
                const std::uint32_t count = t->recordCount();
                if (count > 1) {
                    // Picks a record from 1 to count - 1, so not the row just appended. The check
                    // for count > 1 also keeps the modulo from dividing by zero.
                    const std::uint32_t other = 1 + r() % (count - 1);
                    t->replace(other, {{CNT, num(int(r() % 50))}, {JMENO, Value(QString::fromUtf8(names[r() % 5]))}});
                    if (r() % 5 == 0)
                        t->setDeleted(other, r() % 2 == 0);
                }
                // Exclusive opens write their batch at flush; shared ones at once.
                if (exclusive && i % 40 != 0)
                    continue;
                if (exclusive && !t->flush())
                    return 4;
                // The count goes into the pipe only after the append, and for exclusive opens
                // after the flush, so it is a lower bound for what must survive.
                const std::uint32_t c = count;
                if (::write(fds[1], &c, sizeof c) != sizeof c)
                    return 5;
            }
        });
        ::close(fds[1]);
        std::uniform_int_distribution<int> wait(2000, 40000);
        ::usleep(useconds_t(wait(rng)));
        ::kill(kid, SIGKILL);
        EXPECT_EQ(waitChild(kid), 128 + SIGKILL);
        // What the child wrote stays readable after its death. As the parent has closed its own
        // write end, read() then returns 0 after the last count instead of blocking.
        std::uint32_t c = 0, last = 0;
        while (::read(fds[0], &c, sizeof c) == sizeof c)
            last = c;
        ::close(fds[0]);
        // A writer killed before its first report leaves last at 0, so the highest count of
        // earlier rounds stays in force.
        confirmed = std::max(confirmed, last);

        TableOptions o;
        o.tags = tags();
        QString err;
        auto t = Table::open(p, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        rebuilt += t->rebuildCount();
        // More rows than confirmed are fine: the kill may fall between an append and its report.
        EXPECT_GE(t->recordCount(), confirmed) << "a row reported as written was lost";
        ASSERT_EQ(expectTagsAgree(*t), 3);
    }
    std::cout << "[ info ] " << rebuilt << " of 30 kills left an index to rebuild, " << confirmed << " rows\n";
}

}  // namespace
}  // namespace dufo
