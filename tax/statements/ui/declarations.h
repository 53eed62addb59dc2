#pragma once
// The windows of the yearly tax statements.

#include "forms/ui/window_declaration.h"

namespace dufo::tax {

forms::WindowDeclarations statementWindows();

}  // namespace dufo::tax
