#pragma once
// The windows of the monthly row entry library.

#include "forms/ui/window_declaration.h"

#include <optional>

namespace dufo::entry {

forms::WindowDeclaration fmslozkaWindow();
forms::WindowDeclaration fmslozkyWindow();

// The employee of the row pictures: the first with rows in `rows` (MESDATA or ZALDATA) on the
// demo company, with the tables of the row dialogs open and PRAC on him. Nullopt when a table
// does not open.
std::optional<qint64> pictureEmployee(forms::ScreenStage& s, const QString& rows);

// Every window of the library.
forms::WindowDeclarations entryWindows();

}  // namespace dufo::entry
