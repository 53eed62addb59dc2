// The year close with the year opening killed at random moments on a generated company of 200
// employees: after the next open the company is exactly as before the close or exactly as after.
#include "settings/year/year_fixture.h"

#include "payroll/yearclose/year_close.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/process_support.h"

#include <QElapsedTimer>

#include <csignal>
#include <iostream>
#include <random>

namespace dufo {
namespace {

using test::n;
using Files = std::map<QString, QByteArray>;

// The tables' bytes without the change stamps (bytes 12-19 of the header) that a rewrite makes anew.
Files stampless(Files f)
{
    for (auto& [name, bytes] : f)
        if (name.endsWith(QLatin1String(".DBF")) && bytes.size() > 20)
            bytes.replace(12, 8, QByteArray(8, '\0'));
    return f;
}

struct YearCloseKillTest : test::YearFixture {
    QTemporaryDir pristine;

    void restore()
    {
        for (const QFileInfo& fi : QDir(app.ccfcis).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::remove(fi.filePath());
        for (const QFileInfo& fi : QDir(pristine.path()).entryInfoList(QDir::Files | QDir::Hidden))
            QFile::copy(fi.filePath(), app.ccfcis + fi.fileName());
    }

    // The close in a child process, as the menu runs it with both questions answered Yes.
    pid_t startClose()
    {
        return proctest::forkChild([this] {
            dialogs.clear();
            dialogs.answerNext(ui::Answer::Yes);
            dialogs.answerNext(ui::Answer::Yes);
            return puzavr(app, app.obdobi, {}) ? 0 : 1;
        });
    }
};

TEST_F(YearCloseKillTest, KilledCloseLeavesTheCompanyBeforeOrAfter)
{
    make(202413, 200);
    // standing rows: a monthly wage for every fourth employee, hours for the others
    for (int e = 1; e <= 200; ++e)
        add("ZALDATA", {{"DPRAC", n(e)}, {"DSLM", n(e % 4 == 0 ? 100 : 110)}, {"DHOD", n(e % 4 == 0 ? 160 : 12)},
                        {"DCENA", n(e % 4 == 0 ? 28000 + e : 190)}, {"DCASTKA", n(e % 4 == 0 ? 0 : 2280)}});
    closeAll();
    for (const QFileInfo& fi : QDir(app.ccfcis).entryInfoList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(fi.filePath(), pristine.path() + QLatin1Char('/') + fi.fileName()));
    const Files before = files();

    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(proctest::waitChild(startClose()), 0);
    const qint64 runMicros = clock.nsecsElapsed() / 1000;
    const Files after = stampless(files());
    ASSERT_NE(after, stampless(before));

    std::mt19937 rng(20241231);
    std::uniform_int_distribution<qint64> wait(0, runMicros + runMicros / 4);
    int seen[2] = {0, 0};
    QElapsedTimer budget;
    budget.start();
    for (int round = 0; round < 40 && budget.elapsed() < 25000; ++round) {
        SCOPED_TRACE(round);
        restore();
        const pid_t kid = startClose();
        ::usleep(useconds_t(wait(rng)));
        ::kill(kid, SIGKILL);
        const int code = proctest::waitChild(kid);
        ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
        // what the company opening does first
        QString error;
        ASSERT_TRUE(Transaction::recover(app.ccfcis, &error)) << error.toStdString();
        const Files now = files();
        const bool asBefore = now == before;
        const bool asAfter = stampless(now) == after;
        ASSERT_TRUE(asBefore || asAfter) << "the company is neither as before nor as after the close";
        ++seen[asAfter ? 1 : 0];
        EXPECT_TRUE(QDir(app.ccfcis).entryList({QStringLiteral("*.txn~")}, QDir::Files).isEmpty());
    }
    std::cout << "[ info ] " << seen[0] << " kills rolled back, " << seen[1] << " after the commit; a close takes "
              << runMicros / 1000 << " ms\n";
    EXPECT_GT(seen[0] + seen[1], 5);
}

}  // namespace
}  // namespace dufo
