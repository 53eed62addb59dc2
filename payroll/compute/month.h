#pragma once
// One employee's month computed from rows in memory: the working row from the employee record,
// the sums of the rows, the computation, and the permanent deductions. What the one-employee
// run does over the tables, without them: for the wage calculator and for tests.

#include "payroll/compute/component_sums.h"
#include "payroll/compute/garnishments.h"
#include "payroll/compute/prac.h"

#include <vector>

namespace dufo {

struct MonthInput {
    std::vector<WageRow> rows;  // monthly rows and sick-pay items of the employee
    std::vector<TrvRow> trv;    // the employee's permanent deductions (470-474 included)
    ComponentLookup components;
};

struct MonthResult {
    bool found = false;             // the employee is in the employee table
    PracRecord record;              // the computed working record, as stored into PRAC_V
    std::vector<TrvResult> deductions;
    GarnishmentFigures figures;
    Decimal s900;                   // the running amount after the deductions and supplements
    Decimal kVyplate;               // amount to pay: s900 + pripl - nedoplc
};

MonthResult vypocti_mesic(qint64 ccis, PayrollEnv& env, MonthInput input);

}  // namespace dufo
