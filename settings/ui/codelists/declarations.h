#pragma once
// The windows of the code-list library.

#include "forms/ui/window_declaration.h"

namespace dufo::codelists {

forms::WindowDeclaration fmslozkymWindow();
forms::WindowDeclaration fmpojWindow();
forms::WindowDeclaration fmstredWindow();
forms::WindowDeclaration fmrizikaWindow();

// Every window of the library.
forms::WindowDeclarations codeListWindows();

}  // namespace dufo::codelists
