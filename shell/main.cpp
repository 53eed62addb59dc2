// The program: the installation from the command line (or the demo installation) and the main
// window.
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "platform/ui/app_icon.h"
#include "platform/ui/qt_dialogs.h"
#include "shell/ui/forms/desktop.h"
#include "vq_class/app_state.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dufo"));
    QApplication::setWindowIcon(dufo::ui::applicationIcon());

    dufo::Installation inst;
    const QStringList args = QApplication::arguments();
    const int demo = args.indexOf(QStringLiteral("--demo"));
    const int start = args.indexOf(QStringLiteral("--start"));
    if (demo > 0)
        inst.startFolder = dufo::demoStartFolder();
    else if (start > 0 && start + 1 < args.size())
        inst.startFolder = QDir(args.at(start + 1)).absolutePath();
    else
        inst.startFolder = QDir::currentPath();

    QString error;
    dufo::demo::DemoOptions demoOptions;
    demoOptions.version = QStringLiteral(DUFO_VERSION);
    if (demo > 0 && !dufo::demo::ensureDemo(inst.startFolder, demoOptions, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("VQ-Dufo"), error);
        return 1;
    }
    if (!inst.ensureFolders(&error)) {
        QMessageBox::critical(nullptr, QStringLiteral("VQ-Dufo"), error);
        return 1;
    }

    dufo::AppState state;
    state.startFolder = inst.startFolder;
    state.vq_verze = QStringLiteral(DUFO_VERSION);
    // Ending the program from the error window ends the event loop.
    state.quit = [] { QCoreApplication::exit(0); };

    QMainWindow win;
    win.setWindowTitle(QStringLiteral("VQ-Dufo"));
    dufo::forms::Desktop desktop(state, {}, &win);
    win.resize(1024, 700);
    dufo::ui::QtDialogs dialogs(&win);
    state.dialogs = &dialogs;
    win.show();
    return app.exec();
}
