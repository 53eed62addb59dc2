#pragma once
// The windows of the contracts library.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmsmlouvyWindow();
forms::WindowDeclaration fmsmlouvaWindow();
forms::WindowDeclaration fmsmlouvaprWindow();

// The pictures' contracts on the demo company (written once): two templates and a contract of
// employee 1 on the first. False when the tables do not open or close.
bool contractSamples(forms::ScreenStage& s);

// Every window of the library.
forms::WindowDeclarations contractWindows();

}  // namespace dufo::employees
