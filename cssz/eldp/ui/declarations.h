#pragma once
// The windows of the record sheets.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclaration fmeldz1Window();
forms::WindowDeclaration fmeldpWindow();

// Every window of the library.
forms::WindowDeclarations eldpWindows();

}  // namespace dufo::cssz
