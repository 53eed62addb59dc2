// Several openers of one table: lock conflicts, processes appending and updating at once, and a
// writer killed at random moments.
#include "platform/table/file/dbf.h"
#include "platform/table/process_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <iostream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace dufo {
namespace {

using proctest::forkChild;
using proctest::waitChild;

// These tests set several openers of one table against each other, first as handles within one
// process, then as forked children. Children report through exit codes and pipes, because a failed
// gtest check inside a child would not reach the parent. The pipe helper carries single bytes as
// signals and, in the kill test, a log of finished operations that outlives the killed writer.
// That test rebuilds the expected rows from the log, reopens the table and compares, then takes
// what it found as the starting point of the next round.
struct Pipe {
    int fd[2] = {-1, -1};
    // A fatal gtest assertion cannot be used in a constructor, so a failure here is recorded and
    // the test goes on.
    Pipe() { EXPECT_EQ(::pipe(fd), 0); }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (fd[0] >= 0)
            ::close(fd[0]);
        // Setting the descriptor to -1 makes a second close harmless. The destructor closes both
        // ends again, and the old number might by then belong to another file.
        fd[0] = -1;
    }
    void closeWrite()
    {
        if (fd[1] >= 0)
            ::close(fd[1]);
        fd[1] = -1;
    }
    // The negation and the cast only quiet the compiler's warning about an unused result.
    void send(char c) { (void)!::write(fd[1], &c, 1); }
    char receive()
    {
        char c = 0;
        // End of file and a failed read both come back as 0, so senders use a non-zero character.
        return ::read(fd[0], &c, 1) == 1 ? c : 0;
    }
};

class DbfProcessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& n) const { return dir_.filePath(n); }
    QTemporaryDir dir_;
};

OpenMode exclusive()
{
    OpenMode m;
    m.share = ShareMode::Exclusive;
    return m;
}

