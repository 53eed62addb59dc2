// Keeping windows inside the space they open in.
#include "forms/ui/placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dufo::forms {

// Fits a window into an area in two steps, first the size and then the position, both reckoned
// with the frame. The screen variant only picks the area and hands over to the first function.
void keepInside(QWidget& window, const QRect& area)
{
    if (area.isEmpty())
        return;
    const QRect outer = window.frameGeometry();
    const QSize frame = outer.size() - window.size();
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    // Measured again, because the resize may have changed the size or stopped at the minimum.
    const QSize size = window.frameGeometry().size();
    // With an area from 0 to 1000, a 300 wide frame at 900 goes to 700; one 1200 wide gets -200
    // from the inner min, and the outer max brings it back to 0.
    const int x = std::max(area.left(), std::min(outer.left(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.top() + area.height() - size.height()));
    if (x != outer.left() || y != outer.top())
        window.move(window.pos() + QPoint(x - outer.left(), y - outer.top()));
}

void keepOnScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        keepInside(window, screen->availableGeometry());
}

}  // namespace dufo::forms
