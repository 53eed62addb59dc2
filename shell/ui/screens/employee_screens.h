#pragma once
// Pictures of the employee register's windows on the demo company.

class QWidget;

namespace dufo::screens {

class Stage;

// The employee list.
QWidget* employeeListScreen(Stage& s);
// The card of the demo company's first employee on a page (its number, 1 to 9; not the tab order).
QWidget* employeeCardScreen(Stage& s, int page);

}  // namespace dufo::screens
