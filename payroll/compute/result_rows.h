#pragma once
// The result rows of one computed employee, as rows of the run's working set VYPLATC: one row
// per computed component with a value, in the fixed order of the payslip, the permanent
// deductions and garnishments, the amount to pay with the bank details, and the ten statistic
// rows. Also the employer-paid insurance rows of the permanent deductions, and what the run
// writes into the employee record and tells the user afterwards.

#include "payroll/compute/garnishments.h"
#include "payroll/tables/vyplaty_layout.h"

#include <QList>
#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace dufo {

class prac;

// napln_slm: one row of the object's employee (pay and cost centre of the record). Nothing is
// appended when the component is above 0, is not 400 and the amount is 0. Row 900 gets the pay
// account and symbols of the employee record (when the employee is in PRAC) and the constant
// symbol 138.
void napln_slm(const prac& p, std::vector<VyplRow>& out, int component, const Decimal& amount,
               const QString& group = {}, const Decimal& days = 0, const Decimal& hours = 0);

// The rows up to row 788 in their order; afterwards S900 := S600.
void resultRowsBeforeDeductions(prac& p, std::vector<VyplRow>& out);
// Row 900 (S900 + PRIPL - NEDOPLC, none when 0) and the statistic rows.
void resultRowsAfterDeductions(const prac& p, std::vector<VyplRow>& out);

// napln_vps: every result row, the garnishment step over the employee's permanent rows `trv`
// (other employees' rows are left out) between them. Changes the object's S900.
void napln_vps(prac& p, std::span<const TrvRow> trv, std::vector<VyplRow>& out,
               GarnishmentFigures* figures = nullptr);

// A permanent row (or a result of the garnishment step) as a row of VYPLATC.
VyplRow vyplRowOf(const TrvRow& t);

// napln_trv4: the employee's rows 470 to 474 that are valid and not 0, ordered by POCITAT (false
// first), DAT_DOR, TRV_TYP and DSLM.
std::vector<VyplRow> napln_trv4(qint64 ccis, std::span<const TrvRow> trv);

// What the computed month writes into the employee record: for a run (K_VYPLATE and MVZ_ZP
// with the rest) or for the one-employee computation. Field names with their values.
QList<std::pair<QString, Value>> monthTotals(const prac& p, bool run);

// The warnings after an employee's month: not in employment but paid, registered only but paid.
QStringList paidWarnings(const prac& p);

}  // namespace dufo
