#pragma once
// The windows of the payslip mailing library.

#include "forms/ui/window_declaration.h"

namespace dufo::outputs {

forms::WindowDeclaration fmpasky_mapiWindow();

// Every window of the library.
forms::WindowDeclarations payslipWindows();

}  // namespace dufo::outputs
