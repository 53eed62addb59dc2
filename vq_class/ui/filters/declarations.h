#pragma once
// The windows of the filters and views library.

#include "forms/ui/window_declaration.h"

#include <optional>
#include <utility>

namespace dufo::filters {

forms::WindowDeclaration fmfiltryWindow();
forms::WindowDeclaration fmpohledyWindow();
forms::WindowDeclaration fmfiltr1Window();
forms::WindowDeclaration fmpohl1Window();
forms::WindowDeclaration fmzpr_pohlWindow();

// The pictures' filters and view of the demo company's employees, written once: the numbers of
// the first filter and of the view (0 when not written); nullopt without the demo company.
std::optional<std::pair<qint64, qint64>> filterSamples(forms::ScreenStage& s);

// Every window of the library.
forms::WindowDeclarations filterWindows();

}  // namespace dufo::filters
