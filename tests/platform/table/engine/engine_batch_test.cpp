// Read and write batches of shared opens: what they hold, what other processes see of them, and
// a reader inside a batch while eight writers change rows.
#include "engine_test_support.h"
#include "platform/table/process_support.h"

#include <QFile>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>
#include <unistd.h>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;
using proctest::forkChild;
using proctest::waitChild;

enum { OWNER, SEQ, CNT, TEXT };

QList<FieldDef> fields()
{
    return {{"OWNER", 'N', 3, 0}, {"SEQ", 'N', 8, 0}, {"CNT", 'N', 10, 0}, {"TEXT", 'C', 40, 0}};
}

std::vector<TagDef> tags()
{
    return {{"KLIC", "str(OWNER,3)+str(SEQ,8)", "", false, false}, {"TEXT", "TEXT", "", false, false}};
}

// The text a writer stores with sequence number v: a torn row shows as a text that disagrees.
QString textOf(int owner, int v)
{
    return QStringLiteral("%1:%2:").arg(owner).arg(v).leftJustified(40, QChar(u'a' + v % 26));
}

QByteArray klic(Table& t, int owner, int seq)
{
    const QString k = QString::number(owner).rightJustified(3, u' ') + QString::number(seq).rightJustified(8, u' ');
    return t.seekKey(u"KLIC", Value(k));
}

int intOf(Table& t, std::uint32_t recno, int field)
{
    auto v = t.value(recno, field);
    return v ? v->number().toInt() : -1;
}

std::unique_ptr<Table> openShared(const QString& path)
{
    TableOptions o;
    o.locks = LockOptions{200, 5};
    return Table::open(path, o);
}

class EngineBatchTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("batch.dbf"); }
    QString marker(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void create(int rows)
    {
        TableCreateOptions co;
        co.share = ShareMode::Shared;
        co.tags = tags();
        QString err;
        auto t = Table::create(path(), fields(), co, &err);
        ASSERT_TRUE(t) << err.toStdString();
        for (int i = 1; i <= rows; ++i)
            ASSERT_TRUE(t->append({{OWNER, num(i)}, {SEQ, num(0)}, {CNT, num(0)}, {TEXT, Value(textOf(i, 0))}}));
    }

    // A child that opens the table, runs `write`, then leaves the marker file.
    pid_t writer(const char* done, std::function<bool(Table&)> write)
    {
        const QString p = path(), m = marker(done);
        return forkChild([p, m, write] {
            auto t = openShared(p);
            if (!t || !write(*t))
                return 2;
            QFile f(m);
            return f.open(QIODevice::WriteOnly) ? 0 : 3;
        });
    }
};

