/*
 * Builds the window for a long-term-care claim from ready-made question blocks and leaves the
 * writing of its document to the attachment record. The frame is constructed first, since the page
 * builders need its controls() and its reference to the record. Three builders then supply this
 * claim's own pages, and stranky25 sets them among the pages the 2025 windows share. The controls
 * are bound to fields of one nem_pril, so the answers live in that record and this class keeps no
 * state of its own. zapis therefore needs nothing from the widgets.
 */
#include "sickness/attachments/ui/fmpriloha_dl25.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/osoby_pece.h"
#include "sickness/attachments/ui/otazky.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::heading;
using priloha::label;
using priloha::strip;

fmpriloha_dl25::fmpriloha_dl25(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::dl25, parent)
{
    // True goes with the phase of the claim on the first page, as in fmpriloha_os25; the paternity
    // and maternity windows pass false. The inner list is built left to right, but C++ does not
    // fix whether podklady() runs before or after it, so no builder may rely on another having
    // run.
    stranky25(true, {{davka(), QStringLiteral("Dávka")}, {pokracovani(), QStringLiteral("Dávka pokrač.")}},
              {podklady(), QStringLiteral("Podklady a sdělení")});
}

QWidget* fmpriloha_dl25::davka()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // The legend of relations belongs to this window: numbers 1 to 12 here, letter codes such as
    // PL and MA in fmpriloha_os25. The claimed period likewise goes to dl_dat_z and dl_dat_k,
    // where the care-allowance window uses os_dat_z and os_dat_k.
    return stackedPage(
        {otazky::student(c, p, nullptr), otazky::volno(c, p, nullptr), otazky::bezNahrady(c, p, nullptr),
         otazky::prevedena(c, p, nullptr), heading(QStringLiteral("Žádost o davku"), nullptr),
         pece::osetrovanaOsoba(c, p, nullptr),
         pece::vztah(c, p,
                     {QStringLiteral("1=manželka reg. partner 2=otec/matka 3=syn/dcera 4= bratr/sestra "
                                     "5=manžel/ka, registrovaný partner/ka bratra/sestry"),
                      QStringLiteral("6=druh/družka bratra/sestry 7=prarodič 8=vnuk/vnučka 9=tchán/tchyně "
                                     "10=zeť/snacha 11=synovec/neteř 12=strýc/teta  ostatni dle cis_vztah")},
                     false, nullptr),
         pece::domacnost(c, p, nullptr), pece::zadanaDoba(c, p, F::dl_dat_z, F::dl_dat_k, nullptr)});
}

QWidget* fmpriloha_dl25::pokracovani()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // os_cel_ano is also the field behind a tick in fmpriloha_os25, with other wording, so a
    // change to its meaning touches both windows.
    return stackedPage(
        {pece::dnyPece(c, p, nullptr),
         c.check(nullptr, p, F::os_cel_ano,
                 QStringLiteral("Dlouhodobou péči zaměstnanec osobně poskytoval po celou doby nepřítomnosti v zaměstnání")),
         pece::jinaPenezitaPomoc(c, p, nullptr),
         c.check(nullptr, p, F::dl_str_ano,
                 QStringLiteral("Zaměstnanec (ošetřující osoba) se bude v péči střídat s dalšími ošetřujícími osobami")),
         pece::jinaOsobaNemocna(c, p, nullptr)});
}

QWidget* fmpriloha_dl25::podklady()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // Caption and dates go into one widget so that stackedPage receives them as a single block.
    auto* schedule = new QWidget;
    auto* sl = new QVBoxLayout(schedule);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(2);
    sl->addWidget(label(QStringLiteral("Rozvrh doby výkonu zaměstnání/plán směn zaměstnance (ošetřující osoby)"), schedule));
    // The two lists are matched by position, dl_rozvod1 with dl_rozvdo1 and so on to the sixth, so
    // a period added to one needs its partner at the same place in the other.
    sl->addWidget(priloha::datePairs(c, schedule, p,
                                     {F::dl_rozvod1, F::dl_rozvod2, F::dl_rozvod3, F::dl_rozvod4, F::dl_rozvod5, F::dl_rozvod6},
                                     {F::dl_rozvdo1, F::dl_rozvdo2, F::dl_rozvdo3, F::dl_rozvdo4, F::dl_rozvdo5, F::dl_rozvdo6},
                                     3));
    auto* leave = new QWidget;
    auto* vl = new QVBoxLayout(leave);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(2);
    vl->addWidget(priloha::checkLines(c, leave, p, F::dl_volno,
                                      QStringLiteral("Zaměst. (ošetřující osoba) v průběhu období, ve kterém poskytoval "
                                                     "dlouho. péči, čerpal prac. volno bez náhrady příjmu, na které nastoupil"),
                                      {QStringLiteral("příjmu, na které nastoupil před zaháj. poskytovaní dlouhod. péče")}));
    vl->addWidget(priloha::datePairs(c, leave, p, {F::dl_volnod1, F::dl_volnod2}, {F::dl_volndo1, F::dl_volndo2}, 2));
    return stackedPage({sdeleniGroup(nullptr, true), pece::praceBehemPece(c, p, nullptr), schedule, leave,
                        strip(nullptr, {label(QStringLiteral("Zaměstnanec opětovně zahájil výkon zaměstnání dne"), nullptr),
                                        c.date(nullptr, p, F::dl_datzam)})});
}

bool fmpriloha_dl25::zapis()
{
    return priloha.gen_xml_dl25();
}

bool runFmpriloha_dl25(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_dl25>(app, priloha);
}

}  // namespace dufo::sickness
