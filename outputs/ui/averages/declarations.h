#pragma once
// The windows of the hourly averages library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmprumWindow();
forms::WindowDeclaration fmkonpruWindow();

// Every window of the library.
forms::WindowDeclarations averagesWindows();

}  // namespace dufo::outputs
