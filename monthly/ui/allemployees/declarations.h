#pragma once
// The windows of the all-employees entry library.

#include "forms/ui/window_declaration.h"

namespace dufo::allemployees {

forms::WindowDeclaration fmzadejslWindow();
forms::WindowDeclaration fmzal_slWindow();
forms::WindowDeclaration fmimp_slWindow();

// Every window of the library.
forms::WindowDeclarations allEmployeesWindows();

}  // namespace dufo::allemployees
