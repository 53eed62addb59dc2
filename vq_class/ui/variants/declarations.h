#pragma once
// The windows of the report variants library.

#include "forms/ui/window_declaration.h"

namespace dufo::variants {

forms::WindowDeclaration fmreportyWindow();

// Every window of the library.
forms::WindowDeclarations variantWindows();

}  // namespace dufo::variants
