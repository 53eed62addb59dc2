#pragma once
// The windows of the month close library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmuzavmWindow();

// Every window of the library.
forms::WindowDeclarations closeWindows();

}  // namespace dufo
