// The payroll run of a period over generated companies of 100, 1,000 and 10,000 employees
// (about 30 wage rows each): CPU and wall time of the run, time per employee and the growth from
// one size to the next; the bytes the run reads and writes (the process's read and write calls,
// in-kernel copies included), and the page-cache bound: those bytes at the speed this machine
// writes new pages of a file and reads cached ones, measured beside the company. The ratio is the
// run's wall time to that bound. bench_payroll --quick runs the two smaller sizes once.
//   bench_payroll [--quick] [--sizes 100,1000,10000] [--repeat 3] [--only N] [--keep DIR]
// --keep DIR makes the company in DIR and leaves it there; a later run with the same DIR uses it
// again (for profiling the run alone).

#include "bench/cpu_clock.h"
#include "payroll/run/payroll_run.h"
#include "shell/demo/sample_company.h"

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

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace dufo;

using dufo::bench::cpuSeconds;

namespace {

// The process's CPU time in the kernel (system calls, page faults, in-kernel copies).
double systemSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) * 1e-6;
}

// The page faults of this process so far that needed no reading (fresh or reclaimed pages).
long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The bytes read and written by this process so far (rchar, wchar of /proc/self/io).
std::pair<std::int64_t, std::int64_t> ioBytes()
{
    QFile f(QStringLiteral("/proc/self/io"));
    std::int64_t r = 0, w = 0;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("rchar:"))
                r = line.mid(6).trimmed().toLongLong();
            else if (line.startsWith("wchar:"))
                w = line.mid(6).trimmed().toLongLong();
        }
    return {r, w};
}

// Bytes per second of writing a new file through the page cache (no sync) and of reading it
// back from the cache: 256 MB in 1 MB calls, the best of three (of two reads each).
std::pair<double, double> pageCacheSpeed(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder + QStringLiteral("/pagecache.probe"));
    constexpr std::int64_t kBlock = 1 << 20, kTotal = std::int64_t(256) << 20;
    std::vector<char> buf(kBlock, 'x');
    double write = 0, read = 0;
    for (int round = 0; round < 3; ++round) {
        ::unlink(name.constData());
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return {0, 0};
        QElapsedTimer clock;
        clock.start();
        bool ok = true;
        for (std::int64_t at = 0; ok && at < kTotal; at += kBlock)
            ok = ::pwrite(fd, buf.data(), kBlock, at) == kBlock;
        const double w = double(clock.nsecsElapsed()) * 1e-9;
        double r = 1e30;
        for (int pass = 0; pass < 2; ++pass) {
            clock.restart();
            for (std::int64_t at = 0; ok && at < kTotal; at += kBlock)
                ok = ::pread(fd, buf.data(), kBlock, at) == kBlock;
            r = std::min(r, double(clock.nsecsElapsed()) * 1e-9);
        }
        ::close(fd);
        if (ok) {
            write = std::max(write, double(kTotal) / w);
            read = std::max(read, double(kTotal) / r);
        }
    }
    ::unlink(name.constData());
    return {write, read};
}

struct Figures {
    int employees = 0;
    int wageRows = 0;
    std::uint32_t resultRows = 0;
    double makeWall = 0;
    double cpu = 0;   // best run
    double sys = 0;   // the kernel's part of the best run's CPU
    long faults = 0;  // minor page faults of the best run
    double wall = 0;  // best run
    std::int64_t bytesRead = 0, bytesWritten = 0;  // of the best run
    double writeSpeed = 0, readSpeed = 0;          // of the page cache, bytes per second
    std::vector<std::pair<const char*, double>> steps;  // of the last run
};

bool measure(int employees, int repeat, const QString& keep, Figures& f)
{
    QTemporaryDir tmp;
    const QString root = keep.isEmpty() ? tmp.path() : keep;
    ui::ScriptedDialogs dialogs;
    AppState app;
    sample::prepareInstallation(app, root);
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
        app.obdobi = Period(o.period);
        made.employees = employees;
    }
    if ((!again && !sample::makeCompany(app, o, &made, &error)) || !sample::openCompany(app, &error)) {
        std::fprintf(stderr, "company of %d: %s\n", employees, qPrintable(error));
        return false;
    }
    f.makeWall = double(clock.nsecsElapsed()) * 1e-9;
    f.employees = made.employees;
    f.wageRows = made.wageRows;

    std::tie(f.writeSpeed, f.readSpeed) = pageCacheSpeed(app.ccfcis);
    DataSession& s = app.vq->session();
    f.cpu = f.wall = 1e30;
    for (int r = 0; r < repeat; ++r) {
        const auto io0 = ioBytes();
        const double c0 = cpuSeconds();
        const double s0 = systemSeconds();
        const long faults0 = minorFaults();
        clock.restart();
        f.steps.clear();
        if (!vyplaty(app, s, app.obdobi, {}, {}, VyplatyOptions{true, &f.steps})) {
            std::fprintf(stderr, "the run failed: %s\n", qPrintable(dialogs.lastText()));
            return false;
        }
        const double cpu = cpuSeconds() - c0;
        if (cpu < f.cpu) {
            f.cpu = cpu;
            f.sys = systemSeconds() - s0;
            f.faults = minorFaults() - faults0;
        }
        const double wall = double(clock.nsecsElapsed()) * 1e-9;
        const auto io1 = ioBytes();
        if (wall < f.wall) {
            f.wall = wall;
            f.bytesRead = io1.first - io0.first;
            f.bytesWritten = io1.second - io0.second;
        }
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
        if (f.writeSpeed > 0 && f.readSpeed > 0) {
            const double bound = double(f.bytesWritten) / f.writeSpeed + double(f.bytesRead) / f.readSpeed;
            std::printf("%10s read %.1f MB, written %.1f MB; page cache writes %.0f MB/s, reads %.0f MB/s;"
                        " bound %.3f s, wall / bound %.2f\n",
                        "", double(f.bytesRead) / 1e6, double(f.bytesWritten) / 1e6, f.writeSpeed / 1e6,
                        f.readSpeed / 1e6, bound, bound > 0 ? f.wall / bound : 0.0);
        }
        std::printf("%10s cpu %.3f s: user %.3f s, kernel %.3f s; %ld minor page faults\n", "", f.cpu, f.cpu - f.sys,
                    f.sys, f.faults);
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
