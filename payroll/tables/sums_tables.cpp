// The sums and the notional bases over the tables of a data session.

#include "payroll/compute/notional_bases.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <map>
#include <memory>

namespace dufo {

namespace {

void stop(AppState& app, const QString& text)
{
    app.vq->zprava({text, app.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
}

// The code list SLM of the session, read once per component.
class SessionComponents {
public:
    explicit SessionComponents(DataSession& session) : session_(session) {}
    ComponentLookup lookup()
    {
        return [this](int lcis) -> const ComponentInfo* {
            auto it = cache_.find(lcis);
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

void nacti_slm(AppState& app, DataSession& session, const Value& alias, bool currentMonth)
{
    if (alias.type() != Value::Type::Text) {
        stop(app, QStringLiteral("NACTI_SLM - parametr lcALIAS nená typu C."));
        return;
    }
    const QString name = alias.text().trimmed();
    WorkArea* rows = session.area(name);
    if (!rows) {
        stop(app, QStringLiteral("NACTI_SLM - tabulka ") + name + QStringLiteral(" není otevřena."));
        return;
    }
    WorkArea* prac_v = session.area(QStringLiteral("PRAC_V"));
    if (!prac_v)
        return;

    LegalValues dod;
    ComponentRoles roles;
    readSettings(session, dod, roles);
    SessionComponents components(session);
    const ComponentLookup lookup = components.lookup();

    // The working row of the employee being summed, written back when the employee changes.
    qint64 held = -1;
    PracRecord record;
    bool holding = false;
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
        if (w.dprac != held || !holding) {
            flush();
            held = w.dprac;
            bool found = seekInTag(*prac_v, QStringLiteral("CCIS"), Value(Decimal(w.dprac)));
            if (!found) {
                napln_prac_v(app, session, w.dprac, 0, false);
                found = seekInTag(*prac_v, QStringLiteral("CCIS"), Value(Decimal(w.dprac)));
            }
            if (!found) {
                stop(app, QStringLiteral("NACTI_SLM - nenašel pracovníka ") + QString::number(w.dprac)
                              + QStringLiteral(" v PRAC_V."));
                continue;
            }
            record.clear();
            record.readFrom(rowOf(*prac_v));
            holding = true;
        }
        const Decimal stored = w.dcastka;
        addWageRow(w, record, currentMonth, roles, lookup);
        if (w.dcastka != stored)
            rows->replace(u"DCASTKA", Value(w.dcastka));
    }
    flush();
}

void nacti_fiktz(AppState& app, DataSession& session, qint64 employee)
{
    Q_UNUSED(app);
    WorkArea* mesdata = session.area(QStringLiteral("MESDATA"));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!mesdata || !prac)
        return;

    std::vector<NotionalEmployee> employees;
    std::vector<qint64> recnos;
    for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1)) {
        employees.push_back(NotionalEmployee::fromRow(rowOf(*prac)));
        recnos.push_back(prac->recno());
    }
    std::vector<NotionalRow> rows;
    for (bool more = mesdata->goTop(); more && !mesdata->eof(); more = mesdata->skip(1)) {
        const FieldRow r = rowOf(*mesdata);
        rows.push_back({r.integer(u"DPRAC"), static_cast<int>(r.integer(u"DSLM")), r.num(u"DPROC"),
                        r.num(u"DCASTKA")});
    }

    SessionComponents components(session);
    nacti_fiktz(employee, employees, rows, components.lookup());

    for (std::size_t i = 0; i < employees.size(); ++i) {
        if (employee != 0 && employees[i].ccis != employee)
            continue;
        if (!prac->go(recnos[i]))
            continue;
        FieldRow row;
        row.with(u"HRUBA", Value(Decimal(0))).with(u"FIKTZ_SP", Value(Decimal(0)))
            .with(u"FIKTZ_ZP", Value(Decimal(0))).with(u"SP_ANO", false).with(u"ZP_ANO", false);
        employees[i].writeTo(row);
        writeRow(*prac, row);
    }
}

}  // namespace dufo
