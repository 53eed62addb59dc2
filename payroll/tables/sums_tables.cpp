// The sums and the notional bases over the tables of a data session.

#include "payroll/compute/notional_bases.h"
#include "payroll/compute/rates.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/mesdata.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <map>
#include <memory>

namespace dufo {

using MesF = rec::MESDATA::F;
using PracF = rec::PRAC::F;

namespace {

// The code list SLM of the session, read once per component.
class SessionComponents {
public:
    explicit SessionComponents(DataSession& session) : session_(session) {}
    // The function returned keeps a pointer to this object, so the object must outlive every use
    // of it. The pointers it hands out belong to the cache and live just as long.
    ComponentLookup lookup()
    {
        return [this](int lcis) -> const ComponentInfo* {
            auto it = cache_.find(lcis);
            // A code that SLM does not have is cached too, as a null pointer, so a repeated miss
            // costs no second seek and the caller gets null again.
            if (it == cache_.end()) {
                std::unique_ptr<ComponentInfo> info;
                if (WorkArea* slm = session_.area(QStringLiteral("SLM")))
                    if (seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(lcis))))
                        info = std::make_unique<ComponentInfo>(ComponentInfo::fromRow(rowOf(*slm)));
                it = cache_.emplace(lcis, std::move(info)).first;
            }
            return it->second.get();
        };
    }

private:
    DataSession& session_;
    std::map<int, std::unique_ptr<ComponentInfo>> cache_;
};

}  // namespace

// Adds the wage rows of the table named by `alias` to the employees' rows in PRAC_V. One employee
// is held in memory at a time and written back when another number comes. For rows of employees 5,
// 5, 7, 5 the record of 5 is flushed at 7 and read again at the last row, so the later part adds
// to the stored sums.
void nacti_slm(AppState& app, DataSession& session, const Value& alias, bool currentMonth)
{
    if (alias.type() != Value::Type::Text) {
        app.vq->stop(QStringLiteral("NACTI_SLM - parametr lcALIAS nená typu C."));
        return;
    }
    const QString name = alias.text().trimmed();
    WorkArea* rows = session.area(name);
    if (!rows) {
        app.vq->stop(QStringLiteral("NACTI_SLM - tabulka ") + name + QStringLiteral(" není otevřena."));
        return;
    }
    WorkArea* prac_v = session.area(QStringLiteral("PRAC_V"));
    if (!prac_v)
        return;

    // Both stay at their defaults when DOD is not open, since the result of readSettings is not
    // looked at.
    LegalValues dod;
    ComponentRoles roles;
    readSettings(session, dod, roles);
    SessionComponents components(session);
    const ComponentLookup lookup = components.lookup();

    // The working row of the employee being summed, written back when the employee changes.
    qint64 held = -1;
    PracRecord record;
    bool holding = false;
    // Seeks the row by `held` again instead of relying on where PRAC_V stands, and does nothing
    // when no employee is held.
    auto flush = [&] {
        if (holding && seekInTag(*prac_v, QStringLiteral("CCIS"), Value(Decimal(held)))) {
            FieldRow row = rowOf(*prac_v);
            record.writeTo(row);
            writeRow(*prac_v, row);
        }
        holding = false;
    };

    for (bool more = rows->goTop(); more && !rows->eof(); more = rows->skip(1)) {
        WageRow w = WageRow::fromRow(rowOf(*rows));
        // Without the test of `holding`, a second row of an employee who was not found would be
        // added to a record that belongs to nobody. With it, the number is sought afresh for each
        // such row.
        if (w.dprac != held || !holding) {
            // Must come before `held` changes, because flush seeks the old number.
            flush();
            held = w.dprac;
            bool found = seekInTag(*prac_v, QStringLiteral("CCIS"), Value(Decimal(w.dprac)));
            if (!found) {
                // An employee missing from PRAC_V is first handed to napln_prac_v. The second
                // seek, not a return value, decides whether the row is there now.
                napln_prac_v(app, session, w.dprac, 0, false);
                found = seekInTag(*prac_v, QStringLiteral("CCIS"), Value(Decimal(w.dprac)));
            }
            if (!found) {
                app.vq->stop(QStringLiteral("NACTI_SLM - nenašel pracovníka ") + QString::number(w.dprac)
                                 + QStringLiteral(" v PRAC_V."));
                // The row is left out of the sums and keeps its DCASTKA; the loop still moves on
                // to the next one.
                continue;
            }
            // Cleared before reading, so that nothing of the previous employee can stay in the
            // record.
            record.clear();
            record.readFrom(rowOf(*prac_v));
            holding = true;
        }
        // addWageRow may change the amount in `w`. The old one is kept so that the table is
        // written only where the amount differs.
        const Decimal stored = w.dcastka;
        addWageRow(w, record, currentMonth, roles, lookup);
        if (w.dcastka != stored)
            rows->replace(u"DCASTKA", Value(w.dcastka));
    }
    // No change of employee follows the last row, so the last record would be lost without this
    // call.
    flush();
}

