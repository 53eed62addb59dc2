/*
 * Shows the date, name and password boxes of the sign-in and passes what happens in them to
 * SignIn, whose answers decide whether the dialog stays or closes. The constructor installs one
 * event filter on the three boxes; it turns focus changes into leaveName and leavePassword calls,
 * while the sign-in button goes through onPrihlasit. Closing itself moves the focus, so closing_
 * is set before the dialog ends and stops those changes from reaching SignIn again. refocusing_
 * does the same for the password box while the focus is put back on the name.
 */
#include "vq_class/ui/users/fm_login.h"

#include "forms/ui/escape.h"
#include "platform/ui/app_icon.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/ui/controls/vq_hyperlink1.h"
#include "vq_class/users/signin.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dufo::users {

fm_login::fm_login(AppState& app, SignIn& signIn, QWidget* parent) : frmmodal(app, parent), signIn_(signIn)
{
    setWindowTitle(signIn.caption());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    datum_ = new vq_datum(this);
    datum_->setDate(signIn.date);
    jmeno_ = new QLineEdit(signIn.name().trimmed(), this);
    jmeno_->setMaxLength(20);
    cislo_ = new QLineEdit(signIn.numberText(), this);
    // The number is display only: it comes from SignIn and is refreshed by showSelection, and the
    // focus never stops here.
    cislo_->setReadOnly(true);
    cislo_->setFocusPolicy(Qt::NoFocus);
    cislo_->setAlignment(Qt::AlignRight);
    heslo_ = new vq_heslo(this);
    prihlasit_ = new QPushButton(QStringLiteral(" Přihlásit"), this);
    konec_ = new QPushButton(QStringLiteral(" konec"), this);

    const int textWidth = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14;
    jmeno_->setMinimumWidth(textWidth);
    cislo_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Dnešní datum:"), this), 0, 0);
    form->addWidget(datum_, 0, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(QStringLiteral("Jméno uživatele:"), this), 1, 0);
    form->addWidget(jmeno_, 1, 1);
    form->addWidget(cislo_, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Heslo:"), this), 2, 0);
    form->addWidget(heslo_, 2, 1);
    form->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    auto* sign = new QLabel(this);
    sign->setPixmap(ui::programSign(96));
    sign->setFixedSize(96, 96);
    top->addWidget(sign, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(form, 1);

    auto* support = new QVBoxLayout;
    auto* phone = new QLabel(app.podpora_telefon.trimmed().isEmpty()
                                 ? QString()
                                 : QStringLiteral("Podpora: ") + app.podpora_telefon.trimmed(),
                             this);
    // An empty phone, web or mail entry hides its label, so the support column shows just what is
    // filled in.
    phone->setVisible(!app.podpora_telefon.trimmed().isEmpty());
    support->addWidget(phone);
    for (const QString& address : {app.podpora_web, app.podpora_email}) {
        auto* link = new vq_hyperlink1(address.trimmed(), this);
        link->setVisible(!address.trimmed().isEmpty());
        support->addWidget(link);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addLayout(support, 1);
    buttons->addWidget(prihlasit_);
    buttons->addWidget(konec_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // The order is set by hand because Enter in a box uses it too, through focusNextChild in the
    // event filter.
    setTabOrder(datum_, jmeno_);
    setTabOrder(jmeno_, heslo_);
    setTabOrder(heslo_, prihlasit_);
    setTabOrder(prihlasit_, konec_);

    for (QWidget* w : {static_cast<QWidget*>(datum_), static_cast<QWidget*>(jmeno_), static_cast<QWidget*>(heslo_)})
        w->installEventFilter(this);
    // The state machine gets each date change at once, so its date is current before the button is
    // pressed.
    connect(datum_, &vq_datum::dateChanged, this, [this](const QDate& d) { signIn_.date = d; });
    connect(prihlasit_, &QPushButton::clicked, this, &fm_login::onPrihlasit);
    connect(konec_, &QPushButton::clicked, this, &fm_login::reject);
    forms::onEscape(*this, [this] { reject(); }, forms::EscapeOrder::WindowFirst);

    if (signIn.name().trimmed().isEmpty())
        jmeno_->setFocus();
    else
        heslo_->setFocus();
}

// Name and number are read back from SignIn, not from what was typed, so the boxes show the user
// it settled on. A password typed for an earlier name is dropped.
void fm_login::showSelection()
{
    jmeno_->setText(signIn_.name().trimmed());
    cislo_->setText(signIn_.numberText());
    heslo_->clear();
}

// Called from inside a focus event, so done() waits for the event loop instead of closing the
// dialog while the focus is still moving. closing_ is set at once to silence the events that
// arrive in between.
void fm_login::closeLater(int result)
{
    closing_ = true;
    QTimer::singleShot(0, this, [this, result] { done(result); });
}

void fm_login::reject()
{
    // The flag comes first: hiding the dialog takes the focus from a box, and the filter would
    // otherwise treat that as leaving it.
    closing_ = true;
    QDialog::reject();
}

void fm_login::onPrihlasit()
{
    // A click on the button first takes the focus from a box, which may already have scheduled the
    // close; the click that follows must not sign in.
    if (closing_)
        return;
    signIn_.date = datum_->date();
    switch (signIn_.prihlasit(heslo_->text())) {
    case SignIn::Result::SignedIn:
        closing_ = true;
        accept();
        break;
    case SignIn::Result::Close:
        closing_ = true;
        QDialog::reject();
        break;
    // The dialog stays open with its boxes unchanged for another try.
    case SignIn::Result::Stay:
        break;
    }
}

bool fm_login::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The key is consumed here, so Enter in a box does not also press the dialog's default
        // button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter moves on to the next control, as Tab does
            focusNextChild();
            return true;
        }
    }
    if (closing_)
        return QDialog::eventFilter(watched, event);
    // Entering either box empties the password, so it is typed anew after every return to the
    // name.
    if (event->type() == QEvent::FocusIn && (watched == jmeno_ || watched == heslo_)) {
        heslo_->clear();
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // switching windows (a message box, another program) is not leaving the box
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && watched == jmeno_) {
            // There are three outcomes: an accepted name is shown, a close is scheduled, or the
            // focus goes back to the name.
            const auto answer = signIn_.leaveName(jmeno_->text());
            if (answer.accepted)
                showSelection();
            else if (answer.close)
                closeLater(QDialog::Rejected);
            else
                QTimer::singleShot(0, jmeno_, [this] {
                    // the box keeps the focus: taking it back from the next box is not leaving that one
                    refocusing_ = true;
                    // setFocus delivers the password box's FocusOut before it returns, so the flag
                    // needs to cover just this call. After a refused name the focus is already in
                    // the password box; without the flag, leavePassword would run for a box the
                    // user never used.
                    jmeno_->setFocus(Qt::OtherFocusReason);
                    refocusing_ = false;
                });
        } else if (leaving && watched == heslo_ && !refocusing_) {
            if (signIn_.leavePassword(heslo_->text()))
                closeLater(QDialog::Rejected);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dufo::users
