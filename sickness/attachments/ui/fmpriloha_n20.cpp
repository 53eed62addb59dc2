/*
 * Builds the general attachment window in two variants, one for the periods from 202001 and one
 * for those before, and has the record write its document. Each constructor picks the window kind
 * for the frame and then calls build, whose flag decides the captions, the options of the shared
 * pages and how many pages there are. dotaznik and materstvi take the same flag, so a difference
 * between the variants is made in one place and not in the derived fmpriloha_n09. Both variants
 * share zapis and so the same gen_xml.
 */
#include "sickness/attachments/ui/fmpriloha_n20.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/otazky.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::label;
using priloha::strip;

fmpriloha_n20::fmpriloha_n20(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::n20, parent)
{
    build(false);
}

// The tag carries no data; it only selects this overload, which gives the frame the n09 kind. The
// fmpriloha_n09 part of the object does not exist yet while build runs, so an override there could
// not change the pages.
fmpriloha_n20::fmpriloha_n20(AppState& app, nem_pril& p, bool& priloha_ano, Earlier, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::n09, parent)
{
    build(true);
}

void fmpriloha_n20::build(bool earlier)
{
    setWindowTitle(QStringLiteral("Příloha k žádosti o dávku"));
    addPage(zakladniStranka(earlier ? QStringLiteral("Zahraniční mimo Slovenska")
                                    : QStringLiteral("Zahraniční / ošetřovné při uzavření zařízení "),
                            !earlier, false),
            QStringLiteral("Základní informace"));
    addPage(zakladyStranka(!earlier, nullptr), QStringLiteral("Vyměř. základy"));
    addPage(dotaznik(earlier), QStringLiteral("Dotazník"));
    // The earlier variant ends here with four pages: the messages join the maternity questions and
    // no payment block is made. The later one goes on to five, with the payment beside the
    // maternity questions and the messages on a page of their own.
    if (earlier) {
        addPage(stackedPage({materstvi(true), sdeleniGroup(nullptr, false)}), QStringLiteral("PPM, podpůrčí doby"));
        return;
    }
    addPage(stackedPage({materstvi(false), bankaStranka(QStringLiteral("j)  Zaměstnanci je vylácena mzda, plat nebo odměna"))}),
            QStringLiteral("PPM, podpůrčí doby,banka"));
    addPage(stackedPage({sdeleniGroup(nullptr, false)}), QStringLiteral("Další sdělení"));
}

QWidget* fmpriloha_n20::dotaznik(bool earlier)
{
    RecordControls& c = controls();
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    l->setSpacing(4);
    // The last argument is false for earlier periods, whose window gives no probable-income
    // warning.
    l->addWidget(prijmy(page, QStringLiteral("V den vzniku události pracoval"),
                        QStringLiteral("Zaměstnanec ze zaměstnání MR dosáhl v měsíci započ.příjem:"), !earlier));
    l->addWidget(otazky::duchod(c, priloha, page, QStringLiteral("1=starobní, 2=inval. 3.st., 8=invalid. 1. a 2. st.")));
    l->addWidget(otazky::student(c, priloha, page));
    l->addWidget(c.check(page, priloha, F::pracv_ano,
                         QStringLiteral("Zaměstnání je sjednáno jen na dobu pracovního volna v prvním zaměstnání")));
    l->addWidget(otazky::volno(c, priloha, page));
    l->addWidget(otazky::exekuce(c, priloha, page));
    l->addWidget(otazky::insolvence(c, priloha, page));
    l->addWidget(c.check(page, priloha, F::beznh_ano,
                         QStringLiteral("V době vzniku soc. události má zaměstnanec volno bez náhrady příjmu")));
    // The stretch takes up the spare height, so the questions stay together at the top of the
    // page.
    l->addStretch(1);
    return page;
}

QWidget* fmpriloha_n20::materstvi(bool earlier)
{
    RecordControls& c = controls();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(strip(w, {c.check(w, priloha, F::ppm_ano,
                                   earlier ? QStringLiteral("Pojištěnka nastupuje na peněžitou pomoc v mateřství")
                                           : QStringLiteral("Pojištěnka nastupuje na peněžitou pomoc v mateřství,")),
                           label(QStringLiteral("předchozí dítě se narodilo dne:"), w), c.date(w, priloha, F::ppm_nar)}));
    l->addWidget(otazky::prevedena(c, priloha, w));
    l->addWidget(c.check(w, priloha, F::ppm_vypln, QStringLiteral("Vyplnit body g) a h)  přílohy")));
    return w;
}

bool fmpriloha_n20::zapis()
{
    return priloha.gen_xml();
}

bool runFmpriloha_n20(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_n20>(app, priloha);
}

}  // namespace dufo::sickness
