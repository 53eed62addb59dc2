#pragma once
// The windows of the attendance import library.

#include "forms/ui/window_declaration.h"

namespace dufo::attendance {

forms::WindowDeclaration fmimp_dochWindow();
forms::WindowDeclaration fmimp_doch1Window();
forms::WindowDeclaration fmimp_doch2Window();

// Every window of the library.
forms::WindowDeclarations attendanceWindows();

}  // namespace dufo::attendance
