#pragma once
// The pictures of the report engine's windows.

class QWidget;

namespace dufo::screens {

class Stage;

// The preview of the employee list over the demo company's employees.
QWidget* reportPreviewScreen(Stage& s);

}  // namespace dufo::screens
