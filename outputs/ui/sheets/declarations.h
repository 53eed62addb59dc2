#pragma once
// The windows of the wage sheets library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmmzdlistWindow();

// Every window of the library.
forms::WindowDeclarations sheetWindows();

}  // namespace dufo::outputs
