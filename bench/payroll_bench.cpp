// The payroll run of a period over generated companies of 100, 1,000 and 10,000 employees
// (about 30 wage rows each): CPU and wall time of the run, time per employee and the growth from
// one size to the next. bench_payroll --quick runs the two smaller sizes once.
//   bench_payroll [--quick] [--sizes 100,1000,10000] [--repeat 3] [--only N] [--keep DIR]
// --keep DIR makes the company in DIR and leaves it there; a later run with the same DIR uses it
// again (for profiling the run alone).

#include "payroll/run/payroll_run.h"
#include "tests/payroll/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

using namespace dufo;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Figures {
    int employees = 0;
    int wageRows = 0;
    std::uint32_t resultRows = 0;
    double makeWall = 0;
    double cpu = 0;   // best run
    double wall = 0;  // best run
    std::vector<std::pair<const char*, double>> steps;  // of the last run
};

bool measure(int employees, int repeat, const QString& keep, Figures& f)
{
    QTemporaryDir tmp;
    const QString root = keep.isEmpty() ? tmp.path() : keep;
    for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.startFolder = root;
    app.ccfnas = root + QStringLiteral("/DATA_NAST/");
    app.ccfcis = root + QStringLiteral("/DATA/");
    app.searchPath = {root + QStringLiteral("/PRAC"), app.ccfcis};
    app.dialogs = &dialogs;

    sample::CompanyOptions o;
    o.employees = employees;
    sample::CompanyFigures made;
    QString error;
    QElapsedTimer clock;
    clock.start();
    // A company kept from an earlier run (--keep) is used again as it is.
    const bool again = !keep.isEmpty() && paths::resolveExisting(app.ccfcis + QStringLiteral("DOD"), {}, QStringLiteral("dbf")).has_value();
    if (again) {
        app.obdobi = o.period;
        made.employees = employees;
    }
    if ((!again && !sample::makeCompany(app, o, &made, &error)) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company of %d: %s\n", employees, qPrintable(error));
        return false;
    }
    f.makeWall = double(clock.nsecsElapsed()) * 1e-9;
    f.employees = made.employees;
    f.wageRows = made.wageRows;

    DataSession& s = app.vq->session();
    f.cpu = f.wall = 1e30;
    for (int r = 0; r < repeat; ++r) {
        const double c0 = cpuSeconds();
        clock.restart();
        f.steps.clear();
        if (!vyplaty(app, s, {}, {}, {}, {}, VyplatyOptions{true, &f.steps})) {
            std::fprintf(stderr, "the run failed: %s\n", qPrintable(dialogs.lastText()));
            return false;
        }
        f.cpu = std::min(f.cpu, cpuSeconds() - c0);
        f.wall = std::min(f.wall, double(clock.nsecsElapsed()) * 1e-9);
    }
    f.resultRows = s.area(QStringLiteral("VYPLATY"))->recordCount();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication qapp(argc, argv);
    std::vector<int> sizes = {100, 1000, 10000};
    int repeat = 3;
    int only = 0;
    QString keep;
    const QStringList args = qapp.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--quick")) {
            sizes = {100, 1000};
            repeat = 1;
        } else if (args[i] == QLatin1String("--repeat") && i + 1 < args.size()) {
            repeat = std::max(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--only") && i + 1 < args.size()) {
            only = args[++i].toInt();
        } else if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args[++i];
        } else if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            sizes.clear();
            for (const QString& part : args[++i].split(QLatin1Char(',')))
                sizes.push_back(part.toInt());
        }
    }
    if (only > 0)
        sizes = {only};

    std::printf("%-10s %10s %11s %10s %10s %10s %14s %8s\n", "employees", "wage rows", "result rows",
                "make s", "run cpu s", "run wall s", "cpu us/empl.", "growth");
    double previousCpu = 0;
    int previousSize = 0;
    for (int n : sizes) {
        Figures f;
        if (!measure(n, repeat, keep, f))
            return 1;
        char growth[32] = "";
        if (previousSize > 0)
            std::snprintf(growth, sizeof growth, "x%.1f", f.cpu / previousCpu);
        std::printf("%-10d %10d %11u %10.2f %10.3f %10.3f %14.1f %8s\n", f.employees, f.wageRows,
                    f.resultRows, f.makeWall, f.cpu, f.wall, f.cpu / f.employees * 1e6, growth);
        for (const auto& [step, seconds] : f.steps)
            std::printf("%10s %-28s %8.3f s\n", "", step, seconds);
        std::fflush(stdout);
        if (previousSize > 0)
            std::printf("%10s growth x%.1f for x%.1f employees\n", "", f.cpu / previousCpu,
                        double(n) / previousSize);
        previousCpu = f.cpu;
        previousSize = n;
    }
    return 0;
}
