#pragma once
// Where a window opens: never past the edges of the space it opens in (the MDI area for a
// document window, the screen's available area, without panels, for a dialog).

class QRect;
class QWidget;

namespace dufo::forms {

// Shrinks `window` (down to its minimum size) to fit `area` with its frame, then moves it so
// that the frame lies inside `area`; a window larger than `area` even at its minimum size keeps
// its top left corner inside. `area` is in the coordinates of the window's position.
void keepInside(QWidget& window, const QRect& area);

// keepInside for a top-level window and the available area of its screen (the primary screen
// when it has none yet).
void keepOnScreen(QWidget& window);

}  // namespace dufo::forms
