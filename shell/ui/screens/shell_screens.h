#pragma once
// The pictures of the shell's windows: the sign-in, the password dialogs, the user
// administration and the main window with its toolbar and two document windows.

class QWidget;

namespace dufo::screens {

class Stage;

QWidget* loginScreen(Stage& s);
QWidget* passwordScreen(Stage& s);
QWidget* firstAdministratorScreen(Stage& s);
QWidget* usersScreen(Stage& s);
QWidget* rightsScreen(Stage& s);
QWidget* desktopScreen(Stage& s);

}  // namespace dufo::screens
