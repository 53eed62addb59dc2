/*
 * Fills the start-up hooks with functions that work on the application state and, for menu
 * programs, on the desktop. The menu hooks build their program table anew on each call, because
 * the desktop does not exist yet when the hooks are made.
 */
#include "shell/ui/startup/program_hooks.h"

#include "platform/table/engine/session.h"
#include "shell/startup/menu_programs.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "service/ui/update/fmakt.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/users/users_ui.h"
#include "vq_class/users/security.h"
#include "vq_class/vq_proc.h"

namespace dufo {

// `ui` is a reference to the caller's pointer variable, and the menu hooks capture that reference.
// The variable itself must therefore outlive the hooks, while its value may still be null or
// change.
StartupHooks programHooks(AppState& app, ProgramStartupUi* const& ui)
{
    StartupHooks hooks;
    hooks.signIn = [](AppState& a) { return users::login(a); };
    hooks.restoreRights = [](AppState& a) { nacti_prava_a_parametry(a); };
    hooks.restoreParameters = [](AppState& a) {
        // Without a parameters object the active values stay as they were, but the two tables are
        // closed all the same.
        if (a.oparametrs) {
            a.aktiv_f = a.oparametrs->aktiv_f();
            a.aktiv_p = a.oparametrs->aktiv_p();
        }
        a.vq->closeReported(a.vq->session(), QStringLiteral("UZIVATEL"), QStringLiteral("PARAMETRY"));
    };
    hooks.saveParameters = [](AppState& a) { uloz_parametry(a, a.aktiv_f, a.aktiv_p); };
    // What the menu runs that another part of the program has not wired yet gets a notice.
    const auto notYet = [&app](const QString& name) { dufo::notYet(app, name); };
    hooks.serviceOperation = [&app, &ui, notYet](const QString& name) {
        // The password change needs neither desktop nor program table, so it is settled before
        // they are touched.
        if (name == QStringLiteral("zmenheslo")) {
            users::zmenheslo(app);
            return;
        }
        MenuPrograms programs;
        if (ui && ui->desktop())
            programs.shell = repairShellOf(ui->desktop()->forms());
        addProgramActions(app, programs, ui ? ui->desktop() : nullptr);
        // The name is trimmed and lowered before the lookup, so only lower-case keys can match. An
        // unknown name ends in the notice.
        if (const auto it = programs.actions.find(name.trimmed().toLower()); it != programs.actions.end())
            it->second(app, programs.shell, QString());
        else
            notYet(name);
    };
    hooks.chooseCompany = [](AppState& a) { chooseCompanyAtStartup(a); };
    hooks.updateWindow = [](AppState& a) { return aktualAtStartup(a); };
    hooks.runProgram = [&app, &ui, notYet](const QString& name, const QString& argument) {
        MenuPrograms programs;
        if (ui && ui->desktop())
            programs.shell = repairShellOf(ui->desktop()->forms());
        programs.pravap = [](AppState& a, const RepairShell& s) { return users::pravap(a, s); };
        programs.notYet = notYet;
        addProgramActions(app, programs, ui ? ui->desktop() : nullptr);
        runMenuProgram(app, name, argument, programs);
    };
    hooks.registerWindows = [](forms::Desktop& d) { registerProgramWindows(d); };
    return hooks;
}

}  // namespace dufo
