#pragma once
// Whom the run of the open period computes, and where the income of a further employment is
// taxed. The full run and the month of one employee (napln_vp) decide by these rules alone.

#include "payroll/run/run_steps.h"

#include <QDate>

namespace dufo {

struct ComponentInfo;
class DataSession;
class FieldRow;
struct PracRecord;

namespace run {

// What the selection reads of an employee record of PRAC.
struct Standing {
    qint64 ccis = 0, ccish = 0;
    bool agentura = false, cvyr = false;
    QDate cdatz, cdatk;

    static Standing of(const FieldRow& employee);
};

// The employees of a run that get a working row in employment.
class Selection {
public:
    Selection(const Range& range, int dobdz);
    // Not an agency worker; in the range, or a further employment of a person in it; not
    // discharged before the period (a discharged one without an end date is); started by the
    // end of the period (an empty start date is no bound).
    bool inEmployment(const Standing& e) const;

private:
    Range range_;
    QDate first_, last_;
};

// The input rows the run takes of an employee in scope. An employee with one of them has a
// working row even when the selection leaves him out (then not in employment).
// A monthly row, unless its component is paid by the hour and the row has no hours.
bool takesMonthlyRow(bool byTheHour, bool noHours);
// Kinds "N" and "H" of the code list: paid by the hour.
bool paidByTheHour(const ComponentInfo& component);
// A sick-pay item of the period.
bool takesSickPayItem(qint64 dobd, int dobdz);
// A valid employer-paid insurance row, also of zero amount.
bool takesInsuranceRow(int dslm, bool neplat);

// Whether an employee has a working row in a run of the whole company for the period dobdz: in
// PRAC, and in employment or with input rows the run takes. Reads PRAC, SLM, MESDATA, NEMDATA
// and TRVDATA of the session (a table that is not open counts as empty).
bool hasWorkingRow(DataSession& session, qint64 ccis, int dobdz);

// The income of a person is taxed once. A further employment whose main employment has a working
// row in the run hands its base to the main row (its own declaration does not count there);
// without it, it is taxed on its own row by its own declaration (advance or withholding). A main
// employment is taxed on its own row. The value is the object's vyp_d.
bool taxedOnItsOwn(const PracRecord& r, bool mainHasWorkingRow);

}  // namespace run
}  // namespace dufo
