#pragma once
// The input rows of the open period's run: the monthly rows read in the order of employee and
// component, the rows of the employees in scope gathered from MESDATA, NEMDATA and TRVDATA, and
// their sums into the working rows.

#include "payroll/compute/notional_bases.h"
#include "payroll/run/run_data.h"
#include "payroll/run/run_steps.h"

#include <set>

namespace dufo::run {

// The monthly rows of MESDATA (every one, for the notional bases) in the order of employee and
// component, rows of equal keys in record order.
struct MonthlyRows {
    std::vector<NotionalRow> rows;
    std::vector<std::uint32_t> record;  // each row's place in Inputs::mesdata
    std::vector<bool> noHours;
};
// With `only`, just the rows of those employees (read through the employee tag).
MonthlyRows readMonthlyRows(Inputs& in, const std::set<qint64>* only = nullptr);

// The input rows of the employees in scope (in the range, or further employments of a person in
// it): monthly rows (not those paid by the hour without hours), the sick-pay items of the period
// with their isolation rows, the valid employer-paid insurance rows; by employee and component.
// Also every permanent row of TRVDATA into in.trv.
void gatherInputs(Inputs& in, const MonthlyRows& monthly, const Components& components, const Range& range,
                  WorkingRows& work, int dobdz, Table& trvdata);

// The input rows summed into the working rows; an employee without one gets it (not in
// employment), one missing from PRAC is told per row and his rows are left out (dprac -1).
void sumInputs(Inputs& in, WorkingRows& work, PayrollEnv& env, const ComponentLookup& lookup);

}  // namespace dufo::run
