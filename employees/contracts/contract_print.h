#pragma once
// Printing a template or a contract (sml_tisk): the chapters as the result set tisk_sml, the
// variables sml_dat, sml_nadpis, podpis_ne and datum_ne, and the employee as the object `in`.
// The card's working list of contracts (SMLPRAC).

#include "employees/contracts/contracts.h"
#include "vq_class/print/report_output.h"

#include <map>
#include <memory>

namespace dufo {

struct AppState;
class DataSession;

namespace employees {

// The employee for the layouts: the fields of a row by name (prac with nacti). Empty: every
// field of the layout with its empty value (a template printed without an employee).
class RowObject : public print::ReportObject {
public:
    // The current row of `area` (buffered values included); empty values when at end of file.
    // loaded false: the fields' empty values.
    explicit RowObject(WorkArea& area, bool loaded = true);
    std::optional<Value> property(const QString& name) const override;

private:
    std::map<QString, Value> values_;
};

// Builds tisk_sml in `session` and prints the contract's layout through tiskw; what tiskw says.
bool sml_tisk(AppState& app, DataSession& session, const Contract& contract,
              std::shared_ptr<const print::ReportObject> in);

// SMLPRAC: the employee's contracts of SMLOUVY in stored order, as a temporary result set.
WorkArea* smlprac(DataSession& session, Table& smlouvy, qint64 prac);
// The current SMLPRAC row refreshed from its stored contract (when it still exists).
void refreshSmlprac(WorkArea& smlprac, Table& smlouvy);
// The stored row of contract `id`, 0 when none.
std::uint32_t findContract(Table& smlouvy, qint64 id);

}  // namespace employees
}  // namespace dufo
