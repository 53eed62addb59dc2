#pragma once
// The windows of the shared pickers.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmvyberWindow();
forms::WindowDeclaration fmvypracWindow();
forms::WindowDeclaration fmvybstrWindow();
forms::WindowDeclaration fmkalendarWindow();
forms::WindowDeclaration fmnewWindow();
forms::WindowDeclaration fmdatumWindow();
forms::WindowDeclaration fmpozorWindow();

// Every window of the library.
forms::WindowDeclarations pickerWindows();

}  // namespace dufo