TEST_F(EngineBatchTest, ReadBatchHoldsOffWritersUntilItRevalidatesThenSeesTheirRows)
{
    create(3);
    auto t = openShared(path());
    ASSERT_TRUE(t);
    auto order = t->order(u"KLIC");
    ASSERT_TRUE(order);
    TableBatch batch(*t, TableBatch::Kind::Read);
    ASSERT_TRUE(batch.ok()) << t->lastError().toStdString();
    ASSERT_TRUE(order->seekExact(klic(*t, 2, 0)));

    // Another process changes row 2 (read through the batch's mapping) and appends row 4.
    const pid_t kid = writer("written", [](Table& w) {
        return w.replace(2, {{SEQ, num(5)}, {TEXT, Value(textOf(2, 5))}}) &&
               w.append({{OWNER, num(4)}, {SEQ, num(1)}, {TEXT, Value(textOf(4, 1))}}).has_value();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(QFile::exists(marker("written"))) << "the writer waits for the batch";
    EXPECT_EQ(intOf(*t, 2, SEQ), 0);
    EXPECT_TRUE(order->seekExact(klic(*t, 2, 0)));
    EXPECT_EQ(t->recordCount(), 3u);

    // Revalidating lets the writer in; the batch then sees both changes.
    for (int i = 0; i < 200 && !QFile::exists(marker("written")); ++i) {
        ASSERT_TRUE(batch.revalidate()) << t->lastError().toStdString();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(waitChild(kid), 0);
    ASSERT_TRUE(batch.revalidate());
    EXPECT_EQ(t->recordCount(), 4u);
    EXPECT_FALSE(order->seekExact(klic(*t, 2, 0)));
    ASSERT_TRUE(order->seekExact(klic(*t, 2, 5)));
    EXPECT_EQ(order->recno(), 2u);
    ASSERT_TRUE(order->seekExact(klic(*t, 4, 1)));
    QByteArray rec;
    ASSERT_TRUE(t->readRecord(order->recno(), rec));
    EXPECT_EQ(t->value(rec, TEXT)->text(), textOf(4, 1));
    EXPECT_EQ(t->value(2, TEXT)->text(), textOf(2, 5));
    EXPECT_TRUE(batch.end());
    EXPECT_EQ(t->rebuildCount(), 0);
}

TEST_F(EngineBatchTest, WritesInsideAReadBatchAreRefusedAndNothingIsWritten)
{
    create(2);
    auto t = openShared(path());
    ASSERT_TRUE(t);
    {
        TableBatch batch(*t, TableBatch::Kind::Read);
        ASSERT_TRUE(batch.ok());
        EXPECT_FALSE(t->replace(1, {{SEQ, num(9)}}));
        EXPECT_EQ(t->errorKind(), TableError::LockFailed);
        EXPECT_FALSE(t->beginWriteBatch());
        EXPECT_EQ(t->errorKind(), TableError::LockFailed);
        // A read batch inside is part of it.
        ASSERT_TRUE(t->beginReadBatch());
        EXPECT_TRUE(t->endBatch());
        EXPECT_TRUE(t->inBatch());
    }
    EXPECT_FALSE(t->inBatch());
    EXPECT_FALSE(t->endBatch());
    EXPECT_EQ(intOf(*t, 1, SEQ), 0);
    // Out of the batch the same write goes through, and so does another process's.
    EXPECT_TRUE(t->replace(1, {{SEQ, num(9)}}));
    const pid_t kid = writer("w", [](Table& w) { return w.replace(2, {{SEQ, num(3)}}); });
    EXPECT_EQ(waitChild(kid), 0);
    EXPECT_EQ(intOf(*t, 2, SEQ), 3);
}

// A second opening of the same table in this program fails where it would wait for the lock
// its own program holds (it would wait for ever); what the batch allows goes through.
TEST_F(EngineBatchTest, AnotherOpeningInThisProgramFailsRatherThanWaitsForABatch)
{
    create(3);
    struct Case {
        TableBatch::Kind batch;
        bool write;  // the other opening replaces a key (else it seeks)
        bool allowed;
    };
    const Case cases[] = {{TableBatch::Kind::Read, false, true},
                          {TableBatch::Kind::Read, true, false},
                          {TableBatch::Kind::Write, false, false},
                          {TableBatch::Kind::Write, true, false}};
    int seq = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        auto a = openShared(path());
        auto b = openShared(path());
        ASSERT_TRUE(a && b);
        auto order = b->order(u"KLIC");
        ASSERT_TRUE(order);
        TableBatch batch(*a, c.batch);
        ASSERT_TRUE(batch.ok()) << a->lastError().toStdString();
        const bool done = c.write ? b->replace(1, {{SEQ, num(++seq)}}) : order->seekExact(klic(*b, 2, 0));
        EXPECT_EQ(done, c.allowed) << b->lastError().toStdString();
        if (!c.allowed)
            EXPECT_EQ(b->errorKind(), TableError::LockFailed);
        ASSERT_TRUE(batch.end());
        // Once the batch is over the same call goes through.
        EXPECT_TRUE(c.write ? b->replace(1, {{SEQ, num(++seq)}}) : order->seekExact(klic(*b, 2, 0)))
            << b->lastError().toStdString();
    }
}

TEST_F(EngineBatchTest, WriteBatchFlushesTheIndexOnceAndOthersFindItInStep)
{
    create(50);
    auto t = openShared(path());
    ASSERT_TRUE(t);
    pid_t blocked = -1;
    {
        TableBatch batch(*t, TableBatch::Kind::Write);
        ASSERT_TRUE(batch.ok()) << t->lastError().toStdString();
        EXPECT_TRUE(t->isTableLocked());
        for (std::uint32_t r = 1; r <= 50; ++r)  // keys of both tags change
            ASSERT_TRUE(t->replace(r, {{SEQ, num(int(r) * 2)}, {TEXT, Value(textOf(int(r), 2))}}))
                << t->lastError().toStdString();
        ASSERT_TRUE(t->append({{OWNER, num(51)}, {SEQ, num(1)}}));
        EXPECT_TRUE(t->setDeleted(3, true));
        // Seeks inside the batch see its own changes.
        auto order = t->order(u"KLIC");
        ASSERT_TRUE(order && order->seekExact(klic(*t, 7, 14)));
        EXPECT_EQ(order->recno(), 7u);
        // Another process can neither write nor read the index meanwhile.
        blocked = writer("blocked", [](Table& w) { return w.replace(1, {{CNT, num(1)}}); });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(QFile::exists(marker("blocked")));
        EXPECT_TRUE(batch.end()) << t->lastError().toStdString();
    }
    EXPECT_FALSE(t->isTableLocked()) << "the batch gives back the lock it took";
    EXPECT_EQ(waitChild(blocked), 0);
    auto other = openShared(path());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->rebuildCount(), 0) << "the index was written out in step with the table";
    EXPECT_EQ(other->recordCount(), 51u);
    EXPECT_EQ(intOf(*other, 1, CNT), 1) << "the waiting writer went on after the batch";
    EXPECT_EQ(expectTagsAgree(*other), 2);
}

TEST_F(EngineBatchTest, WriterKilledInsideAWriteBatchLeavesItsRowsAndAnIndexThatIsRebuilt)
{
    create(40);
    const QString p = path(), m = marker("half");
    const pid_t kid = forkChild([p, m] {
        auto t = openShared(p);
        if (!t || !t->beginWriteBatch())
            return 2;
        for (std::uint32_t r = 1; r <= 20; ++r)
            if (!t->replace(r, {{SEQ, num(100 + int(r))}}))
                return 3;
        QFile f(m);
        f.open(QIODevice::WriteOnly);
        f.close();
        ::pause();  // killed here, inside the batch
        return 4;
    });
    for (int i = 0; i < 500 && !QFile::exists(m); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(QFile::exists(m));
    ::kill(kid, SIGKILL);
    EXPECT_EQ(waitChild(kid), 128 + SIGKILL);

    auto t = openShared(path());
    ASSERT_TRUE(t);
    for (std::uint32_t r = 1; r <= 40; ++r)
        EXPECT_EQ(intOf(*t, r, SEQ), r <= 20 ? 100 + int(r) : 0) << "row " << r;
    auto order = t->order(u"KLIC");
    ASSERT_TRUE(order && order->seekExact(klic(*t, 5, 105))) << t->lastError().toStdString();
    EXPECT_EQ(t->rebuildCount(), 1) << "the dirty mark of the batch made the opener rebuild";
    EXPECT_EQ(expectTagsAgree(*t), 2);
}

TEST_F(EngineBatchTest, ClosingATableEndsItsBatchAndFreesTheLocks)
{
    create(2);
    {
        auto t = openShared(path());
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->beginWriteBatch());
        ASSERT_TRUE(t->replace(1, {{SEQ, num(7)}}));
        EXPECT_TRUE(t->close());
    }
    const pid_t kid = writer("w", [](Table& w) { return w.replace(2, {{SEQ, num(8)}}); });
    EXPECT_EQ(waitChild(kid), 0);
    auto t = openShared(path());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rebuildCount(), 0);
    EXPECT_EQ(intOf(*t, 1, SEQ), 7);
    EXPECT_EQ(intOf(*t, 2, SEQ), 8);
    EXPECT_EQ(expectTagsAgree(*t), 2);
}

