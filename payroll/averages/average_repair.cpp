// Repricing of stored average-based rows.
#include "payroll/averages/average_repair.h"

#include "payroll/tables/table_rows.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

namespace dufo {

using PracF = rec::PRAC::F;
using RokF = rec::ROKDATA::F;

namespace {

// A null caption, the default, is replaced by the application's own; an empty but non-null one
// would be shown as given.
ui::Answer show(AppState& app, const QString& text, ui::Icon icon, ui::Buttons buttons = ui::Buttons::Ok,
                ui::Answer preset = ui::Answer::Ok, const QString& caption = QString())
{
    const ui::MessageBox box{text, caption.isNull() ? app.msgcap : caption, icon, buttons, preset};
    return app.vq->zprava(box);
}

// The callback is optional; a shell without one simply has no toolbar to switch.
void toolbar(const RepairShell& shell, bool on)
{
    if (shell.enableToolbar)
        shell.enableToolbar(on);
}

}  // namespace

// `rows` also holds rows rewritten with the values they already had, so this can be less than
// rows.size(), as in "3 z 5".
int CovReport::changed() const
{
    int n = 0;
    for (const CovRewrite& r : rows)
        n += r.changed() ? 1 : 0;
    return n;
}

// Covers just the rows written successfully; skipped and failed ones never enter `rows`.
Decimal CovReport::difference() const
{
    Decimal d;
    for (const CovRewrite& r : rows)
        d += r.dcastkaAfter - r.dcastkaBefore;
    return d;
}

QString CovReport::text() const
{
    QString t = QStringLiteral("Přepočítáno záznamů: %1 z %2, rozdíl částek %3 Kč.")
                    .arg(changed())
                    .arg(rows.size())
                    .arg(difference().format(2));
    if (notInPrac > 0)
        t += QStringLiteral("\nZáznamů pracovníků, kteří nejsou v seznamu: %1 (nezměněny).").arg(notInPrac);
    if (failed > 0)
        t += QStringLiteral("\nZáznamů, které se nepodařilo zapsat: %1.").arg(failed);
    return t;
}

// Month 13 falls through to slot 1 here, whereas vrat_q() puts it in quarter 4, so the two are not
// interchangeable.
int covAverageSlot(int p)
{
    const int m = Period(p).month();
    if (m >= 4 && m <= 6)
        return 2;
    if (m >= 7 && m <= 9)
        return 3;
    if (m >= 10 && m <= 12)
        return 4;
    return 1;
}

// Reads the averages, collects the matching rows, then rewrites them one by one. A failed write is
// counted and the loop goes on, so earlier rewrites stay in place. An empty report comes back when
// either table is not open.
CovReport repriceStoredRows(DataSession& session, int from, int to, int component)
{
    CovReport report;
    WorkArea* rok = session.area(QStringLiteral("ROKDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!rok || !prac)
        return report;

    // The stored averages of the employees.
    QHash<qint64, std::array<Decimal, 4>> averages;
    query::Query::from(session, QStringLiteral("PRAC"))
        .select({query::col(QStringLiteral("CCIS")), query::col(QStringLiteral("CPRUH1")),
                 query::col(QStringLiteral("CPRUH2")), query::col(QStringLiteral("CPRUH3")),
                 query::col(QStringLiteral("CPRUH4"))})
        .forEach([&](const query::Row& r) {
            const qint64 ccis = r.integer(PracF::ccis);
            // With duplicate employee numbers the first row read wins.
            if (!averages.contains(ccis))
                averages.insert(ccis, {r.number(PracF::cpruh1), r.number(PracF::cpruh2), r.number(PracF::cpruh3),
                                       r.number(PracF::cpruh4)});
            return true;
        });

    struct Found {
        std::uint32_t recno;
        qint64 dprac;
        int dobd;
        Decimal dhod, dproc, dcena, dcastka;
    };
    // The rows are collected first, so the table is not being changed while the query walks it.
    std::vector<Found> found;
    query::Query::from(session, QStringLiteral("ROKDATA"))
        .where(query::between(QStringLiteral("DOBD"), Value(Decimal(from)), Value(Decimal(to))))
        .where(query::eq(QStringLiteral("DSLM"), Value(Decimal(component))))
        .forEach([&](const query::Row& r) {
            found.push_back({r.recno(), r.integer(RokF::dprac), static_cast<int>(r.integer(RokF::dobd)),
                             r.number(RokF::dhod), r.number(RokF::dproc), r.number(RokF::dcena),
                             r.number(RokF::dcastka)});
            return true;
        });
    // Gives the record order that CovReport promises for its rows.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.recno < b.recno; });

    Table& t = rok->table();
    const int cena = t.fieldIndex(RokF::dcena), castka = t.fieldIndex(RokF::dcastka);
    for (const Found& f : found) {
        const auto a = averages.constFind(f.dprac);
        // No stored average exists for this employee, so the row is counted and left unchanged.
        if (a == averages.constEnd()) {
            ++report.notInPrac;
            continue;
        }
        // Slots run from 1 to 4 and the array from 0, hence the minus one: a row of May has slot 2
        // and takes element 1, CPRUH2. The new amount is filled in below.
        CovRewrite w{f.recno, f.dprac, f.dobd, f.dcena, (*a)[static_cast<std::size_t>(covAverageSlot(f.dobd) - 1)],
                     f.dcastka, {}};
        // Multiplies before dividing, so rounding to whole units happens once: 8 hours at 250 and
        // 60 percent give 120000 / 100 = 1200.
        w.dcastkaAfter = (f.dhod * w.dcenaAfter * f.dproc).divide(100, 0);
        // Rate and amount go into one replace(), so they are written together and a failure counts
        // once.
        if (t.replace(f.recno, {{cena, Value(w.dcenaAfter)}, {castka, Value(w.dcastkaAfter)}}))
            report.rows.push_back(w);
        else
            ++report.failed;
    }
    // The writes went through the table beneath the work area, which is therefore refreshed before
    // returning.
    rok->refresh();
    return report;
}

fcovid::fcovid(AppState& app) : app_(app)
{
    const Period p = app.obdobi;
    // In May both ends become April. `component` stays 0 until the window callback sets it.
    from = to = (p.month() == 1 ? p : p.previous()).toInt();
}

bool fcovid::usefiles()
{
    vq_proc& vq = *app_.vq;
    // PRAC is not tried when ROKDATA fails. On failure both are closed, whichever of them was
    // opened, and `open_` then keeps oprav() from running.
    open_ = openTable(app_, QStringLiteral("ROKDATA"), {.inCompanyFolder = true})
        && openTable(app_, QStringLiteral("PRAC"), {.inCompanyFolder = true});
    if (!open_) {
        vq.closeReported(vq.session(), QStringLiteral("ROKDATA"), QStringLiteral("OPR_COV"));
        vq.closeReported(vq.session(), QStringLiteral("PRAC"), QStringLiteral("OPR_COV"));
    }
    return open_;
}

// Returns true even if some rows could not be written; those show up in the report's `failed`.
// `out` may be null.
bool fcovid::oprav(CovReport* out)
{
    if (!open_)
        return false;
    const CovReport report = repriceStoredRows(app_.vq->session(), from, to, component);
    show(app_, report.text(), ui::Icon::Information);
    if (out)
        *out = report;
    return true;
}

bool opr_cov(AppState& app, const RepairShell& shell, const std::function<void(fcovid&)>& window)
{
    // Checked before the toolbar is switched off, so this return has nothing to restore. Without
    // the callback the check is skipped.
    if (shell.posledni && shell.posledni() > 0) {
        show(app, QStringLiteral("Nejprve uzavřete všechny okna aplikace !"), ui::Icon::Information);
        return false;
    }
    // From here on each return has to switch the toolbar back on.
    toolbar(shell, false);
    vq_proc& vq = *app.vq;
    vq.nastavds(Value(1));
    if (show(app, QStringLiteral("Opravit slozky mzdy dle noveho prumeru covid ?"), ui::Icon::Question,
             ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes) {
        show(app, QStringLiteral("Oprava nebyla provedena."), ui::Icon::Stop);
        toolbar(shell, true);
        return false;
    }
    // The tables must be closed before the two vseoprav() passes work on them; a failure to close
    // ends the program before anything is repaired.
    if (!vq.closeAllReported(vq.session(), QStringLiteral("OPR_COV"))) {
        toolbar(shell, true);
        return false;
    }
    vseoprav(vq, false, COMPANY_TABLES, shell);
    vseoprav(vq, true, COMPANY_TABLES, shell);
    // Closes whatever the passes left open, so that the window opens its tables anew.
    if (!vq.closeAllReported(vq.session(), QStringLiteral("OPR_COV"))) {
        toolbar(shell, true);
        return false;
    }
    fcovid form(app);
    // A failed open skips the window but still runs the closing steps below.
    if (form.usefiles() && window)
        window(form);
    bool closed = vq.closeReported(vq.session(), QStringLiteral("ROKDATA"), QStringLiteral("OPR_COV"));
    // The call stands before `&& closed` so that PRAC is closed even when ROKDATA was not. The
    // function's result tells whether the tables closed, not whether rows were repriced.
    closed = vq.closeReported(vq.session(), QStringLiteral("PRAC"), QStringLiteral("OPR_COV")) && closed;
    toolbar(shell, true);
    return closed;
}

}  // namespace dufo
