// The program: the installation from the command line (or the demo installation), then the
// start-up sequence with the program's windows.
#include "platform/ui/app_icon.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/translations.h"
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "shell/startup/startup.h"
#include "shell/ui/startup/program_hooks.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/mail_send.h"
#include "vq_class/ui/print/engine_output.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dufo"));
    QApplication::setWindowIcon(dufo::ui::applicationIcon());
    dufo::ui::installQtCzech(app);

    dufo::Installation inst;
    const QStringList args = QApplication::arguments();
    QString argument;  // the start argument: "/I" asks for the folder settings
    bool demo = false;
    inst.startFolder = QDir::currentPath();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--demo")) {
            demo = true;
            inst.startFolder = dufo::demoStartFolder();
        } else if (args[i] == QStringLiteral("--start") && i + 1 < args.size()) {
            inst.startFolder = QDir(args[++i]).absolutePath();
        } else if (argument.isEmpty()) {
            argument = args[i];
        }
    }

    QString error;
    dufo::demo::DemoOptions demoOptions;
    demoOptions.version = QStringLiteral(DUFO_VERSION);
    if (demo && !dufo::demo::ensureDemo(inst.startFolder, demoOptions, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("VQ-Dufo"), error);
        return 1;
    }
    if (!inst.ensureFolders(&error)) {
        QMessageBox::critical(nullptr, QStringLiteral("VQ-Dufo"), error);
        return 1;
    }
    QDir::setCurrent(inst.startFolder);

    dufo::AppState state;
    state.startFolder = inst.startFolder;
    state.vq_verze = QStringLiteral(DUFO_VERSION);
    dufo::ui::QtDialogs dialogs;
    state.dialogs = &dialogs;
    // The error window's mail goes the way of MAIL.CFG.
    dialogs.setMailSender([&state](const dufo::ui::ErrorMail& m) { return dufo::sendErrorMail(state, m); });
    // Ending the program from the error window ends the event loop once every window closed.
    state.quit = [] { QCoreApplication::exit(0); };

    dufo::ProgramStartupUi* shown = nullptr;  // set below: the menu's programs need its windows
    dufo::ProgramStartupUi ui(state, dufo::programHooks(state, shown));
    shown = &ui;
    // tiskw: the report engine, the print dialog on the main window and the mail hand-over.
    dufo::print::ProgramPrinting printing(state, &ui.mainWindow());
    dufo::Startup startup(state, ui, {argument, {}, {}, {}});
    startup.run();
    return 0;
}
