#pragma once
// The program's table of what the subsystems add to the shell: the registered windows by their
// codes and the menu programs by their names. A window or a program joins with one line.

#include "shell/startup/menu_programs.h"

class QWidget;

namespace dufo {

namespace forms {
class Desktop;
}

// Registers every built window with the form manager's registry.
void registerProgramWindows(forms::Desktop& desktop);

// Adds every built menu program to programs.actions (names in lower case). `desktop` is the
// program's desktop (null in tests without one).
void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop);

// The company choice of the start-up over the list open under FIRMY.
void chooseCompanyAtStartup(AppState& app);

}  // namespace dufo
