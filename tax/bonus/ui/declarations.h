#pragma once
// The windows of the tax-bonus refund request.

#include "forms/ui/window_declaration.h"

namespace dufo::tax {

forms::WindowDeclarations bonusWindows();

}  // namespace dufo::tax
