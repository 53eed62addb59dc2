#pragma once
// Small helpers of the yearly table steps: the live rows of a work area in record order, and the
// changes of one row gathered by field name and written at once.

#include "platform/table/engine/workarea.h"

#include <QString>
#include <functional>

namespace dufo {

class Transaction;

namespace yearsteps {

// Calls `visit` on every live (not deleted) row of the area in record order; false when a
// movement fails or `visit` returns false.
bool forEachLive(WorkArea& area, const std::function<bool()>& visit);

// Journals every row of the area's table at once (nothing without a transaction).
bool journalAll(Transaction* txn, WorkArea& area);

inline Value field(WorkArea& a, QStringView name) { return a.value(name).value_or(Value()); }
inline Decimal number(WorkArea& a, QStringView name) { return field(a, name).number(); }
inline QString text(WorkArea& a, QStringView name) { return field(a, name).text(); }

// The changes of the current row; fields the table lacks are left out.
class RowChanges {
public:
    explicit RowChanges(WorkArea& area) : area_(area) {}
    RowChanges& set(QStringView name, const Value& value);
    bool empty() const { return values_.empty(); }
    const FieldValues& values() const { return values_; }
    // Writes them into the current row (true when there is nothing to write).
    bool write();

private:
    WorkArea& area_;
    FieldValues values_;
};

// "<alias>: <the area's last error>" into *error; false.
bool failed(QString* error, WorkArea& area);
bool failed(QString* error, const QString& text);

}  // namespace yearsteps
}  // namespace dufo
