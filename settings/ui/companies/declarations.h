#pragma once
// The windows of the company list library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmfirmyWindow();
forms::WindowDeclaration fmfeditWindow();

// Every window of the library.
forms::WindowDeclarations companyListWindows();

}  // namespace dufo
