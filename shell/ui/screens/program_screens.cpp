// The program's main window after the sign-in.
#include "shell/ui/screens/program_screens.h"

#include "platform/table/engine/session.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "shell/demo/demo.h"
#include "shell/startup/startup.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "shell/ui/startup/program_hooks.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace dufo::screens {

namespace {

// The program's state and start-up windows, kept until the picture is taken.
struct Program : QObject {
    ui::ScriptedDialogs dialogs;
    AppState app;
    ProgramStartupUi* shown = nullptr;
    std::unique_ptr<ProgramStartupUi> ui;
    ~Program() override
    {
        ui.reset();
        static_cast<void>(app.vq->session().closeAll());  // a destructor cannot report
    }
};

}  // namespace

QWidget* signedInScreen(forms::ScreenStage& s)
{
    auto* p = s.own(new Program);
    p->app.startFolder = s.app().startFolder;
    p->app.vq_verze = QStringLiteral(DUFO_VERSION);
    p->app.dialogs = &p->dialogs;
    StartupHooks hooks = programHooks(p->app, p->shown);
    auto windows = hooks.registerWindows;
    // Once the event loop runs, the start-up is over: the loop ends and the window stays.
    hooks.registerWindows = [windows](forms::Desktop& d) {
        windows(d);
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    };
    p->ui = std::make_unique<ProgramStartupUi>(p->app, std::move(hooks));
    p->shown = p->ui.get();

    ui::ScopedModalHook hook([](QDialog& d) {
        auto* f = dynamic_cast<users::fm_login*>(&d);
        if (!f) {
            d.reject();
            return;
        }
        // The name typed and left for the password, as the clerk does, then "Přihlásit".
        f->activateWindow();
        QApplication::setActiveWindow(f);
        f->jmeno()->setFocus();
        f->jmeno()->setText(demo::adminName());
        f->heslo()->setFocus(Qt::TabFocusReason);
        f->prihlasit()->click();
    });
    const QString folder = p->app.startFolder;
    // The demo's own day, so that no update check or date question comes up.
    const StartupEnd end =
        Startup(p->app, *p->ui, {QString(), folder, folder + QStringLiteral("/pracoviste.cfg"), QDate(2025, 11, 20)})
            .run();
    if (end != StartupEnd::Regular || !p->ui->background()) {
        std::fprintf(stderr, "dufo_screens: the start-up ended early (%d)\n", int(end));
        for (const auto& m : p->dialogs.messages())
            std::fprintf(stderr, "dufo_screens:   %s\n", qPrintable(m.box.text));
        return nullptr;
    }
    return &p->ui->mainWindow();
}

}  // namespace dufo::screens
