#pragma once
// The pictures of the update check's windows, the FTP progress and the wage-sheet editor.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* wageSheetScreen(Stage& s);
QWidget* fmaktScreen(Stage& s);
QWidget* aktwebScreen(Stage& s);
QWidget* fmftpScreen(Stage& s);

}  // namespace dufo::screens
