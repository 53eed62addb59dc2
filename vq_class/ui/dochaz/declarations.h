#pragma once
// The windows of the attendance class library.

#include "forms/ui/window_declaration.h"

namespace dufo::dochaz {

forms::WindowDeclaration fmvybpracWindow();

// Every window of the library.
forms::WindowDeclarations dochazWindows();

}  // namespace dufo::dochaz
