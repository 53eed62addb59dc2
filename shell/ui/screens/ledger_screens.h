#pragma once
// The pictures of the ledger windows on the demo company.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* ledgerScreen(Stage& s, const char* code);

}  // namespace dufo::screens
