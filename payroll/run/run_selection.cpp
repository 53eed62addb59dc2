// Whom the run of the open period computes, and where the income of a further employment is taxed.
#include "payroll/run/run_selection.h"

#include "payroll/compute/component_sums.h"
#include "payroll/compute/components.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/prac.h"

namespace dufo::run {

namespace {

// Whether the table has a row of the employee (its first field DPRAC) that `match` accepts.
bool anyRowOf(DataSession& session, const char* alias, qint64 ccis, std::initializer_list<const char*> fields,
              const std::function<bool(const RecordView& r, const FieldSet& f)>& match)
{
    WorkArea* area = session.area(QString::fromLatin1(alias));
    if (!area)
        return false;
    const FieldSet f(area->table(), fields);
    bool found = false;
    scanRowsOf(area->table(), QStringLiteral("DPRAC"), ccis, [&](std::uint32_t, const RecordView& r) {
        // The callback cannot stop the scan, so once a row is accepted the flag keeps `match`,
        // which may itself seek in SLM, from running on the remaining rows.
        if (!found && match(r, f))
            found = true;
    });
    return found;
}

std::optional<ComponentInfo> componentOf(DataSession& session, int lcis)
{
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    // The seek has to come first: it puts SLM on the row that rowOf then reads, and so moves that
    // area's current record. An unknown number gives an empty result.
    if (!slm || !seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(lcis))))
        return std::nullopt;
    return ComponentInfo::fromRow(rowOf(*slm));
}

}  // namespace

Standing Standing::of(const FieldRow& employee)
{
    using F = rec::PRAC::F;
    Standing s;
    s.ccis = rec::get(employee, F::ccis).toInt64();
    s.ccish = rec::get(employee, F::ccish).toInt64();
    s.agentura = rec::get(employee, F::agentura);
    s.cvyr = rec::get(employee, F::cvyr);
    s.cdatz = rec::get(employee, F::cdatz);
    s.cdatk = rec::get(employee, F::cdatk);
    return s;
}

Selection::Selection(const Range& range, int dobdz)
    : range_(range), first_(period::firstDay(dobdz)), last_(period::lastDay(dobdz))
{
}

bool Selection::inEmployment(const Standing& e) const
{
    // A ccish of 0 marks a main employment, so it is not looked up in the range as if it were an
    // employee number.
    if (e.agentura || !(range_.has(e.ccis) || (e.ccish != 0 && range_.has(e.ccish))))
        return false;
    // Both bounds include the day itself. For April 2024 an end date of 1 April keeps a discharged
    // employee in, while 31 March leaves him out. An end date without cvyr set has no effect.
    if (e.cvyr && !(e.cdatk.isValid() && e.cdatk >= first_))
        return false;
    return !(e.cdatz.isValid() && e.cdatz > last_);
}

bool takesMonthlyRow(bool byTheHour, bool noHours)
{
    return !(byTheHour && noHours);
}

bool paidByTheHour(const ComponentInfo& component)
{
    return component.ltyp == QLatin1String("N") || component.ltyp == QLatin1String("H");
}

bool takesSickPayItem(qint64 dobd, int dobdz)
{
    return dobd == dobdz;
}

bool takesInsuranceRow(int dslm, bool neplat)
{
    return slm::isLifeInsurance(dslm) && !neplat;
}

bool hasWorkingRow(DataSession& session, qint64 ccis, int dobdz)
{
    // The tests run from the cheapest up: the employee record first, then the three input tables,
    // each scanned only if nothing before it gave a working row.
    SessionEmployees employees(session);
    const FieldRow* employee = employees.najdi(ccis);
    if (!employee)
        return false;
    // A Range without `only` names no particular employees, so here the answer turns on the agency
    // flag and the dates.
    if (Selection(Range{}, dobdz).inEmployment(Standing::of(*employee)))
        return true;

    return anyRowOf(session, "MESDATA", ccis, {"DPRAC", "DSLM", "DHOD"},
                    [&](const RecordView& r, const FieldSet& f) {
                        // Indexes into f follow the field list passed above: 1 is DSLM, 2 is DHOD.
                        // With hours present the row is taken whatever its component, which saves
                        // the SLM lookup.
                        if (!r.num(f[2]).isZero())
                            return true;
                        // A component not found in SLM counts as not paid by the hour, so its row
                        // is taken even with zero hours. A zero-hour row of kind "N" is not.
                        const std::optional<ComponentInfo> c = componentOf(session, static_cast<int>(r.integer(f[1])));
                        return takesMonthlyRow(c && paidByTheHour(*c), true);
                    })
        || anyRowOf(session, "NEMDATA", ccis, {"DPRAC", "DOBD"},
                    [&](const RecordView& r, const FieldSet& f) { return takesSickPayItem(r.integer(f[1]), dobdz); })
        || anyRowOf(session, "TRVDATA", ccis, {"DPRAC", "DSLM", "NEPLAT"},
                    [&](const RecordView& r, const FieldSet& f) {
                        return takesInsuranceRow(static_cast<int>(r.integer(f[1])), r.logical(f[2]));
                    });
}

bool taxedOnItsOwn(const PracRecord& r, bool mainHasWorkingRow)
{
    // For a main employment (ccish 0) the second argument does not matter. With ccish 120, the
    // result is false if employee 120 has a working row and true if he has none.
    return r.ccish.isZero() || !mainHasWorkingRow;
}

}  // namespace dufo::run
