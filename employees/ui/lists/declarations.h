#pragma once
// The windows of the employee list pickers.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmpractWindow();

// Every window of the library.
forms::WindowDeclarations employeeListsWindows();

}  // namespace dufo::employees
