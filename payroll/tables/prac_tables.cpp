// The prac object over the tables of a data session.
#include "payroll/tables/prac_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/runtime.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/employee_number.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using PracF = rec::PRAC::F;

namespace {

const QString kPracV = QStringLiteral("PRAC_V");
const QString kWarning = QStringLiteral("Upozornění ... ");

}  // namespace

QList<FieldDef> pracVFields()
{
    QList<FieldDef> fields;
    // Only numeric and character columns carry their width over; the other types are given 0.
    for (const FieldSpec& f : pracVLayout())
        fields << FieldDef{f.name, f.type, f.type == 'N' || f.type == 'C' ? f.width : 0, f.decimals};
    return fields;
}

namespace detail {

SessionPayrollEnv::SessionPayrollEnv(AppState& a, DataSession& s) : app(a), session(s), employees(s)
{
    // payrollEnv points at the employees member and at a field of the AppState, so both must stay
    // in place as long as the environment is used.
    payrollEnv.prac = &employees;
    payrollEnv.lcis_9999 = &a.lcis_9999;
    refreshEnv();
}

void SessionPayrollEnv::refreshEnv()
{
    // These values are copies, so a change of period, message title or settings row reaches the
    // computation only through another refreshEnv(). nacti, uloz (when the alias is not open) and
    // vypocet call it for that reason.
    payrollEnv.obdobi = app.obdobi.toInt();
    payrollEnv.notices = {app.vq.get(), app.msgcap};
    readSettings(session, payrollEnv.dod, payrollEnv.roles);
}

}  // namespace detail

PracTables::PracTables(AppState& a, DataSession& s)
    : detail::SessionPayrollEnv(a, s), prac(payrollEnv)
{
    // PRAC_V has to exist before nastav_prop looks for it; otherwise every new object would report
    // it as not open.
    vytvor_prac_v();
    nastav_prop();
    nuluj();
}

bool PracTables::vytvor_prac_v()
{
    DataSession& s = session();
    const int current = s.currentSlot();
    if (!s.close(kPracV))
        return false;
    WorkArea* area = s.createCursor(kPracV, pracVFields());
    if (!area)
        return false;
    // nacti and uloz find an employee through this tag when they are given an id, so it is created
    // together with the cursor.
    area->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
    area->setOrder(QStringLiteral("CCIS"));
    // Puts the caller's selection back. If the new cursor took over the slot that was current,
    // there is nothing to restore.
    if (current > 0 && current != area->slot())
        s.select(current);
    return true;
}

bool PracTables::nastav_prop()
{
    if (session().area(kPracV))
        return true;
    payrollEnv.notices.stop(
        QStringLiteral("Třída PRAC.NASTAV_PROP(): není otevřena tabulka PRAC_V.DBF."), kWarning);
    return false;
}

bool PracTables::nacti(qint64 id, const QString& alias)
{
    WorkArea* area = session().area(alias);
    if (!area) {
        // Refreshed before the message so that it goes out with the present title and message
        // route.
        refreshEnv();
        payrollEnv.notices.stop(QStringLiteral("Třída PRAC.NACTI(): není otevřena tabulka ") + alias
                                    + QStringLiteral(".DBF."),
                                kWarning);
        return false;
    }
    refreshEnv();
    if (id == 0) {
        const FieldRow row = rowOf(*area);
        // At the end of the area, as with an empty PRAC_V, there is no current row, so null is
        // passed rather than the row just read.
        return prac::nacti(area->eof() ? nullptr : &row);
    }
    if (!seekInTag(*area, QStringLiteral("CCIS"), Value(Decimal(id))))
        return prac::nacti(nullptr);
    const FieldRow row = rowOf(*area);
    return prac::nacti(&row);
}

bool PracTables::uloz(qint64 id, const QString& alias)
{
    WorkArea* area = session().area(alias);
    if (!area) {
        refreshEnv();
        payrollEnv.notices.stop(QStringLiteral("Třída PRAC.ULOZ(): není otevřena tabulka ") + alias
                                    + QStringLiteral(".DBF."),
                                kWarning);
        return false;
    }
    // An employee who is not found is no failure: nothing is written and the result is true. False
    // is left for an alias that is not open or a failed write.
    if (id != 0 && !seekInTag(*area, QStringLiteral("CCIS"), Value(Decimal(id))))
        return true;
    if (area->eof())
        return true;
    // The record is laid over the row as it stands, so columns that uloz does not fill are written
    // back unchanged.
    FieldRow row = rowOf(*area);
    prac::uloz(row);
    return writeRow(*area, row);
}

void PracTables::vypocet()
{
    refreshEnv();
    prac::vypocet();
}

void PracTables::vypocetPotvrzeni(const Decimal& hruba)
{
    // The mode flags and figures must be in place before vypocet. For a hruba of 30000, S400, S495
    // and S496 become 30000, as do S495 and S496 of vstup.
    vyp_d = true;
    ve_stavu = true;
    jen_potvrzeni = true;
    S400 = hruba;
    S495 = hruba;
    S496 = hruba;
    vstup.S495 = hruba;
    vstup.S496 = hruba;
    vypocet();
}

bool napln_prac_v(AppState& app, DataSession& session, qint64 ccis, int period, bool inEmployment)
{
    const ui::MessageBox notFound{QStringLiteral("Pracovník ") + QString::number(ccis)
                                      + QStringLiteral(" není v seznamu."),
                                  app.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok};
    LegalValues dod;
    ComponentRoles roles;
    readSettings(session, dod, roles);

    std::optional<FieldRow> employee;
    // The period of the settings row holds for an employee taken from PRAC; a snapshot from OPRAC
    // replaces it with its own cobdz.
    int rowPeriod = dod.dobdz;
    if (period == 0 || period == app.obdobi.toInt()) {
        SessionEmployees employees(session);
        if (const FieldRow* row = employees.najdi(ccis))
            employee = *row;
    } else if (WorkArea* oprac = session.area(QStringLiteral("OPRAC"))) {
        // The OBDCIS key is the period, six characters wide, followed by the formatted employee
        // number; both parts must match the way the tag is built.
        const QString key = rt::str(Decimal(period), 6) + EmployeeNumber(ccis).format();
        if (seekInTag(*oprac, QStringLiteral("OBDCIS"), Value(key))) {
            employee = rowOf(*oprac);
            rowPeriod = static_cast<int>(employee->integer(PracF::cobdz));
        }
    }
    if (!employee) {
        app.vq->zprava(notFound);
        return false;
    }

    WorkArea* prac_v = session.area(kPracV);
    if (!prac_v)
        return false;
    const PracRecord r = workingRowFromEmployee(*employee, rowPeriod, inEmployment);
    // Reading CCIS back from PRAC_V also catches a row that was appended but does not carry the
    // number asked for.
    if (!appendRow(*prac_v, r.toRow()) || rec::get(*prac_v, PracF::ccis) != Decimal(ccis)) {
        app.vq->zprava({QStringLiteral("Chyba ve vytvoření souboru PRAC_V."), app.msgcap, ui::Icon::Stop,
                        ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    return true;
}

}  // namespace dufo
