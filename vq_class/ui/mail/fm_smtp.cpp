// The SMTP server settings window.
#include "vq_class/ui/mail/fm_smtp.h"

#include "vq_class/app_state.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dufo {

// Edits the stored SMTP settings: the constructor reads them once into the boxes, and uloz()
// builds a new set from the boxes and saves it. What the window doesn't show, the stored password
// and the timeout, is read again at saving and carried over. Saving closes the window only when
// uloz() succeeds, and "Konec" leaves the stored settings as they were.
fm_smtp::fm_smtp(AppState& app, QWidget* parent) : frmmodal(app, parent), app_(app)
{
    setObjectName(QStringLiteral("fm_smtp"));
    setWindowTitle(QStringLiteral("Nastavení poštovního serveru"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    server_ = new QLineEdit;
    server_->setObjectName(QStringLiteral("server"));
    port_ = new QSpinBox;
    port_->setObjectName(QStringLiteral("port"));
    port_->setRange(1, 65535);
    tls_ = new QComboBox;
    tls_->setObjectName(QStringLiteral("tls"));
    // Each entry carries its TlsMode as item data, and both loading and saving go by that value,
    // so the entries can be reordered or reworded freely.
    tls_->addItem(QStringLiteral("STARTTLS (obvykle port 587)"), int(mail::TlsMode::StartTls));
    tls_->addItem(QStringLiteral("TLS od začátku spojení (obvykle port 465)"), int(mail::TlsMode::Tls));
    tls_->addItem(QStringLiteral("Bez šifrování (port 25)"), int(mail::TlsMode::None));
    user_ = new QLineEdit;
    user_->setObjectName(QStringLiteral("uzivatel"));
    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("heslo"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(kSmtpPasswordLength);
    from_ = new QLineEdit;
    from_->setObjectName(QStringLiteral("odesilatel"));

    plain_ = new QCheckBox(QStringLiteral("Povolit nešifrované spojení (nebezpečné)"));
    plain_->setObjectName(QStringLiteral("nesifrovane"));
    plainWarning_ = new QLabel(QStringLiteral("Bez šifrování jde heslo i obsah zpráv (výplatní pásky) po síti čitelně. "
                                              "Povolte jen pro server ve vlastní chráněné síti."));
    plainWarning_->setObjectName(QStringLiteral("varovani"));
    plainWarning_->setWordWrap(true);
    plainWarning_->setStyleSheet(QStringLiteral("color: #b00000;"));
    connect(plain_, &QCheckBox::toggled, plainWarning_, &QWidget::setVisible);

    QString error;
    // When nothing can be read the window still opens, with default settings and port 587, which
    // suits the STARTTLS entry. The error text is not shown.
    const auto s = readSmtpSettings(app, &error);
    const mail::SmtpSettings current = s ? *s : mail::SmtpSettings{};
    server_->setText(current.host);
    port_->setValue(s ? current.port : 587);
    // findData() gives -1 for a mode that is not in the list; max() turns that into 0, the
    // STARTTLS entry.
    tls_->setCurrentIndex(std::max(0, tls_->findData(int(current.tls))));
    plain_->setChecked(current.allowPlain);
    // Set explicitly, because toggled is emitted only on a change: setChecked(false) on a box that
    // is already clear would leave the warning visible.
    plainWarning_->setVisible(current.allowPlain);
    user_->setText(current.user);
    // A sender equal to the user is shown as an empty box, which uloz() fills from the user again.
    // With user and sender both "a", changing the user to "b" therefore saves the sender as "b"
    // too.
    from_->setText(current.from == current.user ? QString() : current.from);
    // Only the fact that a password exists reaches the window, as the placeholder text; the
    // password itself is not put into the box.
    hasPassword_ = s && !current.password.isEmpty();
    password_->setPlaceholderText(hasPassword_ ? QStringLiteral("uloženo – prázdné pole heslo ponechá")
                                               : QStringLiteral("bez přihlášení"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Server:"), server_);
    form->addRow(QStringLiteral("Port:"), port_);
    form->addRow(QStringLiteral("Zabezpečení:"), tls_);
    form->addRow(QString(), plain_);
    form->addRow(QString(), plainWarning_);
    form->addRow(QStringLiteral("Uživatel:"), user_);
    form->addRow(QStringLiteral("Heslo:"), password_);
    form->addRow(QStringLiteral("Odesílatel:"), from_);
    from_->setPlaceholderText(QStringLiteral("jako uživatel"));

    auto* save = new QPushButton(QStringLiteral("Uložit"));
    save->setObjectName(QStringLiteral("ulozit"));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, [this] {
        if (uloz())
            accept();
    });
    auto* konec = new QPushButton(QStringLiteral("Konec"));
    konec->setObjectName(QStringLiteral("konec"));
    konec->setAutoDefault(false);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(konec);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(buttons);
    setMinimumWidth(440);
}

// Nothing is written until the checks have passed. The result decides whether the window closes,
// so after false the user can correct the boxes and try again.
bool fm_smtp::uloz()
{
    QString error;
    // Read afresh at each save, as the source of the values that the boxes can't supply.
    const auto before = readSmtpSettings(app_, &error);
    mail::SmtpSettings s;
    s.host = server_->text().trimmed();
    s.port = port_->value();
    s.tls = mail::TlsMode(tls_->currentData().toInt());
    s.allowPlain = plain_->isChecked();
    // Choosing the unencrypted mode is not enough by itself; the separate box must be ticked as
    // well. Without the tick the message is shown and the stored settings stay untouched.
    if (s.tls == mail::TlsMode::None && !s.allowPlain) {
        app_.vq->zprava({QStringLiteral("Bez šifrování lze poštu odesílat, jen když je povoleno nešifrované spojení."),
                         app_.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    s.user = user_->text().trimmed();
    s.from = from_->text().trimmed().isEmpty() ? s.user : from_->text().trimmed();
    // Taken as typed, without trimming, because blanks can be part of a password. An empty box
    // means "unchanged" when settings were read, and stays empty when there were none.
    s.password = password_->text();
    if (s.password.isEmpty() && before)
        s.password = before->password;
    // The timeout has no box here; without this line each save would put it back to the default of
    // SmtpSettings.
    if (before)
        s.timeoutSeconds = before->timeoutSeconds;
    return saveSmtpSettings(app_, s);
}

}  // namespace dufo
