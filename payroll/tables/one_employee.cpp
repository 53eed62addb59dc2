// The result steps of prac over the tables of a data session, and the month of one employee
// (napln_vp).
#include "payroll/tables/one_employee.h"

#include "payroll/compute/components.h"
#include "payroll/compute/result_rows.h"
#include "payroll/run/run_selection.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "payroll/tables/vyplaty_layout.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/mesdata.h"
#include "records/nemdata.h"
#include "records/trvdata.h"
#include "records/vyplaty.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

const QString kVyplatc = QStringLiteral("VYPLATC");

// The columns a computed row fills; the others stay blank.
rec::Patch<rec::VYPLATY> patchOf(const VyplRow& r)
{
    using F = rec::VYPLATY::F;
    rec::Patch<rec::VYPLATY> p;
    p.set(F::dprac, r.dprac)
        .set(F::dstr, r.dstr)
        .set(F::dnakl, r.dnakl)
        .set(F::dslm, r.dslm)
        .set(F::dsku, r.dsku)
        .set(F::datod, r.datod)
        .set(F::datdo, r.datdo)
        .set(F::dhod, r.dhod)
        .set(F::ddnu, r.ddnu)
        .set(F::dproc, r.dproc)
        .set(F::dcena, r.dcena)
        .set(F::dcastka, r.dcastka)
        .set(F::dsru, r.dsru)
        .set(F::dsrs, r.dsrs)
        .set(F::dsrv, r.dsrv)
        .set(F::dsrk, r.dsrk)
        .set(F::pocitat, r.pocitat)
        .set(F::trv_typ, r.trv_typ)
        .set(F::trv_id, r.trv_id)
        .set(F::rucne, r.rucne);
    return p;
}

bool appendAll(WorkArea& area, const std::vector<VyplRow>& rows)
{
    bool ok = true;
    for (const VyplRow& r : rows)
        ok = appendVyplRow(area, r) && ok;
    return ok;
}

std::vector<TrvRow> permanentRows(PracTables& p)
{
    std::vector<TrvRow> out;
    WorkArea* trv = p.session().area(QStringLiteral("TRVDATA"));
    if (!trv)
        return out;
    for (std::uint32_t recno : rowsOf(trv->table(), rec::TRVDATA::F::dprac.view(), p.ccis.toInt64()))
        if (trv->go(recno))
            out.push_back(TrvRow::fromRow(rowOf(*trv)));
    return out;
}

