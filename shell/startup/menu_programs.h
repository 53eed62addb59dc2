#pragma once
// The programs of the main menu that are not windows: the administrator's gate first, then the
// program itself, or the notice that it is not available yet.

#include "dictionary/repair.h"
#include "forms/not_yet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace dufo {

struct AppState;

namespace forms {
class frm_admin;
}

struct MenuPrograms {
    // The open registered windows and the main toolbar, for the programs that need every window
    // closed and the toolbar off while they run.
    RepairShell shell;
    // The user administration window (menu "Uživatelé").
    std::function<bool(AppState&, const RepairShell&)> pravap;
    // The menu programs of the subsystems, by name (the argument is the menu's).
    using Action = std::function<bool(AppState&, const RepairShell&, const QString& argument)>;
    std::map<QString, Action> actions;
    // A program that is not available yet: its notice.
    std::function<void(const QString& name)> notYet;
};

// The shell of the form manager: its window count and its toolbar (none when it has none).
RepairShell repairShellOf(forms::frm_admin& forms);


// Runs a program of the main menu ("konec" is the caller's). An administrator's program asks
// smi_spravovat first and stops when refused. False when it was refused or did not run.
bool runMenuProgram(AppState& app, const QString& name, const QString& argument, const MenuPrograms& programs);

// The menu programs that runMenuProgram carries out; every other one gets the notice.
QStringList builtMenuPrograms();

}  // namespace dufo
