#pragma once
// The pictures of the company settings windows.

class QWidget;

namespace dufo::screens {

class Stage;

// fminfo on the demo company, showing page `page` (1 to 8).
QWidget* companySettingsScreen(Stage& s, int page);

}  // namespace dufo::screens
