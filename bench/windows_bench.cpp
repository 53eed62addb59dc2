// bench_windows [--employees N] [NAME ...]: opens every window of the table of pictures (or the
// named ones) on a fresh demo installation (of N employees; the demo's own number unless told),
// offscreen, and prints the time from building the window to its first paint: the first opening
// and the best of three. Under callgrind (--collect-atstart=no) only the openings are counted,
// each dumped apart as "NAME round N".
#include "shell/demo/demo.h"
#include "shell/ui/screens/screens.h"
#include "shell/ui/screens/stage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

// The offscreen platform's notices would drown the table.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QStringList names = QApplication::arguments().mid(1);
    dufo::demo::DemoOptions options;
    const qsizetype at = names.indexOf(QStringLiteral("--employees"));
    if (at >= 0 && at + 1 < names.size()) {
        options.employees = names[at + 1].toInt();
        names.remove(at, 2);
    }

    QTemporaryDir scratch;
    const QString demoFolder = scratch.path() + QStringLiteral("/demo");
    options.version = QStringLiteral(DUFO_VERSION);
    QString error;
    QElapsedTimer made;
    made.start();
    if (!scratch.isValid() || !dufo::demo::ensureDemo(demoFolder, options, &error)) {
        std::fprintf(stderr, "bench_windows: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("demo of %d employees made in %.1f s\n", options.employees, double(made.nsecsElapsed()) * 1e-9);
    std::printf("%-24s %10s %10s\n", "window", "first ms", "best ms");
    for (const dufo::screens::Screen& screen : dufo::screens::screens()) {
        if ((!names.isEmpty() && !names.contains(screen.name)) || !screen.show)
            continue;
        double best = -1, first = -1;
        for (int round = 0; round < 3; ++round) {
            dufo::screens::Stage stage(demoFolder);
            stage.mainWindow();
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            CALLGRIND_TOGGLE_COLLECT;
            QWidget* w = screen.show(stage);
            if (w) {
                if (!w->isVisible())
                    w->show();
                QApplication::processEvents();
                w->grab();
            }
            CALLGRIND_TOGGLE_COLLECT;
            const double ms = double(t.nsecsElapsed()) / 1e6;
            CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("%1 round %2").arg(screen.name).arg(round + 1)));
            if (!w)
                break;
            if (first < 0)
                first = ms;
            best = best < 0 ? ms : std::min(best, ms);
        }
        if (best < 0)
            std::printf("%-24s %10s %10s\n", qPrintable(screen.name), "-", "-");
        else
            std::printf("%-24s %10.1f %10.1f\n", qPrintable(screen.name), first, best);
        std::fflush(stdout);
    }
    return 0;
}
