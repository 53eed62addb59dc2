#pragma once
// The print of a settlement: the layout of the year ("r0vyp" and the four-digit year) over the
// company row DOD, the settlement record handed to the layout as `in` (its lines by name, the
// child counters td1 to td3), PRAC left on the employee.

#include "tax/settlement.h"
#include "vq_class/print/report_output.h"

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::tax {

// "r0vyp2012" ... "r0vyp2025".
QString sestavaVypoctu(int year);

// The record as the layout's `in`.
class SettlementObject : public print::ReportObject {
public:
    explicit SettlementObject(const Settlement& r) : r_(r) {}
    std::optional<Value> property(const QString& name) const override { return r_.property(name); }

private:
    const Settlement& r_;
};

// DOD selected on its first row, the print dialog of the year's layout; DOD stays the selected
// table on its first row afterwards.
void tiskVypoctu(AppState& app, DataSession& session, const Settlement& r);

}  // namespace dufo::tax
