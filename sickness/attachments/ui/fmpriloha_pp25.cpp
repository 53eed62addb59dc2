/*
 * Builds the maternity window with one page of its own and has the record write the document.
 * zadost puts the reason of care, two children and the first day of the benefit ahead of the
 * employer's questions, which come from the same otazky blocks as in the other windows. stranky25
 * places that page among the shared ones and the messages last.
 */
#include "sickness/attachments/ui/fmpriloha_pp25.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/osoby_pece.h"
#include "sickness/attachments/ui/otazky.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QCheckBox>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::heading;
using priloha::label;
using priloha::strip;

fmpriloha_pp25::fmpriloha_pp25(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::pp25, parent)
{
    stranky25(false, {{zadost(), QStringLiteral("Žádost, podklady")}},
              {stackedPage({sdeleniGroup(nullptr, true)}), QStringLiteral("Sdělení")});
}

QWidget* fmpriloha_pp25::zadost()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // Each reason is a field of its own, and this page attaches no handler to them, unlike the
    // reasons of care in fmpriloha_os25. The same dite block serves both children; kPrvniDite and
    // kDruheDite tell it which one.
    return stackedPage(
        {heading(QStringLiteral("Žádost o davku"), nullptr),
         label(QStringLiteral("Na peněžitou pomoc v mateřství nastupuje zaměstnanec z důvodu péče o dítě"), nullptr),
         c.check(nullptr, p, F::pp_sve,
                 QStringLiteral("svěřené mu do péče na základě rozhodnutí orgánu uvedeného v ust. § 32 odst. 1 písm. b) ZNP*)")),
         c.check(nullptr, p, F::pp_doh, QStringLiteral("na základě dohody s matkou dítěte podle § 32 odst. 1 písm. e) ZNP*)")),
         c.check(nullptr, p, F::pp_nem, QStringLiteral("kvůli závažnému dlouhodobého onemocnění matky*)")),
         c.check(nullptr, p, F::pp_zem, QStringLiteral("jehož matka zemřela*)")),
         pece::dite(c, p, pece::kPrvniDite, nullptr), pece::dite(c, p, pece::kDruheDite, nullptr),
         strip(nullptr, {label(QStringLiteral("Zaměstnanec nastupuje na penežitou pomoc v mateřství dne"), nullptr),
                         c.date(nullptr, p, F::pp_dat_z)}),
         otazky::duchod(c, p, nullptr), otazky::materstvi(c, p, nullptr), otazky::exekuce(c, p, nullptr),
         otazky::insolvence(c, p, nullptr), otazky::prevedena(c, p, nullptr)});
}

// Passes back what gen_xml_pp25 returns, so the frame learns how the writing went.
bool fmpriloha_pp25::zapis()
{
    return priloha.gen_xml_pp25();
}

bool runFmpriloha_pp25(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_pp25>(app, priloha);
}

}  // namespace dufo::sickness
