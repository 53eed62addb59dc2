#pragma once
// The wage rows of the month summed into the working records: day and hour counters by the
// company roles, money sums by the component ranges, the paid flag; percent supplements of the
// base recomputed for the current month and written back into the rows.

#include "payroll/compute/payroll_env.h"
#include "payroll/compute/prac_record.h"
#include "records/field_row.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace dufo {

// What the computation reads of a code-list row of SLM.
struct ComponentInfo {
    QString ltyp;   // kind of amount: "P" percent, "N", "H" ...
    int lsku = 0;   // base of a percent: 0 or 1 the base wage
    bool sl_natp = false, sl_dp = false, sl_sp = false, sl_zp = false;

    static ComponentInfo fromRow(const FieldRow& slm);
    // A 300-399 component whose amount is its percent of the base wage.
    bool isPercentOfBase() const;
};

// The code list by component number; null when a number has no row.
using ComponentLookup = std::function<const ComponentInfo*(int lcis)>;

// A code list in memory.
struct MemoryComponents {
    QHash<int, ComponentInfo> rows;
    ComponentLookup lookup() const;
};

// One row of the month in the layout of VYPLATY, as far as the sums read it.
struct WageRow {
    qint64 dprac = 0;
    int dslm = 0;
    QDate datod, datdo;
    Decimal dhod, ddnu, dproc, dcastka;

    static WageRow fromRow(const FieldRow& row);
};

// The rows of one sick-pay item of NEMDATA: the item with its paid hours HOD_CELKEM, and after
// it, for an item of both quarantine and isolation, the isolation row 651 (IZ_OD, IZ_DO,
// DCASTKA_IZ).
std::vector<WageRow> sickPayRows(const FieldRow& nemdata);

// The working records PRAC_V of a computation, by employee number.
class WorkingRows {
public:
    std::map<qint64, PracRecord> rows;

    PracRecord* find(qint64 ccis);
    // The working row of an employee from the employee table (null, with the message
    // "Pracovník <number> není v seznamu.", when the employee is not there).
    PracRecord* create(qint64 ccis, PayrollEnv& env, bool inEmployment);
};

// Sums the rows (in employee order, ascending components within an employee) into the working
// rows, creating a missing one from the employee table with in-employment false. With
// currentMonth, percent supplements of the base are recomputed and written into the rows.
void nacti_slm(std::span<WageRow> rows, bool currentMonth, WorkingRows& prac_v, PayrollEnv& env,
               const ComponentLookup& components);

// The sums of one row into one working record (the step nacti_slm takes for each row).
void addWageRow(WageRow& row, PracRecord& r, bool currentMonth, const ComponentRoles& roles,
                const ComponentLookup& components);

// The gross wage of summed rows (S400): the amounts of the rows whose range feeds it.
Decimal grossOf(std::span<const WageRow> rows);

}  // namespace dufo
