#pragma once
// The windows of the sick notes and sick pay.

#include "forms/ui/window_declaration.h"

namespace dufo::sickness {

forms::WindowDeclaration fmnem09Window();
forms::WindowDeclaration fmnemdataWindow();
forms::WindowDeclaration fmprnemWindow();
forms::WindowDeclaration fmvypprumWindow();
forms::WindowDeclaration fmnem08Window();
forms::WindowDeclaration fmslozkanWindow();
forms::WindowDeclaration fmslozkanmWindow();

// Every window of the library.
forms::WindowDeclarations sicknessWindows();

}  // namespace dufo::sickness
