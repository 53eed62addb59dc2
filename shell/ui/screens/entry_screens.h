#pragma once
// The pictures of the wage-row dialogs and the standing components on the demo company.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* entryScreen(Stage& s, const char* code);

}  // namespace dufo::screens
