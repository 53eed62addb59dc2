#pragma once
// The windows of the employee list library.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmpracWindow();

// Every window of the library.
forms::WindowDeclarations employeeListWindows();

}  // namespace dufo::employees
