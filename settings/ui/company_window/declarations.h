#pragma once
// The windows of the company settings library.

#include "forms/ui/window_declaration.h"

namespace dufo::company {

forms::WindowDeclaration fminfoWindow();

// Every window of the library.
forms::WindowDeclarations companyWindowWindows();

}  // namespace dufo::company
