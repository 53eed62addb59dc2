// The members of 2012 to 2022: t0soupsp16, t0soupsp13 and t0soupsp12, and the per-employee list
// of the years up to 2022.

#include "cssz/overviews/sp_clen.h"
#include "cssz/overviews/sp_members.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace detail {

// Serves the list request of zacni and of t0soupsp08. The totals in s are published before the
// print, which receives the finished variables. False after a reported error, otherwise the result
// of the print itself.
bool tiskStarehoSouhrnu(outputs::tiskv& panel, const CompanySettings& dod)
{
    AppState& app = panel.app;
    SpStaryList s;
    WorkArea* pom = vytvorStarySouhrn(panel.session, panel.obdobi, dod.a_tridit, {dod.dobdz, dod.sp26_11}, s);
    if (!pom) {
        app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    auto vars = panel.variables();
    s.publish(*vars);
    return tiskSeznamu(panel, *pom, souhrnLayout(panel.obdobi), vars);
}

// Common opening of the yearly members. An empty result tells the caller to return silently: a
// precondition failed, the list was printed instead of the form, or the calculation failed and its
// error has been reported here.
std::optional<Zacatek> zacni(outputs::tiskv& panel, bool sestava)
{
    if (!panel.vyplaty())
        return std::nullopt;
    std::optional<CompanySettings> dod = dodOf(panel);
    if (!dod)
        return std::nullopt;
    if (sestava) {
        tiskStarehoSouhrnu(panel, *dod);
        return std::nullopt;
    }
    std::optional<SpStaryPrehled> p = spocitejStary(panel.session, panel.obdobi, {dod->dobdz, dod->sp26_11});
    if (!p) {
        panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return std::nullopt;
    }
    // Has to stand before the return, which moves p and with it this list of employee numbers.
    stareNemocenske(panel, p->stare_nemocenske);
    // Callers take a reference to p.h inside this object, so the reference is good only as long as
    // their own Zacatek lives.
    return Zacatek{std::move(*dod), std::move(*p)};
}

// Without a callback the computed values stand and the member carries on. The callback answers
// through h alone, so it cannot cancel the output from here.
void dialog(const SpDialogy& d, SpDoplneni which, SpStare& h, bool zmeny)
{
    if (d.doplneni)
        d.doplneni(which, h, zmeny);
}

// Callers ask for this set after their last arithmetic on h, so that the form gets the final
// amounts.
std::shared_ptr<expr::Variables> promenne(outputs::tiskv& panel, const SpStare& h)
{
    auto vars = panel.variables();
    h.publish(*vars);
    return vars;
}

// The period is split by hundreds: 201503 gives mesic "3", without a leading zero, and rok "2015".
prehled_sp zapisovac(outputs::tiskv& panel, const CompanySettings& dod)
{
    prehled_sp w(dod);
    w.mesic = QString::number(panel.obdobi % 100);
    w.rok = QString::number(panel.obdobi / 100);
    return w;
}

}  // namespace detail

namespace {

using detail::dialog;
using detail::promenne;
using detail::zacni;
using detail::zapisovac;
using detail::Zacatek;

// The file of 2013 to 2022: the writer's schema, checked, named prehled_YYYYMM_[ZKR_]date.xml.
bool ulozOd2013(outputs::tiskv& panel, const CompanySettings& dod, prehled_sp& w, prehled_sp::Schema schema)
{
    // A non-empty text means that the check of this schema failed. Nothing is generated then, but
    // ulozSoubor is still called and receives the text.
    const QString chyba = w.chyba(schema);
    if (chyba.isEmpty()) {
        switch (schema) {
        case prehled_sp::Schema::v2013: w.generuj_2013(); break;
        case prehled_sp::Schema::v2015: w.generuj_2015(); break;
        case prehled_sp::Schema::v2016: w.generuj_2016(); break;
        case prehled_sp::Schema::v2020: w.generuj_2020(); break;
        // Of the schemas that the callers pass, only v2021 gets here. A new schema needs its own
        // case, or it is written as 2021.
        default: w.generuj_2021(); break;
        }
    }
    return detail::ulozSoubor(panel, chyba, w.bytes(), QString(), authority::kExportCaption,
                              nazevPrehledu(panel.obdobi, dod.zkr_fm, QDate::currentDate()), dod.dcesta_pl,
                              authority::AuthorityFolder::FilingsOrCssz);
}

}  // namespace

