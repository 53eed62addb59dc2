#pragma once
// The windows of the ledger export library.

#include "forms/ui/window_declaration.h"

namespace dufo {

forms::WindowDeclaration fmexportWindow();
forms::WindowDeclaration fmhlakWindow();
forms::WindowDeclaration fmexpobdWindow();

// Every window of the library.
forms::WindowDeclarations ledgerWindows();

}  // namespace dufo