TEST_F(DbfProcessTest, OpensOfOneProcessConflictLikeOtherProcesses)
{
    QString err;
    auto created = DbfFile::create(path("locks.dbf"), {{"A", 'N', 5, 0}}, {}, &err);
    ASSERT_TRUE(created) << err.toStdString();
    // Record n holds n - 1, so record 5 holds 4, the value checked after the refused write.
    for (int i = 0; i < 10; ++i)
        created->append({{0, qint64(i)}});
    created.reset();

    auto a = DbfFile::open(path("locks.dbf"));
    auto b = DbfFile::open(path("locks.dbf"));
    ASSERT_TRUE(a && b);
    DbfError kind = DbfError::None;
    // Two shared openings are enough to refuse an exclusive one. The kind is InUse, which tells a
    // refused opening from a refused record lock, reported as Locked.
    EXPECT_FALSE(DbfFile::open(path("locks.dbf"), exclusive(), &err, &kind));
    EXPECT_EQ(kind, DbfError::InUse);

    ASSERT_TRUE(a->lockRecord(5));
    ASSERT_TRUE(a->lockRecord(6));
    EXPECT_FALSE(b->lockRecord(5));
    EXPECT_EQ(b->lastErrorKind(), DbfError::Locked);
    EXPECT_TRUE(b->lastError().contains("LOCKS.DBF"));
    EXPECT_TRUE(b->lockRecord(7));
    // Record 8 is free but 6 belongs to a, so the whole request fails and the lock on 8 must not
    // remain.
    EXPECT_FALSE(b->lockRecords({8, 6}));
    EXPECT_FALSE(b->isRecordLocked(8)) << "all or none";
    EXPECT_FALSE(b->lockTable());
    // a write by b to a record a holds is refused, never done without the lock
    EXPECT_FALSE(b->writeValues(5, {{0, qint64(-1)}}));
    EXPECT_EQ(a->value(5, 0)->number(), Decimal(4));

    // another opening closed leaves a's locks alone
    DbfFile::open(path("locks.dbf")).reset();
    // Classic POSIX record locks vanish when a process closes any descriptor of the file. This
    // check fails if closing the extra handle drops a's locks in that way.
    EXPECT_FALSE(b->lockRecord(5));

    // the table lock: no record, header or append by others while held; own record locks kept
    ASSERT_TRUE(b->unlockAll());
    // b gave up record 7 first, since a record lock held by another opening stands in the way of a
    // table lock, as b found above.
    ASSERT_TRUE(a->lockTable());
    EXPECT_FALSE(b->lockRecord(9));
    EXPECT_FALSE(b->append({{0, qint64(99)}}));
    EXPECT_EQ(b->lastErrorKind(), DbfError::Locked);
    // The holder of the table lock may still append; this becomes record 11.
    ASSERT_TRUE(a->append({{0, qint64(10)}}));
    ASSERT_TRUE(a->unlockTable());
    EXPECT_TRUE(a->isRecordLocked(5));
    EXPECT_FALSE(b->lockRecord(6));
    EXPECT_TRUE(b->lockRecord(9));
    EXPECT_TRUE(b->append({{0, qint64(11)}}));
    // b has just added record 12, but a's count is still the 11 it knew after its own append.
    // Reading record 12 through a then finds the new row, so the order of these two checks
    // matters.
    EXPECT_EQ(a->recordCount(), 11u);
    EXPECT_EQ(a->value(12, 0)->number(), Decimal(11)) << "rows others append are seen";

    // a closed opening leaves no lock; read-only opens hold the open lock too
    a.reset();
    EXPECT_TRUE(b->lockRecord(5));
    b.reset();
    OpenMode ro;
    ro.readOnly = true;
    auto r = DbfFile::open(path("locks.dbf"), ro);
    ASSERT_TRUE(r);
    // A read-only handle gets ReadOnly even though nobody else holds the record, so the cause
    // differs from a lock conflict.
    EXPECT_FALSE(r->lockRecord(1));
    EXPECT_EQ(r->lastErrorKind(), DbfError::ReadOnly);
    EXPECT_FALSE(DbfFile::open(path("locks.dbf"), exclusive()));
    r.reset();
    auto x = DbfFile::open(path("locks.dbf"), exclusive());
    ASSERT_TRUE(x);
    EXPECT_FALSE(DbfFile::open(path("locks.dbf"), ro, &err, &kind));
    EXPECT_EQ(kind, DbfError::InUse);
}

TEST_F(DbfProcessTest, ExclusiveAndSharedOpensKeepOtherProcessesOut)
{
    QString err;
    // The returned handle is a temporary and is closed at the end of this statement, before the
    // child opens the table.
    ASSERT_TRUE(DbfFile::create(path("x.dbf"), {{"A", 'C', 1, 0}}, {}, &err));
    const QString p = path("x.dbf");
    Pipe ready, release;
    // The child answers only after its open and then blocks on the second pipe, so its shared lock
    // is certain to be held during the parent's checks.
    const pid_t holder = forkChild([&] {
        auto t = DbfFile::open(p);
        ready.send(t ? 'y' : 'n');
        release.receive();
        return 0;
    });
    ASSERT_EQ(ready.receive(), 'y');
    DbfError kind = DbfError::None;
    EXPECT_FALSE(DbfFile::open(p, exclusive(), &err, &kind));
    EXPECT_EQ(kind, DbfError::InUse);
    EXPECT_TRUE(DbfFile::open(p)) << "shared opens coexist";
    release.send('x');
    // Waiting for the child to exit makes sure its lock is gone before the exclusive open below.
    EXPECT_EQ(waitChild(holder), 0);

    auto x = DbfFile::open(p, exclusive(), &err);
    ASSERT_TRUE(x) << err.toStdString();
    // The child exits with 0 only if the open was refused for the right reason, InUse, even with
    // its own lock options set for the open. The parent's handle x stays open until the child has
    // ended.
    const pid_t other = forkChild([&] {
        DbfError k = DbfError::None;
        LockOptions retry{3, 20};
        OpenMode m;
        m.openLock = retry;
        const bool opened = DbfFile::open(p, m, nullptr, &k) != nullptr;
        return !opened && k == DbfError::InUse ? 0 : 1;
    });
    EXPECT_EQ(waitChild(other), 0);
    x.reset();
    const pid_t after = forkChild([&] { return DbfFile::open(p) ? 0 : 1; });
    EXPECT_EQ(waitChild(after), 0);
}

