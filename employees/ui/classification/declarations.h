#pragma once
// The windows of the classification library.

#include "forms/ui/window_declaration.h"

namespace dufo::employees {

forms::WindowDeclaration fmzarazeniWindow();
forms::WindowDeclaration fmvyzarWindow();

// The pictures' classifications on the demo company (written once). False when the table does
// not open or close.
bool classificationSamples(forms::ScreenStage& s);

// Every window of the library.
forms::WindowDeclarations classificationWindows();

}  // namespace dufo::employees
