// The running programs that have a company open, seen through their presence files.
#include "service/presence/presence.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace dufo;

namespace {

// A second workstation: a child process that announces itself and waits to be killed.
pid_t otherProgram(const QString& company, const char* station)
{
    // The pipe lets the parent wait until the child has announced itself. Without it the parent
    // could look for the presence file before it exists.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child never leaves the loop below, so p is never destroyed and the announcement
        // stands until the process is killed.
        auto p = CompanyPresence::enter(company, QString::fromLatin1(station), QStringLiteral("Účetní"));
        const char c = p ? '1' : '0';
        (void)::write(ready[1], &c, 1);
        for (;;)
            ::pause();
    }
    // Starts as 0, so a read that delivers nothing counts as a failed announcement and the
    // function returns -1.
    char c = 0;
    (void)::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return c == '1' ? pid : -1;
}

}  // namespace

TEST(Presence, AnotherRunningProgramIsNamedUntilItDiesAndItsFileIsThenCleared)
{
    QTemporaryDir dir;
    const QString company = QDir(dir.path()).filePath("FIRMA1");
    ASSERT_TRUE(QDir().mkpath(company));
    auto mine = CompanyPresence::enter(company, QStringLiteral("STANICE1"), QStringLiteral("Správce"));
    ASSERT_TRUE(mine);
    // The second argument is the caller's own announcement, which is left out of the list.
    EXPECT_TRUE(otherWorkstations(company, mine.get()).isEmpty());

    const pid_t other = otherProgram(company, "STANICE2");
    ASSERT_GT(other, 0);
    EXPECT_EQ(otherWorkstations(company, mine.get()), QStringList{QStringLiteral("STANICE2 – Účetní")});
    // the company folder spelt with a backslash and a trailing separator is the same company
    EXPECT_EQ(otherWorkstations(company + QStringLiteral("\\"), mine.get()).size(), 1);

    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    // SIGKILL runs no destructor, so the child could not remove its own file. It must be
    // recognised as dead, and waitpid has reaped it before this call.
    EXPECT_TRUE(otherWorkstations(company, mine.get()).isEmpty());
    // Checked after otherWorkstations, because that call is what clears the dead program's file.
    EXPECT_EQ(QDir(presenceFolder(company)).entryList({"*.pri"}, QDir::Files).size(), 1);  // only mine
}

TEST(Presence, TwoAnnouncementsOfOneProcessSeeEachOtherAndLeaveNothingBehind)
{
    QTemporaryDir dir;
    const QString company = QDir(dir.path()).filePath("FIRMA1");
    ASSERT_TRUE(QDir().mkpath(company));
    {
        // The user name is empty, so this one is listed as plain "A", without the dash.
        auto a = CompanyPresence::enter(company, QStringLiteral("A"), QString());
        auto b = CompanyPresence::enter(company, QStringLiteral("B"), QStringLiteral("Jana"));
        ASSERT_TRUE(a && b);
        // What is left out is the announcement passed in, not the whole process: a and b share one
        // process and still see each other.
        EXPECT_EQ(otherWorkstations(company, a.get()), QStringList{QStringLiteral("B – Jana")});
        EXPECT_EQ(otherWorkstations(company, b.get()), QStringList{QStringLiteral("A")});
    }
    // Leaving the block destroyed both announcements. The listing has no name filter, so any
    // leftover file would fail the test.
    EXPECT_TRUE(QDir(presenceFolder(company)).entryList(QDir::Files).isEmpty());
    // A company folder that does not exist gives an empty result instead of an announcement.
    EXPECT_FALSE(CompanyPresence::enter(QDir(dir.path()).filePath("CHYBI"), "A", "B"));
}
