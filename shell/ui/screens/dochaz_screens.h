#pragma once
// The pictures of the attendance library's controls: a small window that places them on the
// demo company (for the picture only), and the employee picker.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* dochazControlsScreen(Stage& s);
QWidget* dochazPickerScreen(Stage& s);

}  // namespace dufo::screens