TEST_F(DbfProcessTest, EightProcessesAppendAndUpdateWithoutLosingARow)
{
    constexpr int kProcs = 8;
    constexpr int kRows = 150;
    constexpr int kCounters = 4;
    QString err;
    {
        auto t = DbfFile::create(path("many.dbf"), {{"PROC", 'N', 3, 0}, {"SEQ", 'N', 6, 0}, {"COUNTER", 'N', 10, 0},
                                                    {"NOTE", 'M', 0, 0}},
                                 {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // The counter rows are appended first and so take records 1 to 4. Their PROC is 0, and
        // workers are numbered from 1, so no worker counts them as its own.
        for (int i = 0; i < kCounters; ++i)
            ASSERT_TRUE(t->append({{0, qint64(0)}, {1, qint64(0)}, {2, qint64(0)}}));
    }
    const QString p = path("many.dbf");
    std::vector<pid_t> pids;
    for (int k = 1; k <= kProcs; ++k) {
        // Each child opens its own handle after the fork and shares none with the others. Exit
        // codes 2 to 7 name the step that failed.
        pids.push_back(forkChild([&, k] {
            auto t = DbfFile::open(p);
            if (!t)
                return 2;
            // Eight processes meet on four counter rows, so a busy lock is normal here. The same
            // options go to the handle, for the locks that append takes, and to the explicit
            // record lock.
            const LockOptions wait{5000, 1};
            t->setLockOptions(wait);
            for (int i = 1; i <= kRows; ++i) {
                if (!t->append({{0, qint64(k)}, {1, qint64(i)}, {3, QStringLiteral("p%1 s%2").arg(k).arg(i)}}))
                    return 3;
                // Spreads the updates over the four counters: i = 1 picks record 2, i = 3 record
                // 4, i = 4 record 1.
                const std::uint32_t row = std::uint32_t(1 + i % kCounters);
                // The lock is taken before the read and kept until after the write. Otherwise two
                // processes could read the same count and one increment would be lost.
                if (!t->lockRecord(row, wait))
                    return 4;
                const auto v = t->value(row, 2);
                if (!v || !t->writeValues(row, {{2, v->number() + Decimal(1)}}))
                    return 5;
                if (!t->unlockRecord(row))
                    return 6;
            }
            // every row of this process is visible to it
            int own = 0;
            t->scan(1, 0, [&](std::uint32_t, QByteArrayView rec) {
                own += t->value(rec, 0)->number() == Decimal(k) ? 1 : 0;
                return true;
            });
            return own == kRows ? 0 : 7;
        }));
    }
    for (pid_t pid : pids)
        EXPECT_EQ(waitChild(pid), 0);

    auto t = DbfFile::open(p);
    ASSERT_TRUE(t);
    // 4 counters and 8 times 150 rows make 1204 records.
    ASSERT_EQ(t->recordCount(), std::uint32_t(kCounters + kProcs * kRows));
    std::set<std::pair<int, int>> seen;
    std::vector<int> counters;
    ASSERT_TRUE(t->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
        if (recno <= kCounters) {
            counters.push_back(t->value(rec, 2)->number().toInt());
            return true;
        }
        const int proc = t->value(rec, 0)->number().toInt();
        const int seq = t->value(rec, 1)->number().toInt();
        EXPECT_TRUE(seen.insert({proc, seq}).second) << "duplicate " << proc << "/" << seq;
        // The memo repeats the numbers stored in the row, so a memo reference mixed up between
        // processes would show here.
        EXPECT_EQ(t->value(rec, 3)->text(), QStringLiteral("p%1 s%2").arg(proc).arg(seq));
        return true;
    }));
    EXPECT_EQ(seen.size(), std::size_t(kProcs * kRows));
    ASSERT_EQ(counters.size(), std::size_t(kCounters));
    for (int row = 1; row <= kCounters; ++row) {
        int expected = 0;
        // Repeats the workers' choice of row. From 1 to 150 the remainders 0 and 3 occur 37 times
        // and 1 and 2 occur 38 times, so records 1 and 4 end at 296 and records 2 and 3 at 304.
        for (int i = 1; i <= kRows; ++i)
            expected += 1 + i % kCounters == row ? kProcs : 0;
        EXPECT_EQ(counters[std::size_t(row - 1)], expected) << "counter row " << row;
    }
}

