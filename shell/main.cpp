// The program: the installation from the command line (or the demo installation), then the
// start-up sequence with the program's windows.
#include "platform/table/engine/session.h"
#include "platform/ui/app_icon.h"
#include "platform/ui/qt_dialogs.h"
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "shell/startup/startup.h"
#include "shell/ui/startup/program_ui.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/mail_send.h"
#include "vq_class/ui/users/users_ui.h"
#include "vq_class/users/security.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dufo"));
    QApplication::setWindowIcon(dufo::ui::applicationIcon());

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
    // Ending the program from the error window ends the event loop.
    state.quit = [] { QCoreApplication::exit(0); };

    dufo::StartupHooks hooks;
    hooks.signIn = [](dufo::AppState& a) { return dufo::users::login(a); };
    hooks.restoreRights = [](dufo::AppState& a) { dufo::nacti_prava_a_parametry(a); };
    hooks.restoreParameters = [](dufo::AppState& a) {
        if (a.oparametrs) {
            a.aktiv_f = a.oparametrs->aktiv_f();
            a.aktiv_p = a.oparametrs->aktiv_p();
        }
        a.vq->session().close(QStringLiteral("UZIVATEL"));
    };
    hooks.saveParameters = [](dufo::AppState& a) { dufo::uloz_parametry(a, a.aktiv_f, a.aktiv_p); };
    // What the menu runs that another part of the program has not wired yet gets a notice.
    const auto notYet = [&state](const QString& name) {
        state.vq->zprava({QStringLiteral("Funkce „%1“ zatím není k dispozici.").arg(name), state.msgcap,
                          dufo::ui::Icon::Information, dufo::ui::Buttons::Ok, dufo::ui::Answer::Ok});
    };
    hooks.serviceOperation = [&state, notYet](const QString& name) {
        if (name == QStringLiteral("zmenheslo"))
            dufo::users::zmenheslo(state);
        else
            notYet(name);
    };
    hooks.runProgram = [&state, notYet](const QString& name, const QString&) {
        if (name == QStringLiteral("pravap"))
            dufo::users::pravap(state);
        else
            notYet(name);
    };

    dufo::ProgramStartupUi ui(state, std::move(hooks));
    dufo::Startup startup(state, ui, {argument, {}, {}, {}});
    startup.run();
    return 0;
}
