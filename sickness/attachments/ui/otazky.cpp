/*
 * Makes the single questions of the employer's confirmation as ready rows, so that windows can
 * pick the ones they need and place them in their own order. Each row is bound to the attachment
 * through the caller's RecordControls, which later fills it. The rows do not depend on one
 * another: no answer here enables, clears or checks another.
 */
#include "sickness/attachments/ui/otazky.h"

#include "forms/ui/fields/record_controls.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/priloha_widgets.h"

#include <QVBoxLayout>

namespace dufo::sickness::otazky {

using F = rec::NEM_PRIL::F;
using priloha::label;
using priloha::strip;

// The tick and the kind are two separate fields, so the kind can be typed without the tick. The
// legend is only a hint under the row and does not limit what is typed.
QWidget* duchod(RecordControls& c, nem_pril& p, QWidget* parent, const QString& legend)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* kind = c.text(w, p, F::duchod_dr);
    kind->setMaximumWidth(120);
    l->addWidget(strip(w, {c.check(w, p, F::duchod_ano, QStringLiteral("Zaměstnanec pobírá důchod - druh:")), kind}));
    l->addWidget(priloha::continuation(
        legend.isEmpty() ? QStringLiteral("S=starobní, I3=inval. 3.st., I1=invalid. 1. a 2. st.,N=nepobíra") : legend, w));
    return w;
}

// Two flags laid out as one sentence: the first caption ends in "a" and the second continues it,
// so they should stay together and in this order.
QWidget* student(RecordControls& c, nem_pril& p, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(c.check(w, p, F::zak_ano, QStringLiteral("Zaměstnanec je žákem / studentem   a")));
    l->addWidget(c.check(w, p, F::zak_prazd, QStringLiteral("zaměstnání spadá výlučně do doby prázdnin")));
    return w;
}

QWidget* jenNaDovolenou(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return c.check(parent, p, F::pracv_ano,
                   QStringLiteral("Zaměstnání je sjednáno jen na dobu dovolené z jiného zaměstnání (§ 28 odst.2 zák. č. 187/2006 Sb.)"));
}

// Holds only the dates; the tick that goes with them is made by bezNahrady, and a window that
// wants both has to place both.
QWidget* volno(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return strip(parent, {label(QStringLiteral("v době od:"), parent), c.date(parent, p, F::volno_od),
                          label(QStringLiteral("do"), parent), c.date(parent, p, F::volno_do)});
}

QWidget* bezNahrady(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return c.check(parent, p, F::beznh_ano,
                   QStringLiteral("V době vzniku soc. události má zaměstnanec volno bez náhrady příjmu, včetně rod. dovolené"));
}

QWidget* exekuce(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return c.check(parent, p, F::exekuce, QStringLiteral("Zaměstnanci je v rámci exekučního řízení prováděna srážka ze mzdy"));
}

QWidget* insolvence(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return c.check(parent, p, F::insolvence, QStringLiteral("Zaměstnanec je v insolvenci"));
}

QWidget* materstvi(RecordControls& c, nem_pril& p, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(c.check(w, p, F::ppm_ano,
                         QStringLiteral("Pojištěnka nastupuje na peněžitou pomoc v mateřství, do čtyř let věku předchozího dítěte,")));
    // The date stands in the middle of the sentence, between "které se" and "narodilo dne", so the
    // row is built from three pieces.
    auto* born = strip(w, {label(QStringLiteral("které se"), w), c.date(w, p, F::ppm_nar), label(QStringLiteral("narodilo dne"), w)});
    // Shifts the second line to the right by the caption indent, so that it reads as a
    // continuation of the tick box above.
    born->setContentsMargins(priloha::captionIndent(w), 0, 0, 0);
    l->addWidget(born);
    return w;
}

// The items of a braced list are evaluated from left to right, so the tick box, the date and the
// closing label are also created in reading order.
QWidget* prevedena(RecordControls& c, nem_pril& p, QWidget* parent)
{
    return strip(parent, {c.check(parent, p, F::ppm_prevod, QStringLiteral("Před vznikem soc. události byla pojištěnka převed.  dne")),
                          c.date(parent, p, F::ppm_jinapr), label(QStringLiteral("na jinou práci z dův. těhotenství"), parent)});
}

}  // namespace dufo::sickness::otazky
