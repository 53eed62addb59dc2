#pragma once
// The windows of the health insurers' registration notices.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclaration fmpozpWindow();
forms::WindowDeclaration fmhromoWindow();

// Every window of the library.
forms::WindowDeclarations insurerWindows();

}  // namespace dufo::cssz
