#pragma once
// The windows of the data export library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmexpdatWindow();

// Every window of the library.
forms::WindowDeclarations exportWindows();

}  // namespace dufo::outputs