// Collects employees and wage rows in memory, lets the overload working on lists compute, then
// writes the bases back to PRAC. Number 0 means every employee and every row of MESDATA; another
// number means that employee alone.
void nacti_fiktz(AppState& app, DataSession& session, qint64 employee)
{
    Q_UNUSED(app);
    WorkArea* mesdata = session.area(QStringLiteral("MESDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!mesdata || !prac)
        return;

    std::vector<NotionalEmployee> employees;
    // Runs parallel to `employees`: recnos[i] is the PRAC record of employees[i], so both must be
    // extended together.
    std::vector<qint64> recnos;
    std::vector<NotionalRow> rows;
    // Reads by position, so f[0] to f[3] must follow the order in which the FieldSet `m` below
    // lists its fields.
    auto rowFrom = [](const RecordView& r, const FieldSet& f) {
        return NotionalRow{r.integer(f[0]), static_cast<int>(r.integer(f[1])), r.num(f[2]), r.num(f[3])};
    };
    const FieldSet m(mesdata->table(), {MesF::dprac.name, MesF::dslm.name, MesF::dproc.name, MesF::dcastka.name});
    if (employee == 0) {
        for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
            employees.push_back(NotionalEmployee::fromRow(rowOf(*prac)));
            recnos.push_back(prac->recno());
        }
        for (bool more = mesdata->goTop(); more && !mesdata->eof(); more = mesdata->skip(1)) {
            const FieldRow r = rowOf(*mesdata);
            rows.push_back({r.integer(MesF::dprac), static_cast<int>(r.integer(MesF::dslm)), r.num(MesF::dproc),
                            r.num(MesF::dcastka)});
        }
    } else {
        // One employee: his own rows, and for an agreement the stored bases of the person's
        // other employments.
        if (!seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(employee))))
            return;
        const NotionalEmployee me = NotionalEmployee::fromRow(rowOf(*prac));
        employees.push_back(me);
        recnos.push_back(prac->recno());
        if (me.cpom == rates::cpom::kJobAgreement) {
            const FieldSet f(prac->table(), {"CCIS", "CCISH", "CPOM", "CPRIPOC", "HRUBA", "FIKTZ_SP", "FIKTZ_ZP",
                                             "SP_ANO", "ZP_ANO"});
            scanRows(prac->table(), [&](std::uint32_t recno, const RecordView& r) {
                NotionalEmployee e;
                e.ccis = r.integer(f[0]);
                e.ccish = r.integer(f[1]);
                // With me.ccis 12 and me.ccish 10 this takes row 10, other rows whose CCISH is 10,
                // and rows whose CCISH is 12. The test for 0 matters: without it an employee with
                // no CCISH would be related to everyone else whose CCISH is 0.
                const bool related = e.ccis != me.ccis
                                     && (e.ccish == me.ccis || (me.ccish != 0 && (e.ccis == me.ccish || e.ccish == me.ccish)));
                if (!related || static_cast<qint64>(recno) == recnos.front())
                    return;
                e.cpom = static_cast<int>(r.integer(f[2]));
                e.cpripoc = r.num(f[3]);
                e.hruba = r.num(f[4]);
                e.fiktz_sp = r.num(f[5]);
                e.fiktz_zp = r.num(f[6]);
                e.sp_ano = r.logical(f[7]);
                e.zp_ano = r.logical(f[8]);
                employees.push_back(e);
                recnos.push_back(recno);
            });
        }
        // Only the asked employee's wage rows are loaded; the related employments contribute the
        // figures stored in PRAC.
        scanRowsOf(mesdata->table(), u"DPRAC", employee,
                   [&](std::uint32_t, const RecordView& r) { rows.push_back(rowFrom(r, m)); });
    }

    SessionComponents components(session);
    nacti_fiktz(employee, employees, rows, components.lookup());

    for (std::size_t i = 0; i < employees.size(); ++i) {
        // The related employments served as input, so their own rows in PRAC are not rewritten.
        if (employee != 0 && employees[i].ccis != employee)
            continue;
        if (!prac->go(recnos[i]))
            continue;
        FieldRow row;
        // The five results start at zero and false before writeTo fills them in. writeRow passes
        // over every column this row does not have.
        row.with(PracF::hruba, Value(Decimal(0))).with(PracF::fiktz_sp, Value(Decimal(0)))
            .with(PracF::fiktz_zp, Value(Decimal(0))).with(PracF::sp_ano, false).with(PracF::zp_ano, false);
        employees[i].writeTo(row);
        writeRow(*prac, row);
    }
}

}  // namespace dufo
