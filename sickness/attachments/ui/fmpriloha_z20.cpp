/*
 * Lays out the payment-change request as a modal dialog: read-only employee data on top, the
 * shared payment page in its request form below, and a bar of buttons. The editable and read-only
 * boxes are made through one RecordControls, so a single show() in Init, or in the payment page's
 * callback, brings them all up to the attachment's current state. Saving closes the dialog, while
 * printing and exporting leave it open for further work.
 */
#include "sickness/attachments/ui/fmpriloha_z20.h"

#include "forms/ui/escape.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/priloha_okna.h"
#include "sickness/attachments/ui/platba_page.h"
#include "sickness/attachments/ui/priloha_frame.h"
#include "sickness/attachments/ui/priloha_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::caption;
using priloha::strip;

fmpriloha_z20::fmpriloha_z20(AppState& app, nem_pril& p, QWidget* parent) : frmmodal(app, parent), priloha(p)
{
    setWindowTitle(QStringLiteral("Žádost o změnu způsobu výlaty při DPN"));
    forms::onEscape(*this, [this] { reject(); });
    RecordControls& c = controls_;
    auto* root = new QVBoxLayout(this);

    auto* person = new QGroupBox(this);
    auto* g = new QGridLayout(person);
    // Returns the box it locks, so the call can be nested straight into strip() and addWidget().
    const auto readOnly = [&c](QLineEdit* box) {
        c.setReadOnly(box, true);
        return box;
    };
    g->addWidget(caption(QStringLiteral("Zaměstnanec:"), person), 0, 0);
    g->addWidget(strip(person, {readOnly(c.number(person, p, F::ccis, QStringLiteral("9999999999")))}), 0, 1);
    g->addWidget(caption(QStringLiteral("Rodné číslo:"), person), 0, 2);
    g->addWidget(strip(person, {readOnly(c.text(person, p.rod_cislo, 12))}), 0, 3);
    g->addWidget(caption(QStringLiteral("Příjmení:"), person), 1, 0);
    g->addWidget(readOnly(c.text(person, p.prijmeni, 30)), 1, 1);
    g->addWidget(caption(QStringLiteral("Jméno"), person), 1, 2);
    g->addWidget(readOnly(c.text(person, p.jmeno, 15)), 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    root->addWidget(person);

    // The `true` marks this as a request and is handed on by the page to zvol_platbu and
    // nacti_ucet. The callback is needed because those calls change the attachment behind the
    // boxes.
    banka_ = new platba_page(c, p, platba_page::request(), true, [this] { controls_.show(); }, this);
    root->addWidget(banka_, 1);

    auto* bar = new QHBoxLayout;
    uloz_ = new vq_commandbutton(QStringLiteral("Ulož"), this);
    tisk_ = new vq_commandbutton(QStringLiteral(" tisk"), this);
    export__ = new vq_commandbutton(QStringLiteral(" export do XML"), this);
    // Buttons in a QDialog are auto-default, so without this Enter in a text box could press one
    // of them.
    for (QPushButton* b : {uloz_, tisk_, export__})
        b->setAutoDefault(false);
    for (QPushButton* b : {tisk_, export__})
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    bar->addWidget(uloz_);
    bar->addStretch(1);
    bar->addWidget(tisk_);
    bar->addWidget(export__);
    root->addLayout(bar);

    // The bases go back before accept(), so they are already written when run() returns to the
    // caller.
    connect(uloz_, &QPushButton::clicked, this, [this] {
        priloha.uloz_zaklady();
        accept();
    });
    connect(tisk_, &QPushButton::clicked, this, [this] {
        tiskPrilohy(this->app(), session(), priloha, kSestavaZmeny, QStringLiteral("DOD"));
    });
    // A refusal is already reported inside exportPotvrzen, so there is no else branch here.
    connect(export__, &QPushButton::clicked, this, [this] {
        if (exportPotvrzen(this->app()))
            priloha.gen_xml_z();
    });
}

bool fmpriloha_z20::Init(const QList<Value>&)
{
    controls_.show();
    // Measured after show(), once the controls hold their values.
    setMinimumSize(sizeHint());
    return true;
}

void runFmpriloha_z20(AppState& app, nem_pril& priloha)
{
    fmpriloha_z20 dialog(app, priloha);
    dialog.run();
}

}  // namespace dufo::sickness
