#pragma once
// Esc in a window. A window that answers Esc says here what Esc does, and nothing else in it
// looks at the key:
//
//     forms::onEscape(*this, [this] { release_form(); });                  // closes
//     forms::onEscape(*this, [this] { reject(); });                        // a dialog's cancel
//     forms::onEscape(*this, [this] { storno_->click(); });                // a button's
//     forms::onEscape(*this, [this] { release_form(); }, forms::EscapeOrder::WindowFirst);
//     forms::escapeClicks(*this, *konec_);                                 // as its shortcut
//
// ControlsFirst: the window takes the Esc that its focused control leaves (a cell editor or an
// open list closes first), the way a dialog takes it. WindowFirst: the window takes Esc before
// any of its controls, wherever the focus is inside it (the list windows, whose Esc always
// closes), unless a dialog or a popup over it is up.

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace dufo::forms {

enum class EscapeOrder { ControlsFirst, WindowFirst };

// Esc in `window` runs `action` and goes no further. The handler lives as long as the window;
// it is returned for a caller that keeps note of it.
QObject* onEscape(QWidget& window, std::function<void()> action, EscapeOrder order = EscapeOrder::ControlsFirst);
// Esc in `window` presses `button` as its shortcut would: Esc without a modifier, only while the
// button is visible and enabled; otherwise the key goes on (to a dialog's own cancel, for one).
QObject* escapeClicks(QWidget& window, QAbstractButton& button);

}  // namespace dufo::forms
