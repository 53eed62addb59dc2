/*
 * Shows a trimmed address as underlined link text and, when the left button is released over it,
 * hands the URL to the system.
 */
#include "shell/ui/startup/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace dufo {

LinkLabel::LinkLabel(const QString& address, QWidget* parent) : QLabel(parent), address_(address.trimmed())
{
    setText(address_);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setStyleSheet(QStringLiteral("color: #0000c0;"));
    setToolTip(address_);
}

QUrl LinkLabel::target() const
{
    if (address_.contains(QLatin1Char('@')))
        return QUrl(QStringLiteral("mailto:") + address_);
    return QUrl::fromUserInput(address_);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the label and released outside it opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(target());
    QLabel::mouseReleaseEvent(event);
}

}  // namespace dufo
