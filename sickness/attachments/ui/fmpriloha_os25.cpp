/*
 * Builds the care-allowance window and keeps its reasons of care exclusive. The constructor has
 * davka, pokracovani and podklady make the pages, and stranky25 sets them among the shared ones.
 * While davka makes the four reason boxes it stores them in duvody_ and gives each a handler that
 * runs when the box is left. That handler changes the record first and then has the controls show
 * it again, so the record, not the boxes, decides which reason holds. zapis hands the finished
 * record to gen_xml_o25.
 */
#include "sickness/attachments/ui/fmpriloha_os25.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/osoby_pece.h"
#include "sickness/attachments/ui/otazky.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::caption;
using priloha::heading;
using priloha::strip;

fmpriloha_os25::fmpriloha_os25(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::os25, parent)
{
    // davka() fills duvody_, so it has to run in the constructor body, after the array has been
    // set to null pointers; called from the initializer of the base, its work would be
    // overwritten.
    stranky25(true, {{davka(), QStringLiteral("Dávka")}, {pokracovani(), QStringLiteral("Dávka pokrač.")}},
              {podklady(), QStringLiteral("Podklady a sdělení")});
}

QWidget* fmpriloha_os25::davka()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // the reasons of care and the closed facility beside the cared-for person
    auto* middle = new QWidget;
    auto* columns = new QHBoxLayout(middle);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* reasons = new QWidget(middle);
    auto* ll = new QVBoxLayout(reasons);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(4);
    ll->addWidget(priloha::label(QStringLiteral("Důvod ošetřováni/péče (podle 39 ost. 1 ZNP)"), reasons));
    // The order of the rows is the index that duvod(i) exposes: 0 is os_osoba, 1 os_kar, 2 os_zar
    // and 3 os_nem. The loop below runs over the size of duvody_, so the table needs at least as
    // many rows as the array has places.
    const struct {
        rec::Field<rec::NEM_PRIL, bool> field;
        const char* text;
        DuvodPece duvod;
    } kinds[] = {
        {F::os_osoba, "ošetřování nemocné osoby *)", DuvodPece::osoba},
        {F::os_kar, "karanténa dítěte do 10 let *)", DuvodPece::karantena},
        {F::os_zar, "zař., které navšt. dítě do 10 let, bylo uzavřeno *)", DuvodPece::zarizeni},
        {F::os_nem, "osoba, která jinak o dítě peč., onemocněla *)", DuvodPece::onemocnela},
    };
    for (size_t i = 0; i < duvody_.size(); ++i) {
        QCheckBox* box = c.check(reasons, p, kinds[i].field, QString::fromUtf8(kinds[i].text));
        // Field and reason are copied because the handler outlives this call, while kinds is a
        // local array that is gone once davka returns.
        const rec::Field<rec::NEM_PRIL, bool> field = kinds[i].field;
        const DuvodPece duvod = kinds[i].duvod;
        c.onLeave(box, [this, field, duvod] {
            // Only a ticked box acts, so clearing a reason leaves the others as they are and the
            // claim may have none. With os_osoba set, ticking os_kar and leaving the box calls
            // zvolDuvodPece with karantena, and os_osoba is cleared.
            if (field.of(priloha)) {
                zvolDuvodPece(priloha, duvod);
                // The other ticks change in the record alone, so the controls must be shown again
                // or the old reason would still look ticked.
                controls().show();
            }
        });
        duvody_[i] = box;
        ll->addWidget(box);
    }
    auto* school = new QWidget(reasons);
    auto* sg = new QGridLayout(school);
    sg->setContentsMargins(0, 0, 0, 0);
    sg->addWidget(caption(QStringLiteral("Název zař. (školy), které dítě navštěvuje"), school), 0, 0);
    sg->addWidget(c.text(school, p, F::os_nazza), 0, 1);
    sg->addWidget(caption(QStringLiteral("IČ"), school), 1, 0);
    sg->addWidget(strip(school, {c.text(school, p, F::os_ic)}), 1, 1);
    sg->setColumnStretch(1, 1);
    ll->addWidget(school);
    ll->addStretch(1);
    columns->addWidget(reasons, 1);
    columns->addSpacing(12);
    // Equal stretch factors share the width between the two columns, and the top alignment keeps
    // the person's block level with the first reason.
    columns->addWidget(pece::osetrovanaOsoba(c, p, middle), 1, Qt::AlignTop);

    // The ticks for os_osa_ano and os_16_ano read as one sentence, the second going on after
    // "osamělý a", but they are two separate fields. They have to stay next to each other in this
    // order to make sense.
    return stackedPage(
        {otazky::student(c, p, nullptr), otazky::volno(c, p, nullptr), otazky::bezNahrady(c, p, nullptr),
         otazky::prevedena(c, p, nullptr), heading(QStringLiteral("Žádost o davku"), nullptr), middle,
         pece::vztah(c, p,
                     {QStringLiteral("PL=otec,matka,syn,dcera,prarodič,vnuk,vnučka) MA=manželka RP=reg.partner "
                                     "SDO=jine fyz.osoby ve spol.domacnosti"),
                      QStringLiteral("So=sourozenec bratr,sestra TCH=  tchán, tchyně  JIN= jiný vztah")},
                     true, nullptr),
         pece::domacnost(c, p, nullptr),
         c.check(nullptr, p, F::os_osa_ano, QStringLiteral("Zaměstnanec (ošetř. osoba) je osamělý a ")),
         priloha::checkLines(c, nullptr, p, F::os_16_ano,
                             QStringLiteral("má  v pěči dítě ve věku do 16 let, které neukon. povinnou školní"),
                             {QStringLiteral("docházku")})});
}

QWidget* fmpriloha_os25::pokracovani()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    return stackedPage(
        {pece::zadanaDoba(c, p, F::os_dat_z, F::os_dat_k, nullptr),
         c.check(nullptr, p, F::os_cel_ano,
                 QStringLiteral("Ošetřování/péče zaměstnanec osobně poskytoval po celou doby nepřítomnosti v zaměstnání")),
         pece::dnyPece(c, p, nullptr), pece::jinaPenezitaPomoc(c, p, nullptr),
         c.check(nullptr, p, F::os_rod_ano,
                 QStringLiteral("Jiná fyz. osoba s nárokem na roď. příspěvek je zaměstnancem a v zaměstnání nečerpá volno nebo je OSVČ")),
         pece::jinaOsobaNemocna(c, p, nullptr)});
}

QWidget* fmpriloha_os25::podklady()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // os_smeny belongs to this window's question on the planned shifts; fmpriloha_ot25 asks the
    // same and stores the answer in os_dom_ano.
    return stackedPage({sdeleniGroup(nullptr, true), pece::praceBehemPece(c, p, nullptr),
                        c.check(nullptr, p, F::os_smeny,
                                QStringLiteral("Zaměstnanec v průběhu podpůrčí doby odpracoval všechny naplánované směny"))});
}

bool fmpriloha_os25::zapis()
{
    return priloha.gen_xml_o25();
}

bool runFmpriloha_os25(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_os25>(app, priloha);
}

}  // namespace dufo::sickness
