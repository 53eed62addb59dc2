#pragma once
// The windows of the employee benefits library.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmbenefityWindow();
forms::WindowDeclaration fmbenlimprWindow();
forms::WindowDeclaration fmtiskbenWindow();

// Every window of the library.
forms::WindowDeclarations benefitWindows();

}  // namespace dufo::employees
