/*
 * Builds the paternity window, whose claim and supporting facts fit on one page of its own, and
 * has the record write the document. The constructor gives stranky25 that page and a closing one
 * with the messages alone. zadost binds its controls partly to ot_ fields and partly to os_ fields
 * of the record, so some of what is entered here shares its storage with the care attachments.
 * gen_xml_ot25 then works from the record.
 */
#include "sickness/attachments/ui/fmpriloha_ot25.h"

#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/osoby_pece.h"
#include "sickness/attachments/ui/priloha_widgets.h"
#include "sickness/attachments/ui/priloha_windows.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEM_PRIL::F;
using priloha::heading;
using priloha::label;
using priloha::strip;

fmpriloha_ot25::fmpriloha_ot25(AppState& app, nem_pril& p, bool& priloha_ano, QWidget* parent)
    : priloha_frame(app, p, priloha_ano, PrilohaOkno::ot25, parent)
{
    // False goes with a first page that has no phase of the claim. The inner list holds a single
    // page, and the messages come last, after the bank page that stranky25 adds.
    stranky25(false, {{zadost(), QStringLiteral("Žádost, podklady")}},
              {stackedPage({sdeleniGroup(nullptr, true)}), QStringLiteral("Sdělení")});
}

QWidget* fmpriloha_ot25::zadost()
{
    RecordControls& c = controls();
    nem_pril& p = priloha;
    // Made ahead of the page because its caption runs over two lines, which checkLines handles and
    // a plain check does not; it still takes its place between the other two reasons.
    QWidget* reasonOt38 = priloha::checkLines(
        c, nullptr, p, F::ot_38,
        QStringLiteral("z důvodu převzetí dítěte do péče na základě rozhodnutí soudu o svěření dítěte do pěstounské péče nebo "),
        {QStringLiteral("rozhodnutí orgánu uvedeného v § 38 písm. a) až e) a g) až i) ZNP*)")});
    auto* hint = label(QStringLiteral("( vyplnit pouze pokud v poslední den ot. pracoval )"), nullptr);
    // The blocks appear in the order of this list: the reason, the child, the first day, the work
    // during the support period and the return to work. The four work periods pair by position,
    // os_p_od1 with os_p_do1, and the hours of the last day follow in os_p_hod, with the hint
    // beside them saying when to fill them in.
    return stackedPage(
        {heading(QStringLiteral("Žádost o davku"), nullptr), label(QStringLiteral("Na otcovskou nastupuje zaměstnanec"), nullptr),
         c.check(nullptr, p, F::ot_otec, QStringLiteral("jako otec dítěte *)")), reasonOt38,
         c.check(nullptr, p, F::ot_mrtvi,
                 QStringLiteral("jako otec dítěte, které se narodilo mrtvé, nebo zemřelo v období 6 týdnů ode dne narození*)")),
         pece::dite(c, p, pece::kPrvniDite, nullptr),
         strip(nullptr, {label(QStringLiteral("Zaměstnanec nastupuje na otcovskou dne"), nullptr), c.date(nullptr, p, F::ot_dat_z)}),
         c.check(nullptr, p, F::os_pra_ano,
                 QStringLiteral("Zaměstnanec měl v průběhu podpůrčí doby vykonávat zaměstnání/naplánované směny")),
         c.check(nullptr, p, F::os_dom_ano,
                 QStringLiteral("Zaměstnanec v průběhu podpůrčí doby odpracoval všechny naplánované směny")),
         label(QStringLiteral("Zaměstnanec pracoval v průběhu podpůrčí doby ve dnech:"), nullptr),
         priloha::datePairs(c, nullptr, p, {F::os_p_od1, F::os_p_od2, F::os_p_od3, F::os_p_od4},
                            {F::os_p_do1, F::os_p_do2, F::os_p_do3, F::os_p_do4}, 2),
         strip(nullptr, {label(QStringLiteral("Poslední den podpůrčí doby zaměstnanec odpracoval"), nullptr),
                         c.number(nullptr, p, F::os_p_hod, QStringLiteral("99.99")), label(QStringLiteral("hodin"), nullptr), hint}),
         strip(nullptr, {label(QStringLiteral("Prac. doba, která připadala na poslední den trvání oštř. podle rozvrhu směn činila"), nullptr),
                         c.number(nullptr, p, F::os_p_del, QStringLiteral("99.99")), label(QStringLiteral("hodin"), nullptr)}),
         strip(nullptr, {label(QStringLiteral("Zaměstnanec opětovně zahájil výkon zaměstnání dne"), nullptr),
                         c.date(nullptr, p, F::ot_datzam)})});
}

// The frame's hook for writing the document; the result of gen_xml_ot25 is passed back unchanged.
bool fmpriloha_ot25::zapis()
{
    return priloha.gen_xml_ot25();
}

bool runFmpriloha_ot25(AppState& app, nem_pril& priloha)
{
    return runPrilohaDialog<fmpriloha_ot25>(app, priloha);
}

}  // namespace dufo::sickness
