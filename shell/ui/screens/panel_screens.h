#pragma once
// The print panel for the open period (FMTISKV) and the payroll archive (FMARCHIV).

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* panelScreen(Stage& s, const char* code);

}  // namespace dufo::screens
