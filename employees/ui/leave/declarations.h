#pragma once
// The windows of the leave library.

#include "forms/ui/window_declaration.h"

namespace dufo::leave {

forms::WindowDeclaration fmdovolWindow();
forms::WindowDeclaration fmdovoldWindow();

// Every window of the library.
forms::WindowDeclarations leaveWindows();

}  // namespace dufo::leave
