/*
 * Checks that generated names have a fixed shape and do not repeat, first in one process and then
 * across forked children. The children wait on a shared pipe, write their names to one file each,
 * and the parent collects the files after every child has ended.
 */
#include "platform/value/runtime.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

using namespace dufo;

namespace {

bool wellFormed(const QString& name)
{
    // An underscore and nine digits or capitals, ten characters in total. Static, so the pattern
    // is built once for the 220000 checks.
    static const QRegularExpression re(QStringLiteral("^_[0-9A-Z]{9}$"));
    return re.match(name).hasMatch();
}

}  // namespace

TEST(UniqueName, DistinctAndIncreasingWithinAProcess)
{
    constexpr int kCount = 100000;
    QSet<QString> seen;
    seen.reserve(kCount);
    QString previous;
    for (int i = 0; i < kCount; ++i) {
        const QString name = rt::uniqueName();
        ASSERT_TRUE(wellFormed(name)) << name.toStdString();
        // The first round compares with an empty string, which sorts before any name.
        ASSERT_GT(name, previous);  // one process's names sort in the order they were made
        previous = name;
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), kCount);
}

// Child processes started at the same moment make names concurrently; none repeats.
TEST(UniqueName, DistinctAcrossProcesses)
{
    constexpr int kChildren = 6;
    constexpr int kEach = 20000;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> pids;
    for (int c = 0; c < kChildren; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child must drop its own write end, or its read below would never see the pipe
            // close.
            close(go[1]);
            char b;
            (void)!read(go[0], &b, 1);  // wait until the parent closes the pipe
            QByteArray out;
            for (int i = 0; i < kEach; ++i)
                out += rt::uniqueName().toLatin1() + '\n';
            QFile f(dir.filePath(QString::number(c)));
            const bool ok = f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
            f.close();
            // Leaves without running destructors, so the child does not delete the shared folder.
            // The file is closed first to flush its data.
            _exit(ok ? 0 : 1);
        }
        pids.push_back(pid);
    }
    close(go[0]);
    close(go[1]);  // start them all
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    QSet<QString> all;
    for (int c = 0; c < kChildren; ++c) {
        QFile f(dir.filePath(QString::number(c)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The newline after the last name adds one empty piece.
        ASSERT_EQ(lines.size(), kEach + 1);
        for (int i = 0; i < kEach; ++i) {
            const QString name = QString::fromLatin1(lines[i]);
            ASSERT_TRUE(wellFormed(name)) << name.toStdString();
            all.insert(name);
        }
    }
    EXPECT_EQ(all.size(), kChildren * kEach);
}
