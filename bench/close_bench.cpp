// The month close (puzav: the payroll run of the period, the postings, the stored rows, the
// employees' and children's steps, the averages, the new period) of generated companies of
// 1,000 and 10,000 employees: each round closes a fresh copy of the company, made once; the CPU
// and wall time of the close, the best of the rounds, the time per employee and the growth from
// one size to the next. bench_close --quick closes 100 and 1,000 employees once.
//   bench_close [--quick] [--sizes 1000,10000] [--repeat 3] [--keep DIR] [--leave DIR]
// --keep DIR makes the companies under DIR and leaves them there; a later run with the same DIR
// closes copies of them again (for profiling the close alone). --leave DIR copies the company of
// each size as the last round closed it to DIR/company-N (for comparing the closed tables).

#include "bench/cpu_clock.h"
#include "payroll/close/month_close.h"
#include "shell/demo/sample_company.h"

#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace dufo;

using dufo::bench::cpuSeconds;

namespace {

// Answers every question with Yes, every other box with its default.
class Yes : public ui::ScriptedDialogs {
public:
    ui::Answer message(const ui::MessageBox& box) override
    {
        if (box.buttons == ui::Buttons::YesNo)
            answerNext(ui::Answer::Yes);
        return ScriptedDialogs::message(box);
    }
};

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() ? !copyFolder(fi.filePath(), target) : !QFile::copy(fi.filePath(), target))
            return false;
    }
    return true;
}

struct Figures {
    int employees = 0;
    double makeWall = 0;
    double cpu = 1e30, wall = 1e30;  // the best round's
};

bool measure(int employees, int repeat, const QString& keep, const QString& leave, Figures& f)
{
    QTemporaryDir tmp;
    const QString base = (keep.isEmpty() ? tmp.path() : keep) + QStringLiteral("/company-%1").arg(employees);
    sample::CompanyOptions o;
    o.employees = employees;
    {
        ui::ScriptedDialogs dialogs;
        AppState app;
        app.dialogs = &dialogs;
        sample::prepareInstallation(app, base);
        QElapsedTimer clock;
        clock.start();
        const bool made = paths::resolveExisting(app.ccfcis + QStringLiteral("DOD"), {}, QStringLiteral("dbf")).has_value();
        sample::CompanyFigures figures;
        QString error;
        if (!made && !sample::makeCompany(app, o, &figures, &error)) {
            std::fprintf(stderr, "company of %d: %s\n", employees, qPrintable(error));
            return false;
        }
        f.makeWall = double(clock.nsecsElapsed()) * 1e-9;
        f.employees = made ? employees : figures.employees;
    }
    for (int r = 0; r < repeat; ++r) {
        QTemporaryDir round;
        const QString root = round.path() + QStringLiteral("/copy");
        if (!copyFolder(base, root)) {
            std::fprintf(stderr, "the copy of the company of %d failed\n", employees);
            return false;
        }
        {
            Yes dialogs;
            AppState app;
            app.dialogs = &dialogs;
            sample::prepareInstallation(app, root);
            app.obdobi = Period(o.period);  // as the company's opening sets it
            CloseHooks hooks;
            hooks.today = QDate(2025, 4, 2);
            const double c0 = cpuSeconds();
            QElapsedTimer clock;
            clock.start();
            if (!puzav(app, app.obdobi, RepairShell{}, hooks)) {
                std::fprintf(stderr, "the close failed: %s\n", qPrintable(dialogs.lastText()));
                return false;
            }
            f.wall = std::min(f.wall, double(clock.nsecsElapsed()) * 1e-9);
            f.cpu = std::min(f.cpu, cpuSeconds() - c0);
        }
        const QString left = leave + QStringLiteral("/company-%1").arg(employees);
        if (!leave.isEmpty() && r + 1 == repeat
            && ((QDir(left).exists() && !QDir(left).removeRecursively()) || !copyFolder(root, left))) {
            std::fprintf(stderr, "the closed company could not be copied to %s\n", qPrintable(left));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    std::vector<int> sizes = {1000, 10000};
    int repeat = 3;
    QString keep, leave;
    const QStringList args = qapp.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quick")) {
            sizes = {100, 1000};
            repeat = 1;
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args[++i];
        } else if (args[i] == QLatin1String("--leave") && i + 1 < args.size()) {
            leave = args[++i];
        } else if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            sizes.clear();
            for (const QString& part : args[++i].split(QLatin1Char(',')))
                sizes.push_back(part.toInt());
        }
    }

    std::printf("%-10s %10s %12s %13s %14s %8s\n", "employees", "make s", "close cpu s", "close wall s",
                "wall us/empl.", "growth");
    double previousWall = 0;
    int previousSize = 0;
    for (int n : sizes) {
        Figures f;
        if (!measure(n, repeat, keep, leave, f))
            return 1;
        char growth[32] = "";
        if (previousSize > 0)
            std::snprintf(growth, sizeof growth, "x%.1f", f.wall / previousWall);
        std::printf("%-10d %10.2f %12.3f %13.3f %14.1f %8s\n", f.employees, f.makeWall, f.cpu, f.wall,
                    f.wall / f.employees * 1e6, growth);
        if (previousSize > 0)
            std::printf("%10s growth x%.1f for x%.1f employees\n", "", f.wall / previousWall, double(n) / previousSize);
        std::fflush(stdout);
        previousWall = f.wall;
        previousSize = n;
    }
    return 0;
}
