#pragma once
// The notice dialogs by the batch's layout: fmcssz1p (0, before 2009), fmcssz2p (2, the 2009
// layout) and fmcssz3p (any other, the 2022 layout with chapter 9, which computes with `prac`).
// Each edits the record in place; true when the user chose to save.

class QWidget;

namespace dufo {
struct AppState;
class PracTables;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

bool editNotice(AppState& app, int verze, onz::cssz& zaznam, PracTables* prac, QWidget* parent = nullptr);

}  // namespace dufo::cssz
