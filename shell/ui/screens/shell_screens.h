#pragma once
// The pictures of the shell's windows: the sign-in, the password dialogs, the user
// administration and the main window with its toolbar and two document windows.

class QWidget;

namespace dufo::forms {
class ScreenStage;
}

namespace dufo::screens {

QWidget* loginScreen(forms::ScreenStage& s);
QWidget* passwordScreen(forms::ScreenStage& s);
QWidget* firstAdministratorScreen(forms::ScreenStage& s);
QWidget* usersScreen(forms::ScreenStage& s);
QWidget* rightsScreen(forms::ScreenStage& s);
QWidget* desktopScreen(forms::ScreenStage& s);

}  // namespace dufo::screens
