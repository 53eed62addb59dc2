#pragma once
// The windows of the print dialog library.

#include "forms/ui/window_declaration.h"

namespace dufo::print {

forms::WindowDeclaration fm_tiskwWindow();

// Every window of the library.
forms::WindowDeclarations printWindows();

}  // namespace dufo::print
