// The address label.
#include "vq_class/ui/controls/vq_hyperlink1.h"

#include "platform/mail/mail_program.h"
#include "vq_class/controls/link_rules.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace dufo {

vq_hyperlink1::vq_hyperlink1(const QString& address, QWidget* parent) : vq_label(address, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 238));
    setPalette(p);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

bool vq_hyperlink1::open()
{
    const auto url = controls::hyperlinkUrl(text());
    if (!url)
        return false;
    // A mail address goes to the mail layer: a new message in the user's mail program.
    if (url->scheme() == QStringLiteral("mailto"))
        return mail::odesli_mail(url->path(), QString(), QString(), true);
    return QDesktopServices::openUrl(*url);
}

void vq_hyperlink1::mouseReleaseEvent(QMouseEvent* e)
{
    vq_label::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        emit clicked();
        open();
    }
}

}  // namespace dufo
