#pragma once
// The window of the statement readers' library.

#include "forms/ui/window_declaration.h"

namespace dufo::bank {

forms::WindowDeclaration fmibank_xlsWindow();
forms::WindowDeclarations statementWindows();

}  // namespace dufo::bank
