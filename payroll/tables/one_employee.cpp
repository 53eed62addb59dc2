// The result steps of prac over the tables of a data session, and the month of one employee
// (napln_vp).
#include "payroll/tables/one_employee.h"

#include "payroll/compute/components.h"
#include "payroll/compute/result_rows.h"
#include "payroll/run/run_compute.h"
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
    // Every row is tried even when an earlier one failed; the result is true only if all were
    // appended.
    for (const VyplRow& r : rows)
        ok = appendVyplRow(area, r) && ok;
    return ok;
}

std::vector<TrvRow> permanentRows(PracTables& p)
{
    std::vector<TrvRow> out;
    // Without TRVDATA the employee simply has no permanent rows; the callers get an empty list and
    // no error.
    WorkArea* trv = p.session().area(QStringLiteral("TRVDATA"));
    if (!trv)
        return out;
    for (std::uint32_t recno : rowsOf(trv->table(), rec::TRVDATA::F::dprac.view(), p.ccis.toInt64()))
        if (trv->go(recno))
            out.push_back(TrvRow::fromRow(rowOf(*trv)));
    return out;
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
    // A group of another type becomes an empty text, and days or hours that are not numbers become
    // 0, so callers can pass on optional arguments unchecked.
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
    // napln_trv appends its own rows to VYPLATC and changes S900 of the object. The first batch
    // must therefore already be in the table, and the last one may be computed only after this
    // call.
    ok = napln_trv(p) && ok;
    // Without clearing, the rows of the first batch would be appended a second time.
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

void napln_vp(PracTables& p, bool nehlasit_neni, std::vector<MonthRow>* rows)
{
    DataSession& s = p.session();
    AppState& app = p.app();
    const qint64 ccis = p.ccis.toInt64();
    // Closing and creating areas below can move the selection, so the slot is remembered and
    // selected again at the end.
    const int current = s.currentSlot();
    if (rows)
        rows->clear();

    // No VYPLATC, no VYPLATY; the working row as the employee record gives it (told when the
    // employee is not there).
    for (const QString& alias : {QStringLiteral("VYPLATY"), QString(kVyplatc)}) {
        if (!s.close(alias)) {
            app.vq->chyba(1105, s.lastError(), alias);
            return;
        }
    }
    // A fresh PRAC_V drops the rows of an earlier call, so the row appended next is the only one,
    // and goTop with nacti(0) loads exactly that row.
    p.vytvor_prac_v();
    napln_prac_v(app, s, ccis, 0, true);
    WorkArea* prac_v = s.area(QStringLiteral("PRAC_V"));
    if (prac_v)
        prac_v->goTop();
    // If the employee was not found, PRAC_V is empty and at its end, and nacti passes on a null
    // row instead of stale values.
    p.nacti(0, QStringLiteral("PRAC_V"));
    WorkArea* pracArea = s.area(QStringLiteral("PRAC"));
    if (!pracArea || !prac_v) {
        run::missingTable(app, QStringLiteral("PRAC"));
        return;
    }

    // The computation of the payroll run over the employee's person: his main employment and
    // its further employments, so that their bases and taxes are handed on as in the run.
    run::Range range;
    // Limits the run to one person; range.has() applies the same limit again when the employee
    // records are written.
    range.only = run::personOf(pracArea->table(), ccis);
    run::OpenPeriod period(app, s, openPeriodOf(s));
    if (!period.prepare(range))
        return;
    // An employee whom the run leaves out (not in employment, no input rows) is computed from
    // his employee record alone.
    if (!period.work.find(ccis))
        period.work.rows[ccis] = static_cast<const PracRecord&>(p);

    // Receives the rows of the month while compute runs and turns them into MonthRow in the order
    // they arrive. With rows null it collects nothing, but the computation runs all the same. It
    // holds references into period and must not outlive it.
    struct Sink : run::PeriodSink {
        run::OpenPeriod& period;
        std::vector<MonthRow>* rows;
        run::FieldRowReader mes, nem;
        Sink(run::OpenPeriod& o, std::vector<MonthRow>* r)
            : period(o), rows(r), mes(*o.in.mesdata.table), nem(*o.in.nemdata.table) {}
        void input(const run::Entry& e) override
        {
            if (!rows)
                return;
            if (e.origin == run::Origin::Made) {
                // A made entry is already a VyplRow and has no MESDATA record behind it, hence the
                // 0.
                rows->push_back({period.in.made[e.index], 0});
                return;
            }
            const bool monthly = e.origin == run::Origin::Monthly;
            const FieldRow f = monthly ? mes.read(period.in.mesdata.at(e.index)) : nem.read(period.in.nemdata.at(e.index));
            VyplRow r;
            r.dprac = f.integer(u"DPRAC");
            r.dstr = static_cast<int>(f.integer(u"DSTR"));
            r.dnakl = static_cast<int>(f.integer(u"DNAKL"));
            r.dslm = static_cast<int>(f.integer(u"DSLM"));
            r.datod = f.date(u"DATOD");
            r.datdo = f.date(u"DATDO");
            r.ddnu = f.num(u"DDNU");
            r.dproc = f.num(u"DPROC");
            r.dcena = f.num(u"DCENA");
            r.dcastka = f.num(u"DCASTKA");
            if (monthly) {
                r.dhod = f.num(u"DHOD");
                // The amount held for this entry replaces the one in the record, just as
                // VyplatyRows::input does when the run writes VYPLATY.
                if (const Decimal* a = period.in.amount(e.index))
                    r.dcastka = *a;
                // mesdataRecno runs parallel to the raw monthly records, so the same index gives
                // the record number in the table.
                rows->push_back({r, period.in.mesdataRecno[e.index]});
            } else {
                // NEMDATA keeps the hours in HOD_CELKEM, and its ID becomes the trv_id of the
                // result row.
                r.dhod = f.num(u"HOD_CELKEM");
                r.trv_id = f.text(u"ID");
                rows->push_back({r, 0});
            }
        }
        void made(const VyplRow& r) override
        {
            if (rows)
                rows->push_back({r, 0});
        }
        // Nothing to collect here: the computed record is taken from period.work once compute has
        // returned.
        void computed(qint64, prac&) override {}
    } sink(period, rows);
    period.compute(p, ccis, sink);

    // The computed working row (before the garnishments) into PRAC_V.
    if (const PracRecord* done = period.work.find(ccis)) {
        prac_v->goTop();
        // The present row is read first and the computed record laid over it, so a column that
        // writeTo does not fill keeps its value.
        FieldRow row = rowOf(*prac_v);
        done->writeTo(row);
        writeRow(*prac_v, row);
    }

    // The warnings.
    if (!nehlasit_neni)
        for (const QString& w : paidWarnings(p))
            app.vq->info(w);

    // The month fields of the employee record, and the notional bases of the person's
    // employments as the run writes them.
    for (std::size_t i = 0; i < period.employees.list.size(); ++i) {
        // notional is indexed like employees.list, so both must be walked with the same i.
        const run::Employee& e = period.employees.list[i];
        if (!range.has(e.ccis) || !pracArea->go(e.recno))
            continue;
        // The row starts empty and gets only the fields to be changed. The person's other
        // employments receive their notional bases alone; the month totals go only to the employee
        // asked for.
        FieldRow row;
        for (const auto& [name, value] : period.notional[i])
            row.with(name, value);
        if (e.ccis == ccis)
            for (const auto& [name, value] : monthTotals(p, false))
                row.with(name, value);
        writeRow(*pracArea, row);
    }

    // The area selected at the start may have been one of those closed above, so the slot is
    // checked before it is selected.
    if (current > 0 && s.area(current))
        s.select(current);
}

}  // namespace dufo