// The two ranges do not overlap: 202007 gives fmprehlsp11, 202102 lies between them and gives
// fmprehlsp10, and 202103 gives fmprehlsp21.
SpDoplneni doplneni16(int obdobi)
{
    if (obdobi >= 202103)
        return SpDoplneni::fmprehlsp21;
    if (obdobi >= 202006 && obdobi <= 202008)
        return SpDoplneni::fmprehlsp11;
    return SpDoplneni::fmprehlsp10;
}

// The order is dialog, save, recalculation, output. The dialog can switch the reduction on or off,
// and everything after it depends on sp_snizeni and sp_snizvz.
void t0soupsp16(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& d)
{
    std::optional<Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    const int obdobi = panel.obdobi;
    SpStare& h = z->p.h;
    dialog(d, doplneni16(obdobi), h, obdobi == z->dod.dobdz);
    // The reduction is kept (or dropped) before anything is printed or written.
    if (!ulozSnizeni(panel.session, obdobi, h.sp_snizeni, h.sp_snizvz)) {
        panel.app.vq->stop(QStringLiteral("Snížení vyměřovacího základu nebylo uloženo:\n") + panel.session.lastError());
        return;
    }
    // Without a reduction s500 and the total stay as they came out of the dialog.
    if (h.sp_snizeni) {
        // The factor is 0.248 and the result is rounded up to a whole number. A base of 100001
        // gives 24800.248, so 24801, and with suma_poj of 6501 the total is 31302.
        h.s500 = (h.sp_snizvz * Decimal::fromMantissa(248, 3)).ceil(0);
        h.sp09_pojcelk = h.suma_poj + h.s500;
    }
    h.sp09_kuhrade = h.sp09_pojcelk - h.s641_2;
    const bool od2021 = obdobi >= 202103;
    if (!xml) {
        // The period is tested before the reduction: from 202103 the form is prehl_sp21 with or
        // without one, and prehl_sp20 is used only for earlier periods.
        detail::tiskFormulare(panel,
                              od2021 ? QStringLiteral("prehl_sp21")
                                     : h.sp_snizeni ? QStringLiteral("prehl_sp20") : QStringLiteral("prehl_sp16"),
                              promenne(panel, h));
        return;
    }
    prehled_sp w = zapisovac(panel, z->dod);
    w.pocet_zam = h.sp09_celkpoc;
    w.uhrn_vz = h.s497;
    // s500 feeds this property and the next, so a change in its calculation moves both.
    w.poj_zamestnavatele = h.s500;
    w.uhrn_poj = h.s500;
    w.poj_zamestnance = h.suma_poj;
    w.celk_poj = h.sp09_pojcelk;
    w.poc_iz = h.sp_poc_iz;
    w.celk_iz = h.sp_celk_iz;
    w.snizeny_vz_zamestnavatel = h.sp_snizvz;
    // This bound holds for the file alone, as the printed form has already left the method above.
    if (obdobi < 201601) {
        panel.app.vq->stop(kJen2016);
        return;
    }
    // The tests run in the same order as for the printed form, so that form and file agree on the
    // variant.
    ulozOd2013(panel, z->dod, w,
               od2021 ? prehled_sp::Schema::v2021 : h.sp_snizeni ? prehled_sp::Schema::v2020 : prehled_sp::Schema::v2016);
}

