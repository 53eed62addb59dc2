#pragma once
// The windows of the report on agreements to perform work.

#include "forms/ui/window_declaration.h"

namespace dufo::cssz {

forms::WindowDeclarations agreementWindows();

}  // namespace dufo::cssz
