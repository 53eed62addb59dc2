#pragma once
// The windows of the monthly data library.

#include "forms/ui/window_declaration.h"

namespace dufo::mesdata {

forms::WindowDeclaration fmmesdataWindow();

// Every window of the library.
forms::WindowDeclarations mesdataWindows();

}  // namespace dufo::mesdata
