#pragma once
// The windows of the social-insurance overview library.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclarations overviewWindows();

}  // namespace dufo::cssz
