#pragma once
// The windows of the recapitulation library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmtisk_rekWindow();

// Every window of the library.
forms::WindowDeclarations recapWindows();

}  // namespace dufo::outputs
