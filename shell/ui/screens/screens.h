#pragma once
// The pictures of the windows: one entry per PNG, a name and a function that builds the window
// on a Stage and shows it (a modal dialog is shown, never run). The widget returned is grabbed.
// The shell's own windows and those below the window frame are pictured here; every other
// window's pictures come with its declaration.

#include "forms/ui/window_declaration.h"

#include <vector>

namespace dufo::screens {

using Screen = forms::Screen;

const std::vector<Screen>& screens();

}  // namespace dufo::screens
