/*
 * Narrows the events seen by an application-wide filter to key presses meant for this window,
 * testing the event first and the widget after it.
 */
#include "forms/ui/frmchild.h"

#include <QApplication>

namespace dufo::forms {

QWidget* frmchild::keyTarget(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::KeyPress || isReleased())
        return nullptr;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)) || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return nullptr;
    return w;
}

}  // namespace dufo::forms