// Eight writers each change their own row over and over (both tags' keys with it) and log every
// value once its write has returned. A reader inside one read batch revalidates round after
// round: every row it reads is whole, holds at least the value logged before the revalidation,
// stays the same until the next one, and is found by its key.
TEST_F(EngineBatchTest, ReaderInABatchSeesWholeRowsAndEveryCommittedChangeAfterRevalidating)
{
    constexpr int kWriters = 8;
    constexpr int kWrites = 150;
    create(kWriters);
    const QString p = path();
    auto logOf = [this](int w) { return dir.filePath(QStringLiteral("log%1").arg(w)); };
    std::vector<pid_t> kids;
    for (int w = 1; w <= kWriters; ++w) {
        const QString log = logOf(w);
        kids.push_back(forkChild([p, w, log] {
            TableOptions o;
            o.locks = LockOptions{2000, 2};
            auto t = Table::open(p, o);
            QFile f(log);
            if (!t || !f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return 2;
            for (int v = 1; v <= kWrites; ++v) {
                if (!t->replace(std::uint32_t(w), {{SEQ, num(v)}, {CNT, num(v * 7)}, {TEXT, Value(textOf(w, v))}}))
                    return 3;
                const QByteArray line = QByteArray::number(v) + '\n';
                if (f.write(line) != line.size())
                    return 4;
            }
            return 0;
        }));
    }
    // The last value each writer logged.
    auto committed = [&] {
        std::map<int, int> out;
        for (int w = 1; w <= kWriters; ++w) {
            QFile f(logOf(w));
            int last = 0;
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray& l : f.readAll().split('\n'))
                    if (!l.isEmpty())
                        last = l.toInt();
            out[w] = last;
        }
        return out;
    };

    auto t = openShared(p);
    ASSERT_TRUE(t);
    auto order = t->order(u"KLIC");
    ASSERT_TRUE(order);
    TableBatch batch(*t, TableBatch::Kind::Read);
    ASSERT_TRUE(batch.ok());
    int rounds = 0, changesSeen = 0;
    std::map<int, int> lastSeen;
    for (bool finished = false; !finished; ++rounds) {
        ASSERT_LT(rounds, 100000) << "the writers never got in";
        const std::map<int, int> before = committed();
        finished = true;
        for (const auto& [w, v] : before)
            finished = finished && v == kWrites;
        ASSERT_TRUE(batch.revalidate()) << t->lastError().toStdString();
        std::map<int, QByteArray> rows;
        for (int w = 1; w <= kWriters; ++w) {
            QByteArray rec;
            ASSERT_TRUE(t->readRecord(std::uint32_t(w), rec));
            const int v = t->value(rec, SEQ)->number().toInt();
            ASSERT_EQ(t->value(rec, CNT)->number().toInt(), v * 7) << "torn row " << w;
            ASSERT_EQ(t->value(rec, TEXT)->text(), textOf(w, v)) << "torn row " << w;
            ASSERT_GE(v, before.at(w)) << "row " << w << " misses a committed change";
            ASSERT_TRUE(order->seekExact(klic(*t, w, v)));
            ASSERT_EQ(order->recno(), std::uint32_t(w));
            changesSeen += v != lastSeen[w];
            lastSeen[w] = v;
            rows[w] = rec;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (int w = 1; w <= kWriters; ++w) {
            QByteArray rec;
            ASSERT_TRUE(t->readRecord(std::uint32_t(w), rec));
            ASSERT_EQ(rec, rows[w]) << "row " << w << " changed inside the batch";
        }
    }
    batch.end();
    for (pid_t k : kids)
        EXPECT_EQ(waitChild(k), 0);
    EXPECT_GT(changesSeen, kWriters) << "the reader saw the rows change between rounds";
    EXPECT_EQ(t->rebuildCount(), 0);
    EXPECT_EQ(expectTagsAgree(*t), 2);
}

}  // namespace
}  // namespace dufo
