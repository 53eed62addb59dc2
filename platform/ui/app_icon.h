#pragma once
// The program's own sign, drawn in code: the application icon of every window and the picture
// of the sign-in dialog.

#include <QIcon>
#include <QPixmap>

namespace dufo::ui {

// The sign as a square picture of the given side in pixels.
QPixmap programSign(int side);

// The sign in the usual icon sizes.
QIcon applicationIcon();

}  // namespace dufo::ui
