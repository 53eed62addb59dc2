#pragma once
// The windows of the wage-compensation claims library.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclaration fmantivirWindow();
forms::WindowDeclarations antivirusWindows();

}  // namespace dufo::cssz
