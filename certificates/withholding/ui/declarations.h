#pragma once
// The windows of the withholding-tax certificate.

#include "forms/ui/window_declaration.h"

namespace dufo::certificates {

forms::WindowDeclarations withholdingWindows();

}  // namespace dufo::certificates
