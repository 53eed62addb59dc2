#pragma once
// The payslip of one employee from the monthly data window: the payroll run for him alone, his
// result rows with their group in POM related to STR, SLM, PRAC0 and POJ, printed through tiskw
// with the period's payslip layout.
//
// The rules every payslip follows, wherever it is printed or mailed from (this window, the
// print panel's print and mail): the layout of the period, the group of a component and the
// variables that the layouts read.

#include "platform/expr/context.h"

#include <QString>

#include <memory>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::mesdata {

// The built-in payslip layout of a period: one a page R0PASKYS (before 2021), R0PASKY2021
// (2021, its close 202113 included), R0PASKY (later); two a page the same names with R2.
QString payslipLayout(int period, bool twoPerPage = false);
// The user's layout "PASKA1" (two a page "PASKA2") when present in the start folder or along
// the search path, else the built-in one of the period.
QString choosePayslipLayout(const AppState& app, int period, bool twoPerPage = false);

// The variables of a payslip layout: obdobiX (the period) and pocet_dnum (its days Monday to
// Friday), added to `into` when given.
std::shared_ptr<expr::Variables> payslipVariables(int period, std::shared_ptr<expr::Variables> into = {});

// The group of a component on the payslip: below 400 1, 400-499 2, 500-599 3, 600 4, 900 9,
// any other 5.
int payslipGroup(int component);

// Builds POM in the session (the service object's) and prints it; POM and PRAC0 are closed
// afterwards. False when the run or a table failed (messages shown), or nothing was printed.
bool tiskPasky(AppState& app, DataSession& session, qint64 ccis, bool print = true);

}  // namespace dufo::mesdata
