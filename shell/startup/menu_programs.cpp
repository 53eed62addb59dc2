/*
 * Carries out a menu program by name: the rights gate comes first, then the built-in repairs, the
 * pravap hook, the table of actions and finally a notice. The RepairShell built here gives those
 * programs access to the form manager's windows and toolbar.
 */
#include "shell/startup/menu_programs.h"

#include "forms/frm_admin.h"
#include "vq_class/app_state.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"

namespace dufo {

RepairShell repairShellOf(forms::frm_admin& forms)
{
    RepairShell shell;
    // The lambdas hold a reference, so the form manager must outlive the shell; the toolbar is
    // looked up at each call and may be absent.
    shell.posledni = [&forms] { return forms.posledni(); };
    shell.enableToolbar = [&forms](bool on) {
        if (forms.tool)
            forms.tool->setall(on);
    };
    shell.refreshToolbar = [&forms] {
        if (forms.tool)
            forms.tool->Refresh();
    };
    return shell;
}

QStringList builtMenuPrograms()
{
    return {QStringLiteral("opravas"), QStringLiteral("opravai"), QStringLiteral("pravap")};
}

bool runMenuProgram(AppState& app, const QString& name, const QString& argument, const MenuPrograms& programs)
{
    if (const auto gate = spravaProgramu(name); gate && !smi_spravovat(app, *gate))
        return false;
    if (name == QLatin1String("opravas")) {
        // the repair refuses while a window is open and keeps the toolbar off while it runs
        const int kind = argument.trimmed() == QLatin1String("0") ? SETTINGS_TABLES : COMPANY_TABLES;
        opravas(app, kind, programs.shell);
        return true;
    }
    if (name == QLatin1String("opravai")) {
        opravai(app, programs.shell);
        return true;
    }
    // Without the hook, pravap falls through to the actions and then to the notice.
    if (name == QLatin1String("pravap") && programs.pravap)
        return programs.pravap(app, programs.shell);
    // The name is lowercased for the lookup, so keys in actions must be lower case.
    if (const auto it = programs.actions.find(name.trimmed().toLower()); it != programs.actions.end())
        return it->second(app, programs.shell, argument);
    if (programs.notYet)
        programs.notYet(name);
    else
        notYet(app, name);
    return false;
}

}  // namespace dufo
