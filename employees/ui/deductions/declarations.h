#pragma once
// The windows of the permanent deductions library.

#include "forms/ui/window_declaration.h"

namespace dufo::deductions {

forms::WindowDeclaration fmtrvsrazWindow();
forms::WindowDeclaration fmslozkatWindow();

// Every window of the library.
forms::WindowDeclarations deductionWindows();

}  // namespace dufo::deductions
