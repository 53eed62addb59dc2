/*
 * Builds the small widgets of the users' dialogs: a password box, an address label and a drawn
 * logo. The label decides once, in its constructor, whether its text is an address that can be
 * opened, and keeps the result for later clicks.
 */
#include "vq_class/ui/users/widgets.h"

#include <QDesktopServices>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace dufo::users {

QLineEdit* passwordBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(10);
    // The pattern also matches an empty text, so the box can be cleared. The validator belongs to
    // the box and goes with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), e));
    return e;
}

QUrl AddressLink::urlOf(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty() || a.contains(QLatin1Char(' ')))
        return {};
    const QUrl url(a, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Other schemes fall through to the empty result, and so does a web address without a host or
    // typed without its scheme.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url;
    // A colon rules the text out as a mail address, so a text with some other scheme in front is
    // not turned into one.
    if (url.scheme().isEmpty() && a.contains(QLatin1Char('@')) && !a.contains(QLatin1Char(':'))) {
        QUrl mail;
        mail.setScheme(QStringLiteral("mailto"));
        mail.setPath(a);
        return mail;
    }
    return {};
}

AddressLink::AddressLink(const QString& address, QWidget* parent) : QLabel(parent)
{
    const QString a = address.trimmed();
    setVisible(!a.isEmpty());
    const QUrl url = urlOf(a);
    if (url.isEmpty()) {
        setText(a.toHtmlEscaped());
        return;
    }
    // The link target is a mere placeholder; the checked address travels in the handler below. The
    // text is escaped so that characters such as "<" are shown and not read as markup.
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(a.toHtmlEscaped()));
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QLabel::linkActivated, this, [url] { QDesktopServices::openUrl(url); });
}

QLabel* logoPlaceholder(QWidget* parent)
{
    QPixmap pix(96, 96);
    // A new pixmap has undefined content; the fill also keeps the corners outside the rounded
    // frame transparent.
    pix.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label; a pixmap
        // should not be copied while it is being painted on.
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(181, 219, 219));
        p.setPen(QPen(QColor(40, 90, 110), 2));
        p.drawRoundedRect(QRectF(3, 3, 90, 90), 14, 14);
        QFont f = p.font();
        f.setBold(true);
        f.setPointSize(15);
        p.setFont(f);
        p.setPen(QColor(40, 90, 110));
        p.drawText(QRectF(3, 3, 90, 90), Qt::AlignCenter, QStringLiteral("DUFO"));
    }
    auto* l = new QLabel(parent);
    l->setPixmap(pix);
    l->setFixedSize(pix.size());
    return l;
}

}  // namespace dufo::users
