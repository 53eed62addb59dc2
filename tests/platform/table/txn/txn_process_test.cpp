// Writers of a transaction over three tables killed at random moments, and recoveries killed in
// turn: afterwards the folder is exactly as before the transaction or exactly as after it.
#include "txn_support.h"

#include "platform/table/process_support.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>
#include <random>
#include <unistd.h>

namespace dufo {
namespace {

using namespace txntest;
using proctest::forkChild;
using proctest::waitChild;

// Snapshots skip the index files, so tag entries are kept beside them and compared separately.
struct State {
    Snapshot files;
    Tags tags;
};

class TransactionProcessTest : public ::testing::Test {
protected:
    // Only SetUp() fills pristine; each round copies it over work, so no round starts from the
    // leftovers of another.
    QTemporaryDir pristine, work;
    State before, after;
    qint64 runMicros = 0;

    void SetUp() override
    {
        makeCompany(pristine.path());
        copyFolder(pristine.path(), work.path());
        before = {snapshot(work.path()), tagState(work.path())};
        QElapsedTimer clock;
        clock.start();
        // Timed in a child, so that the measure includes the fork, as the later rounds do.
        const pid_t kid = forkChild([this] { return runWork(work.path(), End::Commit); });
        ASSERT_EQ(waitChild(kid), 0);
        runMicros = clock.nsecsElapsed() / 1000;
        // Stamps are left out here because each rewrite draws a new one. The state before is
        // compared with them, since a rollback must restore the same bytes.
        after = {snapshot(work.path(), true), tagState(work.path())};
    }

    // Which of the two states the folder is in: 0 before, 1 after, -1 neither.
    int which()
    {
        // The tags must be read first: opening the tables finishes any recovery still due, and the
        // snapshots below need its outcome.
        const Tags tags = tagState(work.path());
        if (snapshot(work.path()) == before.files && tags == before.tags)
            return 0;
        if (snapshot(work.path(), true) == after.files && tags == after.tags)
            return 1;
        // Reached only when neither state matches. It reports each file's size beside both states,
        // with -1 for a file absent from one.
        const Snapshot now = snapshot(work.path());
        for (const auto& [name, bytes] : now)
            ADD_FAILURE() << name.toStdString() << ": " << bytes.size() << " bytes, before "
                          << (before.files.count(name) ? before.files.at(name).size() : -1) << ", after "
                          << (after.files.count(name) ? after.files.at(name).size() : -1)
                          << (before.files.count(name) && before.files.at(name) == bytes ? " (as before)" : "");
        for (const auto& [name, entries] : tags)
            if (entries != before.tags[name])
                ADD_FAILURE() << "tag " << name.toStdString() << " differs from before";
        return -1;
    }
};

TEST_F(TransactionProcessTest, KilledWritersLeaveTheFolderBeforeOrAfter)
{
    std::mt19937 rng(20251231);
    // Waits reach a quarter beyond a full run, so some kills can land after the commit: a run of
    // 80000 microseconds gives 0 to 100000.
    std::uniform_int_distribution<qint64> wait(0, runMicros + runMicros / 4);
    int seen[2] = {0, 0};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        copyFolder(pristine.path(), work.path());
        const pid_t kid = forkChild([this] { return runWork(work.path(), End::Commit); });
        ::usleep(useconds_t(wait(rng)));
        ::kill(kid, SIGKILL);
        const int code = waitChild(kid);
        // 0 means that the child ended before the signal reached it.
        ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
        // the company opening recovers; or the first open of one of its tables does
        if (round % 2 == 0) {
            // Odd rounds skip this call and leave the recovery to the table opens inside which().
            QString err;
            ASSERT_TRUE(Transaction::recover(work.path(), &err)) << err.toStdString();
        }
        const int state = which();
        ASSERT_GE(state, 0) << "the folder is neither as before nor as after";
        ++seen[state];
        EXPECT_FALSE(QFile::exists(Transaction::journalPath(work.path())));
    }
    std::cout << "[ info ] " << seen[0] << " kills rolled back, " << seen[1] << " after the commit\n";
}

TEST_F(TransactionProcessTest, RecoveryKilledPartWayIsDoneAgain)
{
    // how long a whole recovery takes, to kill the next ones anywhere in it
    copyFolder(pristine.path(), work.path());
    // Vanish exits with 0 without committing, so a journal is left to recover.
    ASSERT_EQ(waitChild(forkChild([this] { return runWork(work.path(), End::Vanish); })), 0);
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(waitChild(forkChild([this] { return Transaction::recover(work.path()) ? 0 : 1; })), 0);
    const int recoveryMicros = int(clock.nsecsElapsed() / 1000);
    std::mt19937 rng(7);
    int interrupted = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        copyFolder(pristine.path(), work.path());
        const pid_t writer = forkChild([this] { return runWork(work.path(), End::Vanish); });
        ASSERT_EQ(waitChild(writer), 0);
        const pid_t recoverer = forkChild([this] { return Transaction::recover(work.path()) ? 0 : 1; });
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, recoveryMicros)(rng)));
        ::kill(recoverer, SIGKILL);
        const int code = waitChild(recoverer);
        ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
        // Counts the recoveries that were really cut short; the others had finished in time.
        interrupted += code != 0;
        QString err;
        // Must succeed both after a partial recovery and after a complete one.
        ASSERT_TRUE(Transaction::recover(work.path(), &err)) << err.toStdString();
        // The writer never commits, so only the state before is right.
        ASSERT_EQ(which(), 0);
    }
    std::cout << "[ info ] " << interrupted << " of 20 recoveries killed part way\n";
}

}  // namespace
}  // namespace dufo
