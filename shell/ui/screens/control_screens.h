#pragma once
// The pictures of the shared controls: the search dialog and a sample form that holds every
// control of the controls library.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* searchScreen(Stage& s);
QWidget* controlsScreen(Stage& s);

}  // namespace dufo::screens
