// The pictures of the import dialogs, each over a sample notification of the demo company.
#include "sickness/imports/ui/declarations.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/xml_data.h"
#include "sickness/imports/ui/fmdavky25.h"
#include "sickness/imports/ui/fmdavky25p.h"
#include "sickness/imports/ui/fmvypracdpn.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

// XML_DATA of one benefit notification in the service object's session; false without one.
bool sampleBenefit(forms::ScreenStage& s, const BenefitRow& row)
{
    // Without an open company nothing else is tried, and benefitDialog then shows no window.
    if (!s.openCompany())
        return false;
    forms::shareServiceSession(s);
    WorkArea* set = createBenefitSet(s.app().vq->session());
    // The steps run left to right and stop at the first failure, so a null set is never
    // dereferenced. goTop comes last to leave the new row current: fmdavky25::Init reads the
    // current record and gives up at the end of the table.
    return set && appendRow(*set, row) && set->goTop();
}

// A benefit dialog over that notification.
template <class D>
QWidget* benefitDialog(forms::ScreenStage& s, const BenefitRow& row)
{
    // The record must be in place before the dialog is prepared, because the dialog takes its
    // values from it and not from the row passed here.
    if (!sampleBenefit(s, row))
        return nullptr;
    return forms::showPrepared(s.own(new D(s.app(), &s.mainWindow())), {Value(row.tagg)});
}

// The company's first employee: the surname the picker lists.
QString firstSurname(forms::ScreenStage& s)
{
    WorkArea* prac = s.app().vq->session().area(QStringLiteral("PRAC"));
    // Moves PRAC to its first record. A missing or empty table gives an empty surname, so the
    // picture can still be made.
    return prac && prac->goTop() && !prac->eof() ? rec::get(*prac, rec::PRAC::F::cpri).trimmed() : QString();
}

}  // namespace

forms::WindowDeclaration fmvypracdpnWindow()
{
    return forms::pictures(QStringLiteral("fmvypracdpn"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        // Built only after the session has been shared; the surname is looked up in that same
        // session.
        return forms::showPrepared(s.own(new fmvypracdpn(s.app(), &s.mainWindow())),
                                   {Value(qint64(0)), Value(QStringLiteral("prac")), Value(firstSurname(s))});
    });
}

forms::WindowDeclaration fmdavky25Window()
{
    return forms::pictures(QStringLiteral("fmdavky25"), [](forms::ScreenStage& s) -> QWidget* {
        // Filled the way readBenefits fills a row for PodaniRpop1: the person in the os_ fields
        // and datum_od set, while datum_t and datum_do stay unset.
        BenefitRow row;
        row.tagg = QStringLiteral("OSE");
        // Must be spelled exactly so: fmdavky25::Init compares this text to tick the first of its
        // three event boxes.
        row.podani = QStringLiteral("OSE-Vznik");
        row.cislo_r = QStringLiteral("OSE-2025-0001");
        row.datum_v = QDate(2025, 11, 4);
        row.datum_od = QDate(2025, 11, 3);
        row.os_jmeno = QStringLiteral("Anna");
        row.os_prijmeni = QStringLiteral("Nováková");
        row.os_rdc = QStringLiteral("1552120001");
        row.onemocnela = QStringLiteral("A");
        row.poznamka = QStringLiteral("/PodaniRpop1");
        return benefitDialog<fmdavky25>(s, row);
    });
}

forms::WindowDeclaration fmdavky25pWindow()
{
    return forms::pictures(QStringLiteral("fmdavky25p"), [](forms::ScreenStage& s) -> QWidget* {
        // A maternity row, so the woman stands in jmeno and prijmeni as readBenefits would put
        // her, not in the os_ fields. Only the expected day of birth, datum_pp, is given; datum_p
        // stays unset.
        BenefitRow row;
        row.tagg = QStringLiteral("PPM");
        row.podani = QStringLiteral("PPM-potvrzeni");
        row.cislo_r = QStringLiteral("PPM-2025-0003");
        row.datum_v = QDate(2025, 11, 5);
        row.datum_pp = QDate(2025, 12, 20);
        row.jmeno = QStringLiteral("Eva");
        row.prijmeni = QStringLiteral("Dvořáková");
        row.poznamka = QStringLiteral("/PodaniPdp");
        return benefitDialog<fmdavky25p>(s, row);
    });
}

forms::WindowDeclarations importWindows()
{
    // A window added to this library has to be listed here too, or callers of importWindows will
    // not get it.
    return {fmvypracdpnWindow(), fmdavky25Window(), fmdavky25pWindow()};
}

}  // namespace dufo::sickness
