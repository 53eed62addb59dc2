/*
 * Tests the lock that keeps a second copy from starting, what Startup does when another process
 * holds it, and the small file that switches the multi-company mode. The other process is the
 * flock command-line tool, so these tests need it at /usr/bin/flock. Each test keeps its lock
 * files in a temporary folder of its own, away from any running copy.
 */
#include "shell/startup/instance.h"
#include "shell/startup/startup.h"

#include "startup_fixture.h"

#include <QFile>

#include <QProcess>
#include <QThread>

using namespace dufo;
using dufo::test::StartFolder;

namespace {

// Whether another process (the flock tool) can take the lock file of `name` in `folder` at once.
bool freeForAnotherProcess(const QString& name, const QString& folder)
{
    QProcess p;
    // With -n flock gives up at once instead of waiting. If it gets the lock it runs `true` and
    // exits with 0, and the lock is free again when it ends.
    p.start(QStringLiteral("/usr/bin/flock"),
            {QStringLiteral("-n"), QDir(folder).filePath(name + QStringLiteral(".lock")), QStringLiteral("true")});
    p.waitForFinished();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(SingleInstance, TheLockHeldHereRefusesAnotherProcess)
{
    QTemporaryDir dir;
    EXPECT_TRUE(freeForAnotherProcess(QStringLiteral("a"), dir.path()));
    // Nothing keeps the result of this call, yet the lock is still held two lines further on: it
    // belongs to the process, not to the returned value.
    ASSERT_TRUE(FirstInstance(QStringLiteral("a"), dir.path()));
    EXPECT_TRUE(FirstInstance(QStringLiteral("a"), dir.path()));   // this process holds it
    EXPECT_FALSE(freeForAnotherProcess(QStringLiteral("a"), dir.path()));
    // Each name has its own lock file, so holding "a" leaves "b" free.
    EXPECT_TRUE(freeForAnotherProcess(QStringLiteral("b"), dir.path()));
}

// The refused sign-in is what matters here: a run that gets past the lock test ends right there
// with SignInFailed, without reaching the event loop.
struct NoUi : StartupUi {
    int folderDialog(AppState&) override { return 2; }
    bool signIn(AppState&) override { return false; }
    void restoreRights(AppState&) override {}
    void restoreParameters(AppState&) override {}
    bool updateWindow(AppState&) override { return false; }
    void chooseCompany(AppState&) override {}
    void createDesktop(AppState&) override {}
    void showBackground(AppState&) override {}
    void runEventLoop(AppState&) override {}
    void saveParameters(AppState&) override {}
};

using SecondCopy = StartFolder;

TEST_F(SecondCopy, StopsWithItsMessageUnlessEditaceTxtIsThere)
{
    QTemporaryDir locks;
    // another copy holds the lock
    QProcess other;
    // Without -n this flock waits for its turn, so a probe from the loop below that holds the lock
    // for a moment cannot make it fail. The lock then lasts as long as the sleep.
    other.start(QStringLiteral("/usr/bin/flock"),
                {QDir(locks.path()).filePath(QStringLiteral("dufo.lock")), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    // A started process need not have the lock yet, so this polls until the probe is refused, with
    // up to 500 pauses of 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && freeForAnotherProcess(QStringLiteral("dufo"), locks.path()); ++i)
        QThread::msleep(10);

    NoUi ui;
    Startup start(app, ui, {QString(), locks.path(), path(QStringLiteral("ws.cfg")), {}});
    EXPECT_EQ(start.run(), StartupEnd::SecondCopy);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const ui::MessageBox& box = dialogs.messages().first().box;
    EXPECT_EQ(box.text, QStringLiteral("Pokoušíte se spustit tuto aplikaci podruhé.\nKončím ..."));
    EXPECT_EQ(box.caption, QStringLiteral("CHYBA"));
    EXPECT_EQ(box.icon, ui::Icon::Stop);

    // An empty file is enough, since its presence in the start folder lifts the refusal. The other
    // process still holds the lock during the second run.
    QFile edit(path(QStringLiteral("editace.txt")));
    ASSERT_TRUE(edit.open(QIODevice::WriteOnly));
    edit.close();
    // Drops the message of the first run, so that the empty list below speaks for the second run
    // alone.
    dialogs.clear();
    EXPECT_EQ(start.run(), StartupEnd::SignInFailed);  // got past the test
    EXPECT_TRUE(dialogs.messages().isEmpty());

    other.kill();
    other.waitForFinished();
}

TEST(WorkstationMode, OffUnlessTheFileSaysOn)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet; reading then gives off, and writing has to create it.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("sub/pracoviste.cfg"));
    EXPECT_FALSE(readMultiCompanyMode(file));
    ASSERT_TRUE(writeMultiCompanyMode(file, true));
    EXPECT_TRUE(readMultiCompanyMode(file));
    ASSERT_TRUE(writeMultiCompanyMode(file, false));
    EXPECT_FALSE(readMultiCompanyMode(file));
}

}  // namespace
