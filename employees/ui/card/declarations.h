#pragma once
// The windows of the employee card library.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmpraceditWindow();

// Every window of the library.
forms::WindowDeclarations employeeCardWindows();

}  // namespace dufo::employees
