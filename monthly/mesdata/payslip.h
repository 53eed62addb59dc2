#pragma once
// The payslip of one employee from the monthly data window: the payroll run for him alone, his
// result rows with their group in POM related to STR, SLM, PRAC0 and POJ, printed through tiskw
// with R0PASKY (R0PASKYS before 2021).

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::mesdata {

// The layout of the period's payslip.
QString payslipLayout(int period);

// The group of a component on the payslip: below 400 1, 400-499 2, 500-599 3, 600 4, 900 9,
// any other 5.
int payslipGroup(int component);

// Builds POM in the session (the service object's) and prints it; POM and PRAC0 are closed
// afterwards. False when the run or a table failed (messages shown), or nothing was printed.
bool tiskPasky(AppState& app, DataSession& session, qint64 ccis, bool print = true);

}  // namespace dufo::mesdata
