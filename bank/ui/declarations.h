#pragma once
// The windows of the payment-order library.

#include "forms/ui/window_declaration.h"

namespace dufo::bank {

// Every window of the library (pictures: their callers open them).
forms::WindowDeclarations bankWindows();

}  // namespace dufo::bank
