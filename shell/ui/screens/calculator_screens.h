#pragma once
// The picture of the wage calculator on the first demo employee.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* calculatorScreen(Stage& s);

}  // namespace dufo::screens
