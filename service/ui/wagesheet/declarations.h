#pragma once
// The windows of the wage-sheet editor library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmedit_mzdyWindow();

// Every window of the library.
forms::WindowDeclarations wageSheetWindows();

}  // namespace dufo
