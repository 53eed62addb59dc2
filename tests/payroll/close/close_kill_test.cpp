// The month close and the return killed at random moments in a child process on a generated
// company of 200 employees: once the company is opened again, every table is exactly as before
// the action or exactly as after a clean run of it.
#include "close_fixture.h"

#include "platform/table/engine/transaction.h"
#include "tests/platform/table/process_support.h"

#include <QElapsedTimer>

#include <csignal>
#include <iostream>
#include <random>

namespace dufo::test {
namespace {

using proctest::forkChild;
using proctest::waitChild;

// Every table of the company folder: its rows (deleted ones marked) with all their values.
// MESIC.DBF, the copy of the last payroll run for other programs that every run writes anew,
// is not a table of the company.
using Contents = std::map<QString, std::vector<std::pair<bool, std::vector<Value>>>>;

Contents contents(const QString& folder)
{
    Contents out;
    for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.DBF"), QStringLiteral("*.dbf")}, QDir::Files)) {
        if (fi.fileName().compare(QLatin1String("MESIC.DBF"), Qt::CaseInsensitive) == 0)
            continue;
        QString error;
        TableOptions o;
        o.readOnly = true;
        auto t = Table::open(fi.filePath(), o, &error);
        EXPECT_TRUE(t) << fi.fileName().toStdString() << ": " << error.toStdString();
        if (!t)
            continue;
        auto& rows = out[fi.fileName()];
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r) {
            std::vector<Value> values;
            for (int f = 0; f < t->fieldCount(); ++f)
                values.push_back(t->value(r, f).value_or(Value()));
            rows.emplace_back(t->isDeleted(r).value_or(false), std::move(values));
        }
    }
    return out;
}

void copyFiles(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(to).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::remove(fi.filePath());
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Hidden))
        QFile::copy(fi.filePath(), to + QLatin1Char('/') + fi.fileName());
}

// An installation root with DATA_NAST, DATA and PRAC.
void setFolders(AppState& app, const QString& root)
{
    app.startFolder = root;
    app.ccfnas = root + QStringLiteral("/DATA_NAST/");
    app.ccfcis = root + QStringLiteral("/DATA/");
    app.searchPath = {root + QStringLiteral("/PRAC"), app.ccfcis};
}

enum class Action { Close, Return };

// The action as the program runs it, in a process of its own.
int runAction(const QString& root, Action action)
{
    Answering answering;
    AppState app;
    setFolders(app, root);
    app.dialogs = &answering;
    app.obdobi = Period(action == Action::Close ? 202503 : 202504);  // as the company's opening sets it
    CloseHooks hooks;
    hooks.today = QDate(2025, 4, 2);
    const bool ok = action == Action::Close ? puzav(app, app.obdobi, RepairShell{}, hooks)
                                            : pvratm(app, app.obdobi, RepairShell{}, hooks);
    return ok ? 0 : 1;
}

class PeriodActionKillTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString pristine, closed, work;  // DATA folders: before the close, after it, the one worked on

    void SetUp() override
    {
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC", "pristine", "closed"})
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(sub)));
        work = root.path() + QStringLiteral("/DATA");
        pristine = root.path() + QStringLiteral("/pristine");
        closed = root.path() + QStringLiteral("/closed");
        {
            AppState app;
            ui::ScriptedDialogs dialogs;
            app.dialogs = &dialogs;
            setFolders(app, root.path());
            sample::CompanyOptions o;
            o.employees = 200;
            o.period = 202503;
            QString error;
            ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        }
        copyFiles(work, pristine);
    }

    // A clean run of the action on `from`, left in `to`; how long it took.
    qint64 cleanRun(const QString& from, const QString& to, Action action)
    {
        copyFiles(from, work);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(waitChild(forkChild([&] { return runAction(root.path(), action); })), 0);
        const qint64 micros = clock.nsecsElapsed() / 1000;
        copyFiles(work, to);
        return micros;
    }

    void killAtRandom(const QString& start, const QString& end, Action action, qint64 runMicros, int rounds)
    {
        const Contents before = contents(start), after = contents(end);
        ASSERT_NE(before, after);
        std::mt19937 rng(20250331u + unsigned(action));
        std::uniform_int_distribution<qint64> wait(0, runMicros + runMicros / 10);
        int seen[2] = {0, 0};
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(round);
            copyFiles(start, work);
            const pid_t kid = forkChild([&] { return runAction(root.path(), action); });
            ::usleep(useconds_t(wait(rng)));
            ::kill(kid, SIGKILL);
            const int code = waitChild(kid);
            ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
            QString error;
            ASSERT_TRUE(Transaction::recover(work, &error)) << error.toStdString();
            const Contents now = contents(work);
            const int state = now == before ? 0 : now == after ? 1 : -1;
            if (state < 0)
                for (const auto& [name, rows] : now)
                    if (rows != before.at(name) && rows != after.at(name))
                        ADD_FAILURE() << name.toStdString() << " is neither as before nor as after";
            ASSERT_GE(state, 0);
            ++seen[state];
        }
        std::cout << "[ info ] " << seen[0] << " kills left the company as before, " << seen[1] << " as after\n";
    }
};

TEST_F(PeriodActionKillTest, KilledCloseAndReturnLeaveTheCompanyBeforeOrAfter)
{
    const qint64 closeMicros = cleanRun(pristine, closed, Action::Close);
    const QString returned = root.path() + QStringLiteral("/returned");
    const qint64 returnMicros = cleanRun(closed, returned, Action::Return);
    std::cout << "[ info ] close " << closeMicros / 1000 << " ms, return " << returnMicros / 1000 << " ms\n";
    // as many rounds as fit in about 12 seconds for each action, at least 8
    auto rounds = [](qint64 micros) { return int(std::max<qint64>(8, 12'000'000 / (micros + 300'000))); };
    killAtRandom(pristine, closed, Action::Close, closeMicros, rounds(closeMicros));
    killAtRandom(closed, returned, Action::Return, returnMicros, rounds(returnMicros));
}

}  // namespace
}  // namespace dufo::test
