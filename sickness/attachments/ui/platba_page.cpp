/*
 * Builds the payment page and keeps the ways of payment exclusive. Each way is a frame made by
 * way(), filled row by row with field() and, for the two postal addresses, address(). The rule
 * itself lives in the attachment: leaving a ticked box calls zvol_platbu, the button calls
 * nacti_ucet, and the refresh callback then redraws the boxes from the changed data. The handlers
 * hold references to the attachment, so it must outlive the page and the RecordControls.
 */
#include "sickness/attachments/ui/platba_page.h"

#include "forms/ui/fields/record_controls.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/priloha_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::caption;

platba_page::Captions platba_page::attachment(const QString& heading)
{
    return {heading, QStringLiteral("na účet v ČR"), QStringLiteral("na účet u banky v cizině"),
            QStringLiteral("na adresu"), QStringLiteral("v hotovosti")};
}

// The empty first and last captions are what leave out the heading and the cash box in the
// constructor.
platba_page::Captions platba_page::request()
{
    return {QString(), QStringLiteral("Poukázáním na účet v ČR"), QStringLiteral("Poukázaním na účet u banky v zahraničí"),
            QStringLiteral("Poštovní poukázkou na adresu v ČR"), QString()};
}

namespace {

// A framed way of payment: its tick box on top, its fields below in two columns of captions and
// boxes.
QGroupBox* way(QWidget* parent, QCheckBox* box)
{
    // The tick box arrives with the page as its parent and is moved into the frame. It fills row 0
    // across both columns, which leaves the fields to start at row 1.
    auto* g = new QGroupBox(parent);
    auto* l = new QGridLayout(g);
    l->setVerticalSpacing(3);
    box->setParent(g);
    l->addWidget(box, 0, 0, 1, 2);
    l->setColumnStretch(1, 1);
    return g;
}

// Works only on a frame from way(), whose layout is known to be a grid. The next free row is the
// current row count: with just the tick box it is 1, so the first field goes to row 1, the second
// to row 2, and the order of the calls is the order on screen.
void field(QGroupBox* g, const QString& text, QWidget* box)
{
    auto* l = static_cast<QGridLayout*>(g->layout());
    const int row = l->rowCount();
    l->addWidget(caption(text, g), row, 0);
    l->addWidget(box, row, 1);
}

using TextField = rec::Field<rec::NEM_PRIL, QString>;

// "Ulice", the house number "/" the orientation number (with their tips), "Obec" and "PSČ" of an
// address.
void address(RecordControls& c, nem_pril& p, QGroupBox* g, const TextField& street, const TextField& house,
             const TextField& orientation, const QString& orientationTip, const TextField& town, const TextField& postcode)
{
    field(g, QStringLiteral("Ulice"), c.text(g, p, street));
    // The two numbers and the slash share one inner widget because field() places a single widget
    // in the box column.
    auto* w = new QWidget(g);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    vq_tbox* h = c.text(w, p, house);
    h->setToolTip(QStringLiteral("Číslo popisné"));
    vq_tbox* o = c.text(w, p, orientation);
    o->setToolTip(orientationTip);
    h->setMaximumWidth(110);
    o->setMaximumWidth(110);
    l->addWidget(h);
    l->addWidget(priloha::label(QStringLiteral("/"), w));
    l->addWidget(o);
    l->addStretch(1);
    field(g, QStringLiteral("Číslo popisné / orientační"), w);
    field(g, QStringLiteral("Obec"), c.text(g, p, town));
    field(g, QStringLiteral("PSČ"), c.text(g, p, postcode));
}

}  // namespace