// ---- a writer killed at random moments

Decimal amountOf(int id, int ver)
{
    // Makes the amount computable from id and version alone: id 7 at version 3 gives 703
    // hundredths, 7.03. The remainders keep it at or below 99999.99, which fits the field.
    return Decimal::fromMantissa(Decimal::Mantissa(id % 100000) * 100 + ver % 100, 2);
}

QString memoOf(int id, int ver)
{
    // Lengths run from 20 to 2519 characters and change with the version, so a replacement memo is
    // often longer or shorter than the old one. For id 1 at version 0 the length is 51: the text
    // grows past that in steps of 14 and is cut.
    const int length = 20 + (id * 31 + ver * 17) % 2500;
    QString s = QStringLiteral("m%1v%2:").arg(id).arg(ver);
    while (s.size() < length)
        s += QString::fromUtf8("žluťoučký kůň ");
    return s.left(length);
}

// The values serve as field indexes, so their order must match the field list of the table in the
// kill test.
enum Field { kId, kVer, kName, kAmt, kNote };

// The writer: appends, replaces (version, amount and memo at once), deletes, table-locked batches
// (shared) and packs (exclusive); reports each operation once it is committed.
int writer(const QString& p, bool excl, int nextId, unsigned seed, int out)
{
    OpenMode m;
    m.share = excl ? ShareMode::Exclusive : ShareMode::Shared;
    auto t = DbfFile::open(p, m);
    if (!t)
        return 2;
    std::map<int, std::pair<std::uint32_t, int>> rows;  // id -> recno, version (not deleted)
    // Rebuilds the map from the table itself. It is needed at the start and again after a pack,
    // which removes deleted records and so changes record numbers.
    auto load = [&] {
        rows.clear();
        return t->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
            if (!DbfFile::isDeleted(rec))
                rows[t->value(rec, kId)->number().toInt()] = {recno, t->value(rec, kVer)->number().toInt()};
            return true;
        });
    };
    if (!load())
        return 3;
    // The seed comes from the parent, so the choice of operations can be repeated although the
    // moment of the kill cannot.
    std::mt19937 rng(seed);
    std::string deferred;       // exclusive: reports of rows still buffered
    std::set<int> pendingIds;
    // A line in the pipe is a promise that the change survives a kill. It is therefore written
    // only after the operation has returned, or held back while the row is still buffered.
    auto report = [&](const std::string& line, bool pending) {
        if (pending) {
            deferred += line;
            return;
        }
        (void)!::write(out, line.data(), line.size());
    };
    // The table is flushed before the held reports go out. In the other order a kill in between
    // would leave the parent expecting rows that were never stored.
    auto flush = [&] {
        if (!t->flush())
            return false;
        (void)!::write(out, deferred.data(), deferred.size());
        deferred.clear();
        pendingIds.clear();
        return true;
    };
    // The loop has no regular end: it is left by an error code or by the kill.
    for (int op = 0;; ++op) {
        // Below 50 appends, 50 to 84 replaces and 85 to 91 deletes. From 92 a shared writer makes
        // a batch, while an exclusive one packs on one in ten of the throws 92 and 93 and
        // otherwise does nothing.
        const int dice = int(rng() % 100);
        if (excl && op % 25 == 24 && !flush())
            return 4;
        // An empty table forces an append, since the random pick below would divide by zero.
        if (dice < 50 || rows.empty()) {
            const int id = nextId++;
            const auto recno = t->append({{kId, qint64(id)}, {kVer, qint64(0)}, {kName, QStringLiteral("row %1").arg(id)},
                                          {kAmt, amountOf(id, 0)}, {kNote, memoOf(id, 0)}});
            if (!recno)
                return 5;
            rows[id] = {*recno, 0};
            if (excl)
                pendingIds.insert(id);
            report("A " + std::to_string(id) + "\n", excl);
            continue;
        }
        auto it = rows.begin();
        std::advance(it, rng() % rows.size());
        const int id = it->first;
        // A change to a row whose append is still buffered has to wait with it. Reported at once,
        // it would reach the parent ahead of the row's own append line.
        const bool pending = pendingIds.count(id) != 0;
        if (dice < 85) {
            const int ver = it->second.second + 1;
            if (!t->writeValues(it->second.first, {{kVer, qint64(ver)}, {kAmt, amountOf(id, ver)}, {kNote, memoOf(id, ver)}}))
                return 6;
            it->second.second = ver;
            report("R " + std::to_string(id) + " " + std::to_string(ver) + "\n", pending);
        } else if (dice < 92) {
            if (!t->setDeleted(it->second.first, true))
                return 7;
            // The id is never picked again, and as nextId only grows it is never given to another
            // row.
            rows.erase(it);
            report("D " + std::to_string(id) + "\n", pending);
        } else if (excl && dice < 94 && rng() % 10 == 0) {
            // Flushing first sends the held reports and empties pendingIds, so the pack starts
            // with nothing outstanding. The reload then replaces the old record numbers.
            if (!flush() || !t->pack() || !load())
                return 8;
            report("P\n", false);
        } else if (!excl) {
            if (!t->lockTable(LockOptions{100, 1}))
                return 9;
            // The three lines go out together after the unlock. A kill within the batch can leave
            // up to three extra rows in the table, which the parent accepts because it checks only
            // reported rows.
            std::string lines;
            for (int k = 0; k < 3; ++k) {
                const int nid = nextId++;
                const auto recno = t->append({{kId, qint64(nid)}, {kVer, qint64(0)}, {kName, QStringLiteral("row %1").arg(nid)},
                                              {kAmt, amountOf(nid, 0)}, {kNote, memoOf(nid, 0)}});
                if (!recno)
                    return 10;
                rows[nid] = {*recno, 0};
                lines += "A " + std::to_string(nid) + "\n";
            }
            if (!t->unlockTable())
                return 11;
            report(lines, false);
        }
    }
}

