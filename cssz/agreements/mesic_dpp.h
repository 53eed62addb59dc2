#pragma once
// MESIC_DPP.DBF in the company folder: the rows of the open period's report, from which the month
// close learns whose start of agreement has been reported (PRAC, OBDOBI, NV_DPP).

#include "cssz/agreements/pom_dpp.h"

#include <QString>

#include <vector>

namespace dufo {
struct AppState;
}

namespace dufo::cssz {

// The rows, each with `obdobi` in OBDOBI, written as a new table beside the old one and put in
// its place only when whole; an existing file is replaced without a question. On failure the
// stop message "Kopírování do souboru MESIC_DPP.DBF se nezdařilo." / "Tato chyba má vliv na
// správný výpočet DPP ." is shown, the old file stays as it was, and false is returned.
bool zapis_mesic_dpp(AppState& app, int obdobi, std::vector<DppRow> rows);

}  // namespace dufo::cssz
