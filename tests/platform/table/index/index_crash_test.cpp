#include "platform/table/index/index_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <random>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dufo {
namespace {

// A writer killed at random moments: the file then either opens with the contents of a
// committed write sequence or reports Dirty (with the definitions readable) for a rebuild.
// The writer tells the count of each sequence before its flush (in flight) and after it
// (committed): a kill between the two leaves either. A sequence adds fewer than its 50 entries
// where a round begins below record numbers a killed writer already put in, so the counts are
// told rather than guessed from the sequence's size.
TEST(IndexCrash, KilledWriterLeavesCommittedStateOrDirtyMark)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("k.tix");
    {
        IndexFile f;
        ASSERT_TRUE(f.create(path, 4096));
        ASSERT_TRUE(f.createTag({"K", "KEY", "", false, false}).has_value());
    }
    auto* shared = static_cast<std::atomic<int>*>(
        mmap(nullptr, 2 * sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>* committed = shared;
    std::atomic<int>* inFlight = shared + 1;
    std::mt19937 rng(99);
    int dirty = 0, clean = 0;
    for (int round = 0; round < 40; ++round) {
        IndexFile probe;
        if (!probe.open(path)) {
            // rebuild as the table layer would
            ASSERT_TRUE(probe.definitionsAvailable()) << probe.errorText().toStdString();
            const auto defs = probe.tags();
            ASSERT_TRUE(probe.dropAll());
            for (const TagDef& d : defs)
                ASSERT_TRUE(probe.createTag(d).has_value());
        }
        const int base = static_cast<int>(probe.tag(u"K")->count());
        ASSERT_TRUE(probe.close());
        committed->store(base);
        inFlight->store(base);

        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            IndexFile f;
            if (!f.open(path))
                _exit(2);
            f.setDurable(false);
            IndexTag t = *f.tag(u"K");
            for (int n = base;; n += 50) {
                f.beginWrite();
                for (int i = 0; i < 50; ++i) {
                    const int r = n + i + 1;
                    t.insert(QByteArray::number(r * 7919 % 100003).rightJustified(40, '.'), static_cast<std::uint32_t>(r));
                }
                if (n % 200 == 0 && n > 0)  // removes too, so that pages are freed and reused
                    t.remove(QByteArray::number(n * 7919 % 100003).rightJustified(40, '.'), static_cast<std::uint32_t>(n));
                inFlight->store(static_cast<int>(t.count()));
                if (!f.flush()) {
                    std::fprintf(stderr, "writer: %s\n", f.errorText().toLocal8Bit().constData());
                    _exit(3);
                }
                committed->store(static_cast<int>(t.count()));
                if (round % 2 == 1)
                    usleep(500);  // most kills of this round land between sequences
            }
        }
        usleep(std::uniform_int_distribution<int>(2000, 30000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself: " << WEXITSTATUS(status);

        IndexFile f;
        if (f.open(path)) {
            ++clean;
            IndexTag t = *f.tag(u"K");
            const int seen = committed->load();
            const int next = inFlight->load();
            // the kill may fall between the flush and the store of its count
            EXPECT_TRUE(int(t.count()) == seen || int(t.count()) == next)
                << t.count() << " vs committed " << seen << ", in flight " << next;
            std::uint64_t n = 0;
            IndexCursor c = t.cursor();
            QByteArray prev;
            for (bool on = c.first(); on; on = c.next(), ++n) {
                EXPECT_LE(prev, c.key());
                prev = c.key();
            }
            EXPECT_EQ(f.errorKind(), IndexError::None) << f.errorText().toStdString();
            EXPECT_EQ(n, t.count());
        } else {
            ++dirty;
            EXPECT_EQ(f.errorKind(), IndexError::Dirty) << f.errorText().toStdString();
            EXPECT_TRUE(f.definitionsAvailable());
        }
    }
    munmap(shared, 2 * sizeof(std::atomic<int>));
    EXPECT_GT(dirty, 0);  // both outcomes came up
    EXPECT_GT(clean, 0);
}

}  // namespace
}  // namespace dufo
