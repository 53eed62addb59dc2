#pragma once
// The windows of the update check library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmaktWindow();
forms::WindowDeclaration aktwebWindow();

// Every window of the library.
forms::WindowDeclarations updateWindows();

}  // namespace dufo
