#pragma once
// The pictures of single employee-card pages, each alone in a tab frame on the demo company's
// first employee.

class QWidget;

namespace dufo::screens {

class Stage;

// Page `page` of the employee card (2: tax and insurance, 3: children and spouse).
QWidget* employeePageScreen(Stage& s, int page);

}  // namespace dufo::screens
