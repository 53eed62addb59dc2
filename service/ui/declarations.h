#pragma once
// The windows of the service library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmprg_nastWindow();
forms::WindowDeclaration fm_prostrwWindow();

// Every window of the library.
forms::WindowDeclarations serviceWindows();

}  // namespace dufo
