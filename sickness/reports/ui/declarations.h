#pragma once
// The windows of the sickness reports library.

#include "forms/ui/window_declaration.h"

namespace dufo::sickness {

forms::WindowDeclaration fmnemocWindow();

// Every window of the library.
forms::WindowDeclarations sicknessReportWindows();

}  // namespace dufo::sickness
