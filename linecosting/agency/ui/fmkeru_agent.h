#pragma once
// fmkeru_agent "Zadání fakturace za pracovníky po linkách": the agency workers' hours of one
// month per line, edited, imported from attendance data and saved.

#include "forms/ui/frmmodal.h"

namespace dufo {
struct AppState;
}

namespace dufo::linecosting {

// The button "Doplnění fakturovaných hodin" of both costing windows: prepares ZIR_AGENT1 and
// CELK_AGENT1 of `obdobi` in the window's session `dataSession` (LINKY, PRAC, ZIR_AGENT,
// D_CESTY, DOD and ZIR_LINKY open there) and opens the dialog on them; returns when it closes.
void doplneniFakturovanychHodin(AppState& app, int dataSession, int obdobi);

}  // namespace dufo::linecosting
