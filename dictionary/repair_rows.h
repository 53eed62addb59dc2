#pragma once

// Moving rows between two structures of a table: fields matched by name, values converted
// where the new field can hold them.

#include <optional>

#include <QString>

#include "platform/table/file/dbf.h"
#include "platform/value/value.h"

namespace dufo {

// The value `v` as the field `target` would hold it, or nullopt when it cannot (the field then
// stays blank). Text is cut to the width; a number whose whole part does not fit, a text that is
// not a number for a numeric field, and values of unrelated types give nullopt.
std::optional<Value> convertForField(const Value& v, const FieldDef& target);

// Appends every row of `source` to `target` by field name: a field both hold takes the old
// value (memo contents included), a new field stays empty, a field `target` lacks is dropped.
// The fast whole-row copy is tried first; when some value does not fit it, the rows appended so
// far are removed and the rows are copied value by value with convertForField. Returns the
// number of rows appended, nullopt (with *error) when the target could not be written.
std::optional<std::uint32_t> appendByName(DbfFile& target, DbfFile& source, QString* error = nullptr);

}  // namespace dufo
