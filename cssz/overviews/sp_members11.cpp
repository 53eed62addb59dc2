// The members up to 2011: t0soupsp11 (with the PVPOJ2010 file), t0soupsp10, t0soupsp09 (the
// payment date of January to July, the extraordinary discount of 2009/08 kept in SP09_MSL) and
// t0soupsp08 (the assessment-base overview of a small organisation, or the overview of others).

#include "cssz/overviews/sp_clen.h"
#include "cssz/overviews/sp_members.h"

#include "outputs/panel/tiskv.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::cssz {

namespace {

using detail::dialog;
using detail::promenne;
using detail::zacni;

// The amount to pay of 2010 and 2011 after the dialog.
void poDialogu(SpStare& h)
{
    // Has to follow the dialog, which gets h by reference and can change the total. A total of
    // 1000 with s641_2 of 300 gives a difference of 1000 and 700 to pay.
    h.sp09_rozdil = h.sp09_pojcelk;
    h.sp09_kuhrade = h.sp09_rozdil - h.s641_2;
}

// SP09_MSL of the company row, under its lock for the write alone.
bool ulozMimoradnouSlevu(outputs::tiskv& panel, const Decimal& sleva)
{
    WorkArea* dod = panel.session.area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    // The position is kept because goTop moves the pointer of a work area that other code shares.
    const qint64 at = dod->recno();
    // The chain stops at the first failing step, so an empty table is not locked and an unlocked
    // row is not written. A failed flush counts as a failed save.
    const bool done = dod->goTop() && !dod->eof() && dod->lockRecord()
                      && dod->replace(u"SP09_MSL", Value(sleva)) && dod->table().flush();
    // Read before the unlock and the move back, so that the message carries the text as it stood
    // after the failing step.
    const QString error = dod->table().lastError();
    // The unlock goes by the current record number and therefore has to come before the move back.
    if (dod->recno() > 0)
        dod->unlockRecord(std::uint32_t(dod->recno()));
    if (at > 0)
        dod->go(at);
    if (!done)
        panel.app.vq->stop(QStringLiteral("Mimořádná sleva na pojistném nebyla uložena:\n") + error);
    return done;
}

}  // namespace

// An empty result of zacni ends the call without a message, since by then the list has been
// printed or the preparation has failed.
void t0soupsp11(outputs::tiskv& panel, bool sestava, bool xml, const SpDialogy& d)
{
    std::optional<detail::Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    SpStare& h = z->p.h;
    dialog(d, SpDoplneni::fmprehlsp10, h, panel.obdobi == z->dod.dobdz);
    poDialogu(h);
    if (!xml) {
        // The form of the year in which the company now stands.
        detail::tiskFormulare(panel, z->dod.dobdz / 100 == 2011 ? QStringLiteral("prehl_sp11") : QStringLiteral("prehl_sp12"),
                              promenne(panel, h));
        return;
    }
    detail::ulozDo2012(panel, z->dod, h);
}

void t0soupsp10(outputs::tiskv& panel, bool sestava, const SpDialogy& d)
{
    std::optional<detail::Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    SpStare& h = z->p.h;
    dialog(d, SpDoplneni::fmprehlsp10, h, panel.obdobi == z->dod.dobdz);
    poDialogu(h);
    detail::tiskFormulare(panel, QStringLiteral("prehl_sp10"), promenne(panel, h));
}

