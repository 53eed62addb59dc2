#pragma once
// The payroll run over a period: vyplaty leaves the computed rows of a range of employees in the
// result set VYPLATY. For a closed period it copies the stored rows of ROKDATA; for the open one
// it gathers the monthly rows, sick-pay items and employer-paid insurance, sums them into the
// working rows PRAC_V, computes the further employments of a person before the main one and
// hands their bases on, computes everybody, appends the result rows, writes the month totals
// into PRAC and copies the rows into MESIC.DBF in the company folder.

#include "platform/value/value.h"

#include <QString>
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

// First and last are employee numbers (unless both are numbers: every employee). A period that
// is a number other than the current one (app.obdobi) copies the stored rows of period to last
// period (last period becomes period unless it is a number not below it); otherwise the open
// period is computed. Needs open in the session: DOD, PRAC, SLM, MESDATA, NEMDATA, TRVDATA, and
// for a closed period ROKDATA. Leaves VYPLATY open and selected; false (with a message) when a
// table it needs is not open or a result set cannot be made.
bool vyplaty(AppState& app, DataSession& session, const Value& first = {}, const Value& last = {},
             const Value& period = {}, const Value& lastPeriod = {}, const VyplatyOptions& options = {});

// The file name of the copy of the last run in the company folder.
QString mesicDbfPath(const AppState& app);

}  // namespace dufo
