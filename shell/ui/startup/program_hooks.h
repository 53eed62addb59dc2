#pragma once
// The program's start-up hooks: the sign-in, the user's rights and parameters, and the programs
// of the main menu with the administrator's gates. The program's main and the tests use them.

#include "shell/ui/startup/program_ui.h"

namespace dufo {

// The hooks of the program over `app`. `ui` is read when a menu program runs (the form manager's
// windows and toolbar); it may be set after the call, before the start-up runs.
StartupHooks programHooks(AppState& app, ProgramStartupUi* const& ui);

}  // namespace dufo
