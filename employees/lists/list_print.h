#pragma once
// Printing a list's result set: from its first row, with the one variable its layout reads; the
// result set is closed afterwards and the caller's area selected again.

#include "platform/value/value.h"

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::employees {

// Prints `layout` over `list` with `variable` set to `value`; then drops the list's relations,
// closes it and selects the area in slot `previous`. Whether it printed.
bool printList(AppState& app, DataSession& session, WorkArea& list, const QString& layout, const QString& variable,
               const Value& value, int previous);

}  // namespace dufo::employees
