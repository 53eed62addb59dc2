/*
 * Walks and journals whole tables and gathers the field changes of a row, reporting failure as
 * false so that callers can chain the steps.
 */
#include "settings/year/table_steps.h"

#include "platform/table/engine/transaction.h"

#include <vector>

namespace dufo::yearsteps {

bool forEachLive(WorkArea& area, const std::function<bool()>& visit)
{
    // An empty table also ends here: it is at eof, which counts as success, while any other failed
    // move gives false.
    if (!area.goTop())
        return area.eof();
    while (!area.eof()) {
        if (!area.isDeleted().value_or(false) && !visit())
            return false;
        if (!area.skip(1))
            return false;
    }
    return true;
}

bool journalAll(Transaction* txn, WorkArea& area)
{
    if (!txn)
        return true;
    const std::uint32_t n = area.recordCount();
    std::vector<std::uint32_t> rows;
    rows.reserve(n);
    // Record numbers start at 1, and deleted rows are journaled too.
    for (std::uint32_t r = 1; r <= n; ++r)
        rows.push_back(r);
    return rows.empty() || txn->saveRows(area.table(), rows);
}

RowChanges& RowChanges::set(QStringView name, const Value& value)
{
    const int i = area_.fieldIndex(name);
    // A field the table lacks is dropped silently, so write() can succeed without storing it.
    if (i >= 0)
        values_.emplace_back(i, value);
    return *this;
}

bool RowChanges::write()
{
    return values_.empty() || area_.replace(values_);
}

bool failed(QString* error, WorkArea& area)
{
    return failed(error, area.alias() + QStringLiteral(": ") + area.lastError());
}

bool failed(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace dufo::yearsteps