// The defaults describe a row just appended, version 0 and not deleted, so an append report can
// assign an empty value.
struct Expect {
    int ver = 0;
    bool deleted = false;
};

TEST_F(DbfProcessTest, AWriterKilledAtRandomLosesNothingCommitted)
{
    const QString p = path("kill.dbf");
    {
        QString err;
        auto t = DbfFile::create(p, {{"ID", 'N', 10, 0}, {"VER", 'N', 6, 0}, {"NAME", 'C', 30, 0},
                                     {"AMT", 'N', 12, 2}, {"NOTE", 'M', 0, 0}},
                                 {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
    }
    std::map<int, Expect> known;  // verified state of the table
    int nextId = 1;
    std::mt19937 rng(20250131);
    int journalRedone = 0;
    int replacementsInterrupted = 0;
    int committedNotRenamed = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        // Even rounds run a shared writer and odd rounds an exclusive one, on the same growing
        // table.
        const bool excl = round % 2 == 1;
        Pipe pipe;
        const unsigned seed = unsigned(rng());
        const pid_t pid = forkChild([&] {
            pipe.closeRead();
            return writer(p, excl, nextId, seed, pipe.fd[1]);
        });
        // The parent must drop its copy of the write end. The read loop below ends at end of file,
        // which comes only when no process holds that end open.
        pipe.closeWrite();
        ::usleep(useconds_t(2000 + rng() % 40000));
        ::kill(pid, SIGKILL);
        const int status = waitChild(pid);
        // SIGKILL is 9, so 137 is expected. A small number would be one of the writer's own error
        // codes.
        ASSERT_EQ(status, 128 + SIGKILL) << "the writer stopped by itself";
        std::string reports;
        char buf[4096];
        for (ssize_t n; (n = ::read(pipe.fd[0], buf, sizeof buf)) > 0;)
            reports.append(buf, std::size_t(n));

        // what the writer reported as committed
        std::map<int, Expect> expected = known;
        std::istringstream in(reports);
        for (std::string line; std::getline(in, line);) {
            std::istringstream l(line);
            char op = 0;
            int id = 0, ver = 0;
            // Append and delete lines carry no version and a pack line not even an id. Missing
            // numbers stay 0, and a pack line matches no branch because it changes no live row.
            l >> op >> id >> ver;
            if (op == 'A')
                expected[id] = {};
            else if (op == 'R')
                expected[id].ver = ver;
            else if (op == 'D')
                expected[id].deleted = true;
        }

        // Listed before the open, because opening clears leftovers away, as checked further down.
        // These counts only feed the summary at the end.
        const QStringList left = QDir(dir_.path()).entryList({"*~"}, QDir::Files);
        replacementsInterrupted += left.isEmpty() ? 0 : 1;
        committedNotRenamed += left.filter(".commit~").isEmpty() ? 0 : 1;
        QString err;
        auto t = DbfFile::open(p, {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (const QString& w : t->warnings())
            journalRedone += w.contains("interrupted record write") ? 1 : 0;
        std::map<int, Expect> actual;
        bool consistent = true;
        ASSERT_TRUE(t->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
            const int id = t->value(rec, kId)->number().toInt();
            const int ver = t->value(rec, kVer)->number().toInt();
            const auto note = t->value(rec, kNote);
            // Name, amount and memo must all follow from the id and version in the same record,
            // deleted ones included. A replacement stopped halfway, such as version 3 of id 7 with
            // the amount 7.02, fails here.
            const bool ok = note && t->value(rec, kName)->text().trimmed() == QStringLiteral("row %1").arg(id)
                && t->value(rec, kAmt)->number() == amountOf(id, ver) && note->text() == memoOf(id, ver);
            EXPECT_TRUE(ok) << "row " << recno << " id " << id << " ver " << ver << ": " << t->lastError().toStdString();
            consistent = consistent && ok;
            EXPECT_EQ(actual.count(id), 0u) << "id " << id << " twice";
            actual[id] = {ver, DbfFile::isDeleted(rec)};
            return true;
        })) << t->lastError().toStdString();
        ASSERT_TRUE(consistent);

        int inFlight = 0;
        for (const auto& [id, e] : expected) {
            const auto a = actual.find(id);
            if (e.deleted) {
                // A reported deletion may show as a marked record or, after a pack, as no record
                // at all.
                EXPECT_TRUE(a == actual.end() || a->second.deleted) << "id " << id << " deleted";
                continue;
            }
            ASSERT_NE(a, actual.end()) << "committed row " << id << " lost";
            EXPECT_GE(a->second.ver, e.ver) << "id " << id << ": a committed change lost";
            // A row may be one step ahead of its last report, by one version or by a deletion,
            // when the kill fell between the change and its report.
            const bool newer = a->second.ver > e.ver || a->second.deleted;
            EXPECT_LE(a->second.ver, e.ver + 1) << "id " << id;
            inFlight += newer ? 1 : 0;
        }
        // The writer works on one row at a time, so at most one reported row can be ahead.
        EXPECT_LE(inFlight, 1) << "more than the one write in progress differs";
        EXPECT_TRUE(QDir(dir_.path()).entryList({"*~"}, QDir::Files).isEmpty()) << "open cleans up";
        // The state found becomes the new baseline, including a write that was stored but not
        // reported. Otherwise the next round could see that row two versions ahead.
        known = actual;
        // The child counted up its own copy of nextId, which the parent never sees, so the next
        // free id is worked out from the rows found.
        for (const auto& [id, a] : actual)
            nextId = std::max(nextId, id + 1);
    }
    std::cout << "      rows at the end: " << known.size() << ", interrupted writes completed: " << journalRedone
              << ", kills during a pack: " << replacementsInterrupted << " (" << committedNotRenamed
              << " after its commit)" << std::endl;
}

}  // namespace
}  // namespace dufo