void t0soupsp09(outputs::tiskv& panel, bool sestava, const SpDialogy& d)
{
    std::optional<detail::Zacatek> z = zacni(panel, sestava);
    if (!z)
        return;
    SpStare& h = z->p.h;
    const int obdobi = panel.obdobi;
    if (obdobi <= 200907) {
        // Without a callback the invalid QDate is still set as ldDATUM_pl, so the variable is
        // there for the form either way.
        const QDate platba = d.datumPlatby ? d.datumPlatby() : QDate();
        auto vars = promenne(panel, h);
        vars->set(QStringLiteral("ldDATUM_pl"), Value(platba));
        detail::tiskFormulare(panel, QStringLiteral("prehl_sp09"), vars, true);
        return;
    }
    // Set before the dialog, so that it opens with the amount kept for 200908. Later months start
    // from an empty Decimal and do not inherit it.
    h.sp09_msleva = obdobi == 200908 ? z->dod.sp09_msl : Decimal();
    dialog(d, SpDoplneni::fmprehlsp09, h, z->dod.dobdz == 200908);
    // The period test comes first, so other months leave SP09_MSL alone. A failed save ends the
    // call, and no form shows an amount that the table does not hold.
    if (obdobi == 200908 && !ulozMimoradnouSlevu(panel, h.sp09_msleva))
        return;
    // A total of 10000 less sp09_sleva 500 and sp09_msleva 300 leaves 9200. With s641_2 of 1000
    // and s600 of 200 the amount to pay is 8000.
    h.sp09_rozdil = h.sp09_pojcelk - h.sp09_sleva - h.sp09_msleva;
    h.sp09_kuhrade = h.sp09_rozdil - h.s641_2 - h.s600;
    detail::tiskFormulare(panel, QStringLiteral("prehl_sp09a"), promenne(panel, h), true);
}

void t0soupsp08(outputs::tiskv& panel, bool sestava, const SpDialogy& d)
{
    AppState& app = panel.app;
    if (!panel.vyplaty())
        return;
    const std::optional<CompanySettings> dod = detail::dodOf(panel);
    if (!dod)
        return;
    if (sestava) {
        detail::tiskStarehoSouhrnu(panel, *dod);
        return;
    }
    DataSession& s = panel.session;
    SpStaryList list;
    // Made before either form, because both publish the totals that this call puts into list.
    WorkArea* pom = vytvorStarySouhrn(s, panel.obdobi, dod->a_tridit, {dod->dobdz, dod->sp26_11}, list);
    if (!pom) {
        app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
        return;
    }
    if (dod->dmala) {
        WorkArea* pomm = vytvorPomm(s);
        if (!pomm) {
            app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
        } else {
            // The callback gets POMM before vytvorPpom runs, so whatever is derived from POMM
            // there sees the rows as the callback left them.
            if (d.pvz)
                d.pvz(*pomm);
            if (WorkArea* ppom = vytvorPpom(s)) {
                auto vars = panel.variables();
                list.publish(*vars);
                outputs::tiskv::InSession in(panel);
                s.select(ppom->slot());
                print::tiskw(app, QStringLiteral("r2socm"), {vars, nullptr});
            } else {
                app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
            }
            // POMM is open even when PPOM could not be made, hence the lookup of each alias before
            // it is closed.
            for (const char* alias : {"POMM", "PPOM"})
                if (s.area(QString::fromLatin1(alias)))
                    static_cast<void>(app.vq->closeReported(s, QString::fromLatin1(alias), QStringLiteral("TISKV")));
        }
    } else if (const std::optional<SpStaryPrehled> p = spocitejStary(s, panel.obdobi, {dod->dobdz, dod->sp26_11})) {
        auto vars = promenne(panel, p->h);
        list.publish(*vars);
        WorkArea* firma = s.area(QStringLiteral("DOD"));
        // Taken before goTop. A value of 0 or less makes the final go fall back to row 1.
        const qint64 at = firma->recno();
        firma->goTop();
        {
            outputs::tiskv::InSession in(panel);
            s.select(firma->slot());
            print::tiskw(app, QStringLiteral("r2socv"), {vars, nullptr});
        }
        // The print leaves the company table past its last row; later reads need it on its row.
        firma->go(at > 0 ? at : 1);
    } else {
        app.vq->chyba(0, s.lastError(), QStringLiteral("TISKV"));
    }
    // The branches above all come here, those that reported an error included, so POM does not
    // stay open in the session.
    static_cast<void>(app.vq->closeReported(s, QStringLiteral("POM"), QStringLiteral("TISKV")));
}

}  // namespace dufo::cssz
