// dufo_screens OUTDIR [--demo FOLDER] [--employees N] [NAME ...]: renders every window of the table
// of pictures (or the named ones) offscreen on a demo installation to OUTDIR/<name>.png. Without
// --demo a fresh demo is made in a temporary folder; a demo made here has N employees (the demo's
// own number unless told). The exit code is the number of pictures that failed.
#include "shell/demo/demo.h"
#include "shell/ui/screens/screens.h"
#include "shell/ui/screens/stage.h"

#include "platform/ui/app_icon.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

// An offscreen screen of 1280 x 800 at 96 dpi, so that a maximised main window has that size.
QString offscreenConfig(const QString& folder)
{
    const QString path = folder + QStringLiteral("/offscreen.json");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(R"({"windowFrameMargins":false,"screens":[{"name":"screen","x":0,"y":0,"width":1280,"height":800,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    return path;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "dufo_screens: no temporary folder\n");
        return 1;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == QLatin1String("offscreen")) {
        const QString config = offscreenConfig(scratch.path());
        qputenv("QT_QPA_PLATFORM", config.isEmpty() ? QByteArray("offscreen")
                                                    : QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    }
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QApplication::setWindowIcon(dufo::ui::applicationIcon());
    dufo::ui::installQtCzech(qapp);

    QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty() || args.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: dufo_screens OUTDIR [--demo FOLDER] [--employees N] [NAME ...]\n");
        return 2;
    }
    const QString out = QDir(args.takeFirst()).absolutePath();
    QString demoFolder = scratch.path() + QStringLiteral("/demo");
    if (const int i = args.indexOf(QStringLiteral("--demo")); i >= 0 && i + 1 < args.size()) {
        demoFolder = QDir(args.at(i + 1)).absolutePath();
        args.remove(i, 2);
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "dufo_screens: cannot make %s\n", qPrintable(out));
        return 1;
    }
    dufo::demo::DemoOptions options;
    if (const int i = args.indexOf(QStringLiteral("--employees")); i >= 0 && i + 1 < args.size()) {
        options.employees = args.at(i + 1).toInt();
        args.remove(i, 2);
    }
    options.version = QStringLiteral(DUFO_VERSION);
    QString error;
    if (!dufo::demo::ensureDemo(demoFolder, options, &error)) {
        std::fprintf(stderr, "dufo_screens: %s\n", qPrintable(error));
        return 1;
    }

    int failed = 0;
    for (const dufo::screens::Screen& screen : dufo::screens::screens()) {
        if (!args.isEmpty() && !args.contains(screen.name))
            continue;
        dufo::screens::Stage stage(demoFolder);
        QWidget* w = screen.show ? screen.show(stage) : nullptr;
        if (!w) {
            std::fprintf(stderr, "dufo_screens: %s: not built\n", qPrintable(screen.name));
            ++failed;
            continue;
        }
        if (!w->isVisible())
            w->show();
        settle();
        const QString file = out + u'/' + screen.name + QStringLiteral(".png");
        if (!w->grab().save(file)) {
            std::fprintf(stderr, "dufo_screens: cannot write %s\n", qPrintable(file));
            ++failed;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return failed;
}
