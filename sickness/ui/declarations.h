#pragma once
// The windows of the sick notes and sick pay.

#include "forms/ui/window_declaration.h"

#include <functional>

namespace dufo {
class WorkArea;
}

namespace dufo::sickness {

class nemoc2009;

forms::WindowDeclaration fmnem09Window();
forms::WindowDeclaration fmizolackaWindow();
forms::WindowDeclaration fmpriloha_h20Window();
forms::WindowDeclaration fmnemdataWindow();
forms::WindowDeclaration fmprnemWindow();
forms::WindowDeclaration fmvypprumWindow();
forms::WindowDeclaration fmnem08Window();
forms::WindowDeclaration fmslozkanWindow();
forms::WindowDeclaration fmslozkanmWindow();

// For the pictures: the tables of the entry form opened in the stage's session and shared with
// its dialogs, and NEMDATA on the first sickness item of the open period that `pick` takes (at end
// of file when there is none). Null when a table does not open.
WorkArea* pictureItem(forms::ScreenStage& s, const std::function<bool(WorkArea&)>& pick);
// ... that item loaded into a record object of the session (kept until the next picture).
nemoc2009* pictureObject(forms::ScreenStage& s, const std::function<bool(WorkArea&)>& pick);

// Every window of the library.
forms::WindowDeclarations sicknessWindows();

}  // namespace dufo::sickness
