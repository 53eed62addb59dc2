#pragma once
// The windows of the annual tax settlement.

#include "forms/ui/window_declaration.h"

namespace dufo::tax {

forms::WindowDeclaration fmdaneWindow();
// Every window of this library.
forms::WindowDeclarations taxWindows();

}  // namespace dufo::tax
