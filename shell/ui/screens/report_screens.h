#pragma once
// The pictures of the report engine's windows.

class QWidget;

namespace dufo::screens {

class Stage;

// The preview of the employee list over the demo company's employees.
QWidget* reportPreviewScreen(Stage& s);
// The report variant editor over the catalogue of rep/, with one variant of the employee list.
QWidget* variantEditorScreen(Stage& s);
// The layout designer on the employee list.
QWidget* designerScreen(Stage& s);

}  // namespace dufo::screens
