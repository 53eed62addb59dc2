#pragma once
// The two kinds of payroll run behind vyplaty.

#include "payroll/run/payroll_run.h"

#include <optional>
#include <set>

namespace dufo {

class WorkArea;

namespace run {

// The employees of the range; when `only` is given, just those of them.
struct Range {
    EmployeeRange employees;
    std::optional<std::set<qint64>> only;
    bool has(qint64 n) const { return employees.contains(EmployeeNumber(n)) && (!only || only->count(n)); }
};

// The open period computed for the range.
bool openPeriod(AppState& app, DataSession& session, Period period, const Range& range, const VyplatyOptions& options);
// The stored rows of the periods from..to copied for the range.
bool closedPeriods(AppState& app, DataSession& session, const Range& range, Period from, Period to);

// The new, empty result set VYPLATY (cre_cur_v), held in memory whatever the size of the company
// (its readers take it whole), short of a size no company comes near; null when it cannot be made.
WorkArea* newResultSet(DataSession& session);

// A stop message naming a table that is not open; false.
bool missingTable(AppState& app, const QString& alias);
// The areas the run needs, or null after the message.
WorkArea* needArea(AppState& app, DataSession& session, const char* alias);

}  // namespace run
}  // namespace dufo
