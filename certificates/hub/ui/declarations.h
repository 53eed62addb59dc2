#pragma once
// The windows of the certificate hub.

#include "forms/ui/window_declaration.h"

namespace dufo::certificates {

forms::WindowDeclarations hubWindows();

}  // namespace dufo::certificates
