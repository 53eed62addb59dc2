#pragma once
// The windows of the payroll entry hub library.

#include "forms/ui/window_declaration.h"

namespace dufo::monthly {

forms::WindowDeclaration fmvyplatyWindow();

// Every window of the library.
forms::WindowDeclarations hubWindows();

}  // namespace dufo::monthly