// The end of 2014 decides the form, the rate code and the schema, so the three conditions have to
// be changed together.
void t0soupsp13(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& d)
{
    std::optional<Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    SpStare& h = z->p.h;
    dialog(d, SpDoplneni::fmprehlsp10, h, panel.obdobi == z->dod.dobdz);
    const int rok = panel.obdobi / 100;
    if (!xml) {
        detail::tiskFormulare(panel, rok <= 2014 ? QStringLiteral("prehl_sp13") : QStringLiteral("prehl_sp15"),
                              promenne(panel, h));
        return;
    }
    prehled_sp w = zapisovac(panel, z->dod);
    // Code 2 needs both the company setting and a year up to 2014. The same company gets 2 for
    // 201412 and 1 for 201501.
    w.sazba = z->dod.sp26_11 && rok <= 2014 ? QStringLiteral("2") : QStringLiteral("1");
    w.pocet_zam = h.sp09_celkpoc;
    w.uhrn_vz_bez = h.suma_zaklb;
    w.uhrn_poj_bez = h.suma_pojb;
    w.uhrn_vz_ds = h.suma_zakld;
    w.uhrn_poj_ds = h.suma_pojd;
    w.uhrn_vz = h.s497;
    w.uhrn_poj = h.s500;
    w.celk_poj = h.sp09_pojcelk;
    w.nahrady_celk = h.s641;
    w.nahrady_pol = h.s641_2;
    w.rozdil_poj = h.sp09_kuhrade;
    ulozOd2013(panel, z->dod, w, rok <= 2014 ? prehled_sp::Schema::v2013 : prehled_sp::Schema::v2015);
}

namespace detail {

// Expects h with its arithmetic finished, because sp09_kuhrade is handed over as it stands. Both
// callers recompute it after the dialog.
bool ulozDo2012(outputs::tiskv& panel, const CompanySettings& dod, const SpStare& h)
{
    prehled_sp w = zapisovac(panel, dod);
    w.sazba = dod.sp26_11 ? QStringLiteral("2") : QStringLiteral("1");
    w.pocet_zam = h.sp09_celkpoc;
    w.uhrn_vz = h.s497;
    w.uhrn_poj = h.s500;
    w.duch_vz = h.s497d;
    w.duch_poj = h.s500d;
    w.celk_poj = h.sp09_pojcelk;
    w.nahrady_celk = h.s641;
    w.nahrady_pol = h.s641_2;
    w.rozdil_poj = h.sp09_kuhrade;
    // 201112 is checked as v2010 and 201201 as v2012.
    const prehled_sp::Schema schema = panel.obdobi / 100 >= 2012 ? prehled_sp::Schema::v2012 : prehled_sp::Schema::v2010;
    const QString chyba = w.chyba(schema);
    if (chyba.isEmpty())
        w.generuj();
    return ulozSoubor(panel, chyba, w.bytes(), QString(), QStringLiteral("Vytvořit soubor"),
                      nazevPrehledu11(QDate::currentDate()), dod.dcesta_pl, authority::AuthorityFolder::Filings);
}

}  // namespace detail

// The date is the day passed in, not the period: 5 March 2012 gives prehl20120305.xml.
QString nazevPrehledu11(const QDate& dnes)
{
    return QStringLiteral("prehl") + dnes.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".xml");
}

void t0soupsp12(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& d)
{
    std::optional<Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    SpStare& h = z->p.h;
    dialog(d, SpDoplneni::fmprehlsp10, h, panel.obdobi == z->dod.dobdz);
    // Recomputed after the dialog and ahead of both outputs, which use the same h. A total of 5000
    // with s641_2 of 1200 leaves 3800 to pay.
    h.sp09_rozdil = h.sp09_pojcelk;
    h.sp09_kuhrade = h.sp09_rozdil - h.s641_2;
    if (!xml) {
        detail::tiskFormulare(panel, QStringLiteral("prehl_sp12"), promenne(panel, h));
        return;
    }
    detail::ulozDo2012(panel, z->dod, h);
}

}  // namespace dufo::cssz
