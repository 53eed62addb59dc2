#pragma once
// The pictures of the attendance library's grid and of its column chooser, over the demo
// company's employees.

class QWidget;

namespace dufo::screens {

class Stage;

// A window on the library's frmchild with its grid sorted by surname.
QWidget* dochazGridScreen(Stage& s);
// The chooser fmgrid over that grid's columns.
QWidget* fmgridScreen(Stage& s);

}  // namespace dufo::screens
