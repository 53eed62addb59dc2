#pragma once
// The payroll run over a period: vyplaty leaves the computed rows of a range of employees in the
// result set VYPLATY. For a closed period it copies the stored rows of ROKDATA; for the open one
// it gathers the monthly rows, sick-pay items and employer-paid insurance, sums them into the
// working rows PRAC_V, computes the further employments of a person before the main one and
// hands their bases on, computes everybody, appends the result rows, writes the month totals
// into PRAC and leaves a copy of the rows owed to MESIC.DBF in the company folder (written when
// VYPLATY's rows change or it closes, or when the program opens that table; see OwedCopy).

#include "platform/value/period.h"
#include "vq_class/employee_number.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace dufo {

struct AppState;
class DataSession;

struct VyplatyOptions {
    // The caller's nehlasit_neni: no per-employee warnings.
    bool nehlasit_neni = false;
    // When given, the run of the open period appends the wall time of each of its steps (for
    // the benchmark).
    std::vector<std::pair<const char*, double>>* steps = nullptr;
};

// The run of `period` for the employees of `employees` (not given: every employee). The company's
// open period (see openPeriodOf) is computed; any other period copies its stored rows, and with
// a lastPeriod not before it those of every period up to lastPeriod. Needs open in the session:
// DOD, PRAC, SLM, MESDATA, NEMDATA, TRVDATA, and for a closed period ROKDATA. Leaves VYPLATY open
// and selected; false (with a message) when a table it needs is not open or a result set cannot
// be made.
bool vyplaty(AppState& app, DataSession& session, Period period, const std::optional<EmployeeRange>& employees = {},
             Period lastPeriod = {}, const VyplatyOptions& options = {});

// The company's open period: DOBDZ of the settings row DOD open in the session (the null period
// when DOD is not open).
Period openPeriodOf(DataSession& session);

// The file name of the copy of the last run in the company folder.
QString mesicDbfPath(const AppState& app);

}  // namespace dufo
