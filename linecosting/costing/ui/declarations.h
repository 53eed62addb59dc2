#pragma once
// The windows of the line costing run: FMKERU and its dialogs over the product and line tables.

#include "forms/ui/window_declaration.h"

namespace dufo::linecosting {

forms::WindowDeclarations costingWindows();

}  // namespace dufo::linecosting
