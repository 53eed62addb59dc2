#pragma once
// The program as a clerk sees it once signed in: the real start-up on the demo installation,
// the sign-in answered as the demo's administrator, the main window with its menu, toolbar and
// background window.

class QWidget;

namespace dufo::forms {
class ScreenStage;
}

namespace dufo::screens {

QWidget* signedInScreen(forms::ScreenStage& s);

}  // namespace dufo::screens
