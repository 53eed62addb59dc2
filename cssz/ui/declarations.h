#pragma once
// The windows of the registration batches: the batch list, the batch editor, the notice dialogs
// and the date question.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclarations csszWindows();

}  // namespace dufo::cssz