platba_page::platba_page(RecordControls& c, nem_pril& p, const Captions& captions, bool zadost,
                         std::function<void()> refresh, QWidget* parent)
    : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    if (!captions.heading.isEmpty())
        top->addWidget(priloha::heading(captions.heading, this));
    top->addStretch(1);
    nacti_ = new vq_commandbutton(QStringLiteral("načti bankovní spojení z pracovníka"), this);
    nacti_->setAutoDefault(false);
    top->addWidget(nacti_);
    root->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    root->addLayout(columns);

    ucet_cz_ = c.check(this, p, F::ucet_cz_an, captions.ucetCz);
    QGroupBox* cz = way(this, ucet_cz_);
    field(cz, QStringLiteral("Předčíslí"), c.text(cz, p, F::predcisli));
    field(cz, QStringLiteral("Číslo účtu"), c.text(cz, p, F::cislo_ucto));
    field(cz, QStringLiteral("Kód banky"), c.text(cz, p, F::kod_banky));
    field(cz, QStringLiteral("Specifický symbol"), c.text(cz, p, F::spec_symbo));
    left->addWidget(cz);

    ucet_adr_ = c.check(this, p, F::ucet_adr, captions.adresa);
    QGroupBox* adr = way(this, ucet_adr_);
    address(c, p, adr, F::ulice_a, F::cislo_d_d, F::orient_d_d, QStringLiteral("Číslo orientační"), F::obec_d, F::psc_d);
    left->addWidget(adr);

    // Without a caption ucet_h_ stays null, and the later code that touches it has to allow for
    // that. The frame holds the tick box alone, as cash has no details to fill in.
    if (!captions.hotovost.isEmpty()) {
        ucet_h_ = c.check(this, p, F::ucet_h, captions.hotovost);
        left->addWidget(way(this, ucet_h_));
    }
    left->addStretch(1);

    ucet_ci_ = c.check(this, p, F::ucet_ci_an, captions.ucetCizina);
    QGroupBox* ci = way(this, ucet_ci_);
    field(ci, QStringLiteral("IBAN"), c.text(ci, p, F::iban));
    field(ci, QStringLiteral("Číslo účtu"), c.text(ci, p, F::cislo_u_ci));
    field(ci, QStringLiteral("Název účtu příjemce"), c.text(ci, p, F::nazev_prij));
    field(ci, QStringLiteral("Nazev penežního ústavu"), c.text(ci, p, F::nazev_u));
    field(ci, QStringLiteral("Typ ID banky"), c.text(ci, p, F::typ_id_b));
    field(ci, QStringLiteral("ID kód banky"), c.text(ci, p, F::id_kod_b));
    address(c, p, ci, F::ulice_b, F::cislo_d_b, F::orient_d_b, QStringLiteral("Ćíslo orientační"), F::obec_b, F::psc_b);
    field(ci, QStringLiteral("Stát"), c.text(ci, p, F::stat_b));
    right->addWidget(ci);
    right->addStretch(1);
    root->addStretch(1);

    // a box ticked by the clerk: the other ways give way
    const auto choice = [&c, &p, zadost, refresh](QCheckBox* box, Platba way, bool& ticked) {
        // `ticked` refers to the attachment's own bool, so the handler sees the value at the
        // moment the box is left and not the one from construction. `refresh` and `way` are
        // copied, as they are locals of the constructor.
        c.onLeave(box, [&p, zadost, refresh, way, &ticked] {
            // Unticking a box chooses nothing, so the other ways and their fields stay as they
            // are.
            if (!ticked)
                return;
            // The attachment is changed first and shown second; in the reverse order the boxes
            // would keep showing the ways and fields that have just been cleared.
            p.zvol_platbu(way, zadost);
            refresh();
        });
    };
    choice(ucet_cz_, Platba::UcetCZ, p.ucet_cz_an);
    choice(ucet_ci_, Platba::UcetCizina, p.ucet_ci_an);
    choice(ucet_adr_, Platba::Adresa, p.ucet_adr);
    if (ucet_h_)
        choice(ucet_h_, Platba::Hotovost, p.ucet_h);
    connect(nacti_, &QPushButton::clicked, this, [&p, zadost, refresh] {
        // When nothing was taken from the employee the attachment is not shown again.
        if (p.nacti_ucet(zadost))
            refresh();
    });
}

void platba_page::setChoicesEnabled(bool on)
{
    // The casts give the mixed check boxes and the button one common type for the list. A missing
    // cash box remains a null pointer through the cast and is skipped in the loop.
    for (QWidget* w : {static_cast<QWidget*>(ucet_cz_), static_cast<QWidget*>(ucet_ci_),
                       static_cast<QWidget*>(ucet_adr_), static_cast<QWidget*>(ucet_h_),
                       static_cast<QWidget*>(nacti_)})
        if (w)
            w->setEnabled(on);
}

}  // namespace dufo::sickness
