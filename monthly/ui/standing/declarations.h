#pragma once
// The windows of the standing components library.

#include "forms/ui/window_declaration.h"

namespace dufo::standing {

forms::WindowDeclaration fmstdataWindow();

// Every window of the library.
forms::WindowDeclarations standingWindows();

}  // namespace dufo::standing
