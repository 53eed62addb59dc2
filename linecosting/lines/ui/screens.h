#pragma once
// The pictures of the costing's list-and-detail windows on the demo company: the list page, or
// the detail of the first row, with a few rows put into an empty table first.

#include "forms/ui/window_declaration.h"
#include "platform/table/engine/workarea.h"

#include <functional>

namespace dufo::linecosting {

// `fill` appends the rows when the window's table is empty; page 1 the list, 2 the detail.
QWidget* codeListPage(forms::ScreenStage& s, const forms::WindowFactory& factory, int page,
                      const std::function<void(WorkArea&)>& fill);

}  // namespace dufo::linecosting
