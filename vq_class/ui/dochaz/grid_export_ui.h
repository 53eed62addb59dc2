#pragma once
// export() of the attendance grid: the rows it shows, with its visible columns in display order
// and its substitutions (nahrada), to a file the user chooses in the save dialog; titled with
// the caption of the grid's window. The work is grid_export.h's.

#include "vq_class/dochaz/grid_export.h"

namespace dufo::dochaz {

class vq_grid;

// `choose` empty: the save dialog (platform/ui/save_dialog.h).
ExportOutcome export_(AppState& app, vq_grid& grid, const ChooseExportFile& choose = {});

}  // namespace dufo::dochaz
