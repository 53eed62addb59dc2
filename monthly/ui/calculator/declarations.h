#pragma once
// The windows of the wage calculator library.

#include "forms/ui/window_declaration.h"

namespace dufo::monthly {

forms::WindowDeclaration fmkalkulWindow();

// Every window of the library.
forms::WindowDeclarations calculatorWindows();

}  // namespace dufo::monthly
