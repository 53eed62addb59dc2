#pragma once
// The pictures of the permanent deductions and of the leave entitlement on the demo company.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* deductionScreen(Stage& s, const char* code);

}  // namespace dufo::screens
