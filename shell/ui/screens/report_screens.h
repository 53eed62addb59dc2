#pragma once
// The pictures of the report engine's windows.

class QWidget;

namespace dufo::forms {
class ScreenStage;
}

namespace dufo::screens {

// The preview of the employee list over the demo company's employees.
QWidget* reportPreviewScreen(forms::ScreenStage& s);
// The layout designer on the employee list.
QWidget* designerScreen(forms::ScreenStage& s);

}  // namespace dufo::screens
