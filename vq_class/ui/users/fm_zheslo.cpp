/*
 * Two modal dialogs that collect a user's name and passwords. The password change dialog checks
 * nothing itself: its buttons just accept or reject, and whoever ran it reads the three password
 * boxes afterwards. The dialog for the first administrator goes further and calls
 * zaloz_prvniho_spravce() from its button, closing as accepted only when that returns true.
 */
#include "vq_class/ui/users/fm_zheslo.h"

#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/users/login.h"
#include "vq_class/vq_proc.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::users {

namespace {

// A line edit that shows a value but takes neither typing nor focus, so Tab passes over it. The
// parent owns it.
QLineEdit* shownOnly(const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

fm_zheslo::fm_zheslo(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // app.vq is dereferenced here, so it must be set before the dialog is built. An empty fmtext
    // falls back to the program's own caption.
    setWindowTitle(app.vq->fmtext.isEmpty() ? app.msgcap : app.vq->fmtext);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    // Qt's default tab order is the order of creation, so these five lines also fix the way Tab
    // moves: old password, new, repeated, then the two buttons.
    puvodni_ = new vq_heslo(this);
    nove_ = new vq_heslo(this);
    znovu_ = new vq_heslo(this);
    ulozit_ = new QPushButton(QStringLiteral("ULOŽIT"), this);
    konec_ = new QPushButton(QStringLiteral("konec"), this);
    // Buttons in a QDialog are auto-default unless told otherwise; Enter in a password box would
    // then press one of them and close the dialog before the other boxes are filled.
    ulozit_->setAutoDefault(false);
    konec_->setAutoDefault(false);

    auto* number = shownOnly(QString::number(app.uz_cislo), this);
    number->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Číslo uživatele:"), number);
    form->addRow(QStringLiteral("Jméno uživatele:"), shownOnly(app.uz_jmeno.trimmed(), this));
    form->addRow(QStringLiteral("Původní heslo:"), puvodni_);
    form->addRow(QStringLiteral("Nové heslo:"), nove_);
    form->addRow(QStringLiteral("Zopakovat nové heslo:"), znovu_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    puvodni_->installEventFilter(this);
    connect(ulozit_, &QPushButton::clicked, this, &QDialog::accept);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);
    puvodni_->setFocus();
}

// Empties the old password whenever its box gains focus, also when the user comes back to it or to
// the window, so it is typed anew each time. The new passwords are left alone. The event is passed
// on, because the box still has to take the focus.
bool fm_zheslo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == puvodni_ && event->type() == QEvent::FocusIn)
        puvodni_->clear();
    return QDialog::eventFilter(watched, event);
}

fm_prvni_spravce::fm_prvni_spravce(AppState& app, QWidget* parent) : frmmodal(app, parent), app_(app)
{
    setWindowTitle(QStringLiteral("První správce"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* intro = new QLabel(QStringLiteral("V souboru uživatelů zatím není žádný uživatel.\n"
                                            "Zadejte jméno a heslo prvního správce programu."),
                             this);
    jmeno_ = new QLineEdit(this);
    // The limit holds for pasted text as well as for typing.
    jmeno_->setMaxLength(20);
    jmeno_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
    heslo_ = new vq_heslo(this);
    znovu_ = new vq_heslo(this);
    zalozit_ = new QPushButton(QStringLiteral("Založit"), this);
    auto* konec = new QPushButton(QStringLiteral(" konec"), this);
    // Unlike in the password change dialog, Enter does press the main button here; an incomplete
    // entry is handled by the click handler below.
    zalozit_->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Jméno správce:"), jmeno_);
    form->addRow(QStringLiteral("Heslo:"), heslo_);
    form->addRow(QStringLiteral("Zopakovat heslo:"), znovu_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(zalozit_);
    buttons->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // When the user is not created the dialog stays open with its entries in place, so they can be
    // corrected and tried again. app_ is kept as a reference for this call and must outlive the
    // dialog.
    connect(zalozit_, &QPushButton::clicked, this, [this] {
        if (zaloz_prvniho_spravce(app_, jmeno_->text(), heslo_->text(), znovu_->text()))
            accept();
    });
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    jmeno_->setFocus();
}

}  // namespace dufo::users
