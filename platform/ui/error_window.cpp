// The error window fm_chyba.
#include "platform/ui/error_window.h"
#include "platform/ui/standard_icons.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace dufo::ui {

ErrorWindow::ErrorWindow(const ErrorReport& report, QWidget* parent, UrlOpener openUrl,
                         std::function<void()> mailFailed, MailSender sendMail)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fm_chyba"));
    setWindowTitle(report.caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QIcon stop = ui::standardIcon(this, QStyle::SP_MessageBoxCritical);
    // A missing file or a null icon falls back to the critical icon in the title bar. The picture
    // beside the texts is the critical one in either case.
    const QIcon own = QFileInfo::exists(report.iconFile) ? QIcon(report.iconFile) : QIcon();
    setWindowIcon(own.isNull() ? stop : own);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto add = [&](const QString& text) {
        auto* l = new QLabel(text);
        // Report texts may contain characters such as "<", which plain text shows as they are
        // instead of reading them as markup. The texts can be selected with the mouse for copying.
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addWidget(l);
        return l;
    };
    QFont bold = font();
    bold.setBold(true);
    add(QStringLiteral("Ve vykonávání programu nastal chybový stav !"))->setFont(bold);
    for (const QString& line : errorLines(report))
        add(line)->setWordWrap(true);
    add(QStringLiteral("Informujte správce programu !"))->setFont(bold);
    if (!report.mailAddress.trimmed().isEmpty()) {
        const QString text = QStringLiteral("Odeslat chybové hlášení programátorovi: ") + report.mailAddress.trimmed();
        // The href is only a placeholder that makes the label clickable; the handler below knows
        // the real target. This label is rich text, so the address has to be escaped.
        auto* link = new QLabel(QStringLiteral("<a href=\"mail\">%1</a>").arg(text.toHtmlEscaped()));
        link->setObjectName(QStringLiteral("mail"));
        link->setTextFormat(Qt::RichText);
        link->setToolTip(QStringLiteral("Připraví e-mail s chybovým hlášením"));
        link->setCursor(Qt::PointingHandCursor);
        // Both forms of the mail are built now and copied into the handler, which therefore does
        // not depend on the report reference after the constructor returns.
        const ErrorMail mail = errorMail(report);
        const QUrl url = errorMailUrl(report);
        connect(link, &QLabel::linkActivated, this, [mail, url, openUrl, mailFailed, sendMail] {
            // Exactly one way is tried: sendMail if set, else openUrl, else the desktop. A
            // sendMail that fails does not fall back to the mailto: address; it only leads to
            // mailFailed. The window stays open in each case.
            const bool opened = sendMail ? sendMail(mail) : openUrl ? openUrl(url) : QDesktopServices::openUrl(url);
            if (!opened && mailFailed)
                mailFailed();
        });
        texts->addSpacing(6);
        texts->addWidget(link);
    }

    auto* icon = new QLabel;
    icon->setPixmap(stop.pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    body->addWidget(icon);
    body->addLayout(texts, 1);

    auto* go = new QPushButton(QStringLiteral(" POKRAČOVAT"));
    go->setObjectName(QStringLiteral("pokracovat"));
    auto* quit = new QPushButton(QStringLiteral("UKONČIT PROGRAM"));
    quit->setObjectName(QStringLiteral("ukoncit"));
    go->setDefault(true);
    for (QPushButton* b : {go, quit})
        b->setMinimumWidth(b->sizeHint().width() + 24);
    // Going on takes the same path as Esc, a plain reject, and leaves choice_ at its initial
    // Continue. Only the quit button changes choice_, so callers read choice() and not the
    // dialog's result code.
    connect(go, &QPushButton::clicked, this, &QDialog::reject);
    connect(quit, &QPushButton::clicked, this, [this] {
        choice_ = ErrorChoice::Quit;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(quit);
    buttons->addStretch();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(18, 16, 18, 14);
    lay->setSpacing(14);
    lay->addLayout(body);
    lay->addLayout(buttons);
    setMinimumWidth(420);
}

}  // namespace dufo::ui
