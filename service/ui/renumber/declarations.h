#pragma once
// The windows of the renumbering library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmadminWindow();

// Every window of the library.
forms::WindowDeclarations renumberWindows();

}  // namespace dufo
