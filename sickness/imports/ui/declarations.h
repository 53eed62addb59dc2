#pragma once
// The windows of the notification imports' library.

#include "forms/ui/window_declaration.h"

namespace dufo::sickness {

forms::WindowDeclaration fmvypracdpnWindow();
forms::WindowDeclaration fmdavky25Window();
forms::WindowDeclaration fmdavky25pWindow();

// Every window of the library.
forms::WindowDeclarations importWindows();

}  // namespace dufo::sickness
