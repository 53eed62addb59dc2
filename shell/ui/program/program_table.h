#pragma once
// The program's table of what the subsystems add to the shell: the windows that each window
// library declares (one library a line) and the menu programs by their names. A window joins with
// its declaration beside its class; a program with one line.

#include "forms/ui/window_declaration.h"
#include "shell/startup/menu_programs.h"

class QWidget;

namespace dufo {

namespace forms {
class Desktop;
}

// Every window of the program, from the declarations of the window libraries, in the order in
// which their pictures are taken; the registry codes whose windows are not built yet last.
const forms::WindowDeclarations& programWindows();
// The registry made from them.
const forms::WindowRegistry& programRegistry();

// Declares every window of the program to the desktop.
void registerProgramWindows(forms::Desktop& desktop);

// Adds every built menu program to programs.actions (names in lower case). `desktop` is the
// program's desktop (null in tests without one).
void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop);

// The company choice of the start-up over the list open under FIRMY.
void chooseCompanyAtStartup(AppState& app);

}  // namespace dufo
