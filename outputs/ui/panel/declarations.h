#pragma once
// The windows of the print panel library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmtiskvWindow();
forms::WindowDeclaration fmarchivWindow();

// Every window of the library.
forms::WindowDeclarations panelWindows();

}  // namespace dufo::outputs
