#pragma once
// The pictures of the shared controls: the search dialog and a sample form that holds every
// control of the controls library.

class QWidget;

namespace dufo::forms {
class ScreenStage;
}

namespace dufo::screens {

QWidget* searchScreen(forms::ScreenStage& s);
QWidget* controlsScreen(forms::ScreenStage& s);

}  // namespace dufo::screens
