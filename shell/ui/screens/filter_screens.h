#pragma once
// The pictures of the filter and view windows, on a filter and a view written into the demo
// company.

class QWidget;

namespace dufo::screens {

class Stage;

// code: FMFILTRY, FMFILTR1, FMPOHLEDY, FMPOHL1, FMZPR_POHL.
QWidget* filterScreen(Stage& s, const char* code);

}  // namespace dufo::screens
