#pragma once
// The benefit tables' fields read from a work area's current row; the rows are walked with
// eachRow of employees/rows.

#include "employees/rows/rows.h"

namespace dufo::employees::benefits {

inline Value cell(WorkArea& a, const char* field)
{
    return a.value(QString::fromLatin1(field)).value_or(Value());
}
inline Decimal num(WorkArea& a, const char* field) { return cell(a, field).number(); }
inline qint64 whole(WorkArea& a, const char* field) { return cell(a, field).number().toInt64(); }
inline QString txt(WorkArea& a, const char* field) { return cell(a, field).text(); }

}  // namespace dufo::employees::benefits
