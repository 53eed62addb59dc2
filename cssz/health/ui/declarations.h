#pragma once
// The windows of the health-insurance overview library.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclarations healthWindows();

}  // namespace dufo::cssz
