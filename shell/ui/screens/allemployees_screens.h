#pragma once
// The pictures of the one-component window and its two dialogs on the demo company.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* allEmployeesScreen(Stage& s, const char* code);

}  // namespace dufo::screens
