#pragma once
// The set-up windows of the production-line costing and the agency hours dialog's picture.

#include "forms/ui/window_declaration.h"

namespace dufo::linecosting {

// FMLINKY, FMSEST, FM_DCESTY and the picture of fmkeru_agent.
forms::WindowDeclarations setupWindows();

}  // namespace dufo::linecosting
