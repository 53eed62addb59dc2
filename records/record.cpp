// Typed records of the table layouts, and the one mechanism that moves them between tables and
// memory.
#include "records/record.h"

namespace dufo::rec::detail {

FieldValues areaValues(WorkArea& area, const QList<std::pair<QStringView, Value>>& named)
{
    FieldValues values;
    values.reserve(static_cast<std::size_t>(named.size()));
    const QList<FieldDef>& fields = area.fields();
    for (const auto& [name, value] : named) {
        const int i = area.fieldIndex(name);
        if (i >= 0)
            values.emplace_back(i, toFieldType(value, fields[i].type));
    }
    return values;
}

}  // namespace dufo::rec::detail
