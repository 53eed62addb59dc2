#pragma once
// The windows of the statistics library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmstatisWindow();

// Every window of the library.
forms::WindowDeclarations statisticsWindows();

}  // namespace dufo::outputs