void info(AppState& app, const QString& text)
{
    app.vq->zprava({text, app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

}  // namespace

bool appendVyplRow(WorkArea& area, const VyplRow& row)
{
    return rec::append(area, patchOf(row));
}

bool napln_slm(PracTables& p, const Value& component, const Value& amount, const Value& group,
               const Value& days, const Value& hours)
{
    WorkArea* v = p.session().area(kVyplatc);
    if (!v)
        return false;
    std::vector<VyplRow> rows;
    const QString g = group.type() == Value::Type::Text ? group.text() : QString();
    napln_slm(p, rows, component.number().toInt(), amount.number(), g,
              days.isNumeric() ? days.number() : Decimal(0), hours.isNumeric() ? hours.number() : Decimal(0));
    return appendAll(*v, rows);
}

bool napln_vps(PracTables& p)
{
    WorkArea* v = p.session().area(kVyplatc);
    if (!v)
        return false;
    std::vector<VyplRow> rows;
    resultRowsBeforeDeductions(p, rows);
    bool ok = appendAll(*v, rows);
    ok = napln_trv(p) && ok;
    rows.clear();
    resultRowsAfterDeductions(p, rows);
    ok = appendAll(*v, rows) && ok;
    return ok;
}

bool napln_trv4(PracTables& p)
{
    WorkArea* v = p.session().area(kVyplatc);
    if (!v)
        return false;
    const std::vector<TrvRow> trv = permanentRows(p);
    return appendAll(*v, napln_trv4(p.ccis.toInt64(), trv));
}

void napln_vp(PracTables& p, bool nehlasit_neni)
{
    DataSession& s = p.session();
    AppState& app = p.app();
    const qint64 ccis = p.ccis.toInt64();
    const int current = s.currentSlot();

    // 1.-2. A new VYPLATC, no VYPLATY; the working row.
    if (!s.close(QStringLiteral("VYPLATY"))) {
        app.vq->chyba(1105, s.lastError(), QStringLiteral("VYPLATY"));
        return;
    }
    WorkArea* v = cre_cur_v(s, 1);
    if (!v)
        return;
    p.vytvor_prac_v();
    napln_prac_v(app, s, ccis, 0, true);

    // 3. The monthly rows of every kind.
    if (WorkArea* mes = s.area(QStringLiteral("MESDATA"))) {
        for (std::uint32_t recno : rowsOf(mes->table(), rec::MESDATA::F::dprac.view(), ccis))
            if (mes->go(recno)) {
                FieldRow row = rowOf(*mes);
                row.with(rec::VYPLATY::F::typ.view(), Value(Decimal(1)));
                appendRow(*v, row);
            }
    }
    // 4. The employer-paid insurance.
    napln_trv4(p);
    // 5. The sick-pay items of the period, with their isolation rows.
    LegalValues dod;
    ComponentRoles roles;
    readSettings(s, dod, roles);
    if (WorkArea* nem = s.area(QStringLiteral("NEMDATA"))) {
        using N = rec::NEMDATA::F;
        const FieldSet f(nem->table(), {N::dobd.name});
        std::vector<std::uint32_t> mine;
        scanRowsOf(nem->table(), N::dprac.view(), ccis, [&](std::uint32_t recno, const RecordView& r) {
            if (r.integer(f[0]) == dod.dobdz)
                mine.push_back(recno);
        });
        for (std::uint32_t recno : mine) {
            if (!nem->go(recno))
                continue;
            const FieldRow item = rowOf(*nem);
            FieldRow row = item;
            row.with(rec::VYPLATY::F::dhod.view(), Value(rec::get(item, N::hod_celkem)));
            appendRow(*v, row);
            if (rec::get(item, N::karantena) && rec::get(item, N::izolacka)) {
                VyplRow iso;
                iso.dprac = ccis;
                iso.dslm = slm::kIsolation;
                iso.datod = rec::get(item, N::iz_od);
                iso.datdo = rec::get(item, N::iz_do);
                iso.dcastka = rec::get(item, N::dcastka_iz);
                iso.trv_id = rec::get(item, N::id);
                appendVyplRow(*v, iso);
            }
        }
    }

    // 6. By component, summed into the working row.
    v->table().createTag(TagDef{QStringLiteral("DSLM"), QStringLiteral("DSLM"), {}, false, false});
    v->setOrder(QStringLiteral("DSLM"));
    nacti_slm(app, s, Value(kVyplatc), true);

    // 7. Computed as in the run of the period (a further employment taxed on its own row only
    // when its main employment has none), stored, result rows.
    WorkArea* prac_v = s.area(QStringLiteral("PRAC_V"));
    if (prac_v)
        prac_v->goTop();
    p.nacti(0, QStringLiteral("PRAC_V"));
    p.vyp_d = run::taxedOnItsOwn(p, !p.ccish.isZero() && run::hasWorkingRow(s, p.ccish.toInt64(), dod.dobdz));
    p.vypocet();
    p.uloz(0, QStringLiteral("PRAC_V"));
    v->setOrder(QString());
    napln_vps(p);

    // 8. The warnings.
    if (!nehlasit_neni)
        for (const QString& w : paidWarnings(p))
            info(app, w);

    // 9. The month fields of the employee record.
    if (WorkArea* prac = s.area(QStringLiteral("PRAC")))
        if (seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis)))) {
            FieldRow row;
            for (const auto& [name, value] : monthTotals(p, false))
                row.with(name, value);
            writeRow(*prac, row);
        }

    // 10. No VYPLATC afterwards.
    if (!s.close(kVyplatc))
        app.vq->chyba(1105, s.lastError(), kVyplatc);
    if (current > 0 && s.area(current))
        s.select(current);
}

}  // namespace dufo
