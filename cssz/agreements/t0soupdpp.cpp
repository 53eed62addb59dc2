/*
 * Builds the agreement report of the panel's period and takes it through the dialog to the sent
 * file. radky_obdobi turns the session's pay and employee tables into rows, and t0soupdpp writes
 * them to POM_DPP, which the print and send actions then share. Both actions work from that result
 * set and not from the first list of rows, so what the dialog changes there counts. The order
 * matters: load the pay, build POM_DPP, run the dialog, store the month's rows, close POM_DPP.
 */
#include "cssz/agreements/t0soupdpp.h"

#include "cssz/agreements/mesic_dpp.h"
#include "cssz/agreements/vpdpp.h"
#include "outputs/panel/tiskv.h"
#include "payroll/tables/table_rows.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <map>

namespace dufo::cssz {

namespace {

// A field the table does not have reads as an empty value, so callers need no check of their own.
Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
QString text(WorkArea& a, QStringView name) { return field(a, name).text().trimmed(); }

// Reads the record prac0 stands on, so the caller must have found the worker first. The number,
// the income, the birthplace and the insurer come from elsewhere.
void fromEmployee(WorkArea& prac0, DppRow& r)
{
    r.prijmeni = text(prac0, u"CPRI");
    r.jmeno = text(prac0, u"CJME");
    r.cnar = field(prac0, u"CNAR").date();
    r.cdatz = field(prac0, u"CDATZ").date();
    r.cdatk = field(prac0, u"CDATK").date();
    r.crodc = text(prac0, u"CRODC");
    r.cstatp = text(prac0, u"CSTATP");
    r.crpri = text(prac0, u"CRPRI");
    r.id_pohlavi = text(prac0, u"IS_POHLAVI");
    r.ozn = field(prac0, u"CNS_DPP").logical();
    r.ckod_dpp = kod_dpp(int(field(prac0, u"CKOD_DPP").integer()));
}

void info(AppState& app, const QString& text)
{
    app.vq->zprava({text, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

}  // namespace

// Works in three passes: sum the gross rows by worker, add employed workers who have none, then
// build one row for each number collected.
std::vector<DppRow> radky_obdobi(outputs::tiskv& panel)
{
    DataSession& s = panel.session;
    WorkArea* vyplaty = s.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    WorkArea* cssz = s.area(QStringLiteral("PRAC_CSSZ"));
    WorkArea* poj = s.area(QStringLiteral("POJ"));
    if (!vyplaty || !prac0)
        return {};
    const Period period(panel.obdobi);
    const QDate first = period.firstDay(), last = period.lastDay();
    // The seek moves PRAC0 to another record, so no loop over PRAC0 may call this; the employee
    // pass below tests CPOM itself.
    const auto isAgreement = [&](qint64 n) {
        return seekInTag(*prac0, QStringLiteral("CCIS"), Value(Decimal(n))) && field(*prac0, u"CPOM").integer() == 3;
    };

    // The map keeps its keys sorted, which gives the rows their employee number order.
    std::map<qint64, Decimal> sums;
    for (bool more = vyplaty->goTop(); more && !vyplaty->eof(); more = vyplaty->skip(1)) {
        if (field(*vyplaty, u"DSLM").integer() != 400)
            continue;
        const qint64 n = field(*vyplaty, u"DPRAC").integer();
        if (isAgreement(n))
            sums[n] += field(*vyplaty, u"DCASTKA").number();
    }
    for (bool more = prac0->goTop(); more && !prac0->eof(); more = prac0->skip(1)) {
        if (field(*prac0, u"CPOM").integer() != 3)
            continue;
        const EmployeeDates e{3, field(*prac0, u"CVYR").logical(), field(*prac0, u"CDATZ").date(),
                              field(*prac0, u"CDATK").date()};
        // Adding zero creates the entry of a worker without gross pay and leaves an existing sum
        // alone: gross rows of 6000 and 3500 stay 9500, a worker with none gets 0.
        if (podminka(e, first, last))
            sums[field(*prac0, u"CCIS").integer()] += Decimal(0);
    }

    std::vector<DppRow> rows;
    qint64 recno = 0;
    for (const auto& [n, sum] : sums) {
        DppRow r;
        r.prac = n;
        r.hruba = sum;
        // The number is taken before akce_dpp can drop the row, so a dropped second worker leaves
        // rows 1 and 3.
        r.recno = ++recno;
        // Both passes above moved PRAC0, so the worker has to be found again. If that fails, the
        // row keeps its number and sum, with the other fields at their defaults.
        if (seekInTag(*prac0, QStringLiteral("CCIS"), Value(Decimal(n)))) {
            fromEmployee(*prac0, r);
            const Value cpoj = field(*prac0, u"CPOJ");
            if (cssz && seekInTag(*cssz, QStringLiteral("CCIS"), Value(Decimal(n))))
                r.cnarm = text(*cssz, u"CNARM");
            // The card's CPOJ is just the key into POJ; the reported code is JKOD. Without the
            // table or a match cpojz stays 0, which brings up the message below.
            if (poj && seekInTag(*poj, QStringLiteral("JCIS"), Value(Decimal(cpoj.integer()))))
                r.cpojz = int(field(*poj, u"JKOD").integer());
        }
        const QString who = QStringLiteral("Pracovník: ") + r.prijmeni + u' ' + r.jmeno;
        if (r.cpojz == 0)
            info(panel.app, who + QStringLiteral(" nemá zadanou zdravotní pojišťovnu!"));
        // The insurer message above comes before this test, so it can also appear for a worker who
        // is then left out.
        if (!akce_dpp(r, first, last))
            continue;
        if (!r.nv_dpp && !r.v_dpp && !r.sv_dpp)
            info(panel.app, who + QStringLiteral(" nemá zadanou žádnou akci, něco je špatně!"));
        rows.push_back(r);
    }
    return rows;
}

bool tisk_vpdpp(AppState& app, DataSession& session, int obdobi)
{
    if (!session.select(QStringLiteral("POM_DPP")))
        return false;
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobix"), Value(Decimal(obdobi)));
    // The dialog may have left POM_DPP on any record, so printing is handed the table at its first
    // one.
    if (WorkArea* pom = session.area(QStringLiteral("POM_DPP")))
        pom->goTop();
    return print::tiskw(app, QStringLiteral("rvpzzdpp"), {vars, nullptr});
}

bool t0soupdpp(outputs::tiskv& panel, const VpdppDialogRunner& fmvpdpp24)
{
    if (!panel.vyplaty())
        return false;
    AppState& app = panel.app;
    if (panel.obdobi < 202407) {
        info(app, QStringLiteral("Až od období 202407!"));
        return false;
    }
    outputs::tiskv::InSession in(panel);
    DataSession& s = panel.session;
    const std::vector<DppRow> rows = radky_obdobi(panel);
    WorkArea* pom = vytvor_pom_dpp(s, rows);
    if (!pom)
        return false;
    CompanySettings dod;
    if (WorkArea* d = s.area(QStringLiteral("DOD"))) {
        // A cursor past the end would give no company record to read, so it goes back to the
        // first. Without DOD the settings keep their defaults.
        if (d->eof())
            d->goTop();
        dod = CompanySettings::read(*d);
    }

    // Stays true once a file was written: a first send that succeeds and a second that fails still
    // count as saved.
    bool saved = false;
    VpdppDialog dialog;
    dialog.obdobix = panel.obdobi;
    // Both actions hold references to locals of this function, so the runner must be done with the
    // dialog when it returns and must not keep copies of them.
    dialog.tisk = [&] { return tisk_vpdpp(app, s, panel.obdobi); };
    dialog.odeslani = [&] {
        // The area is looked up and its rows read at each send, so rows removed in the dialog are
        // not in the file.
        WorkArea* p = s.area(QStringLiteral("POM_DPP"));
        const bool ok = p && odeslani_vpdpp(app, dod, panel.obdobi, radky_pom_dpp(*p));
        saved = saved || ok;
        return ok;
    };
    if (fmvpdpp24)
        fmvpdpp24(dialog);

    // For a period that is not open, the saved file alone decides. For the open one, storing the
    // month's rows must succeed too.
    bool ok = saved;
    if (saved && panel.openPeriod()) {
        WorkArea* p = s.area(QStringLiteral("POM_DPP"));
        ok = p && zapis_mesic_dpp(app, panel.obdobi, radky_pom_dpp(*p));
    }
    // Closed into a variable first, because calling it after && would skip the closing whenever ok
    // is false.
    const bool closed = app.vq->closeReported(s, QStringLiteral("POM_DPP"), QStringLiteral("T0SOUPDPP"));
    return ok && closed;
}

}  // namespace dufo::cssz
