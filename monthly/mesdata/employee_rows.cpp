// One employee's rows of MESDATA or ZALDATA.
#include "monthly/mesdata/employee_rows.h"

#include "monthly/entry/working_cursors.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"

#include <algorithm>

namespace dufo::mesdata {

// Rewrites one employee's rows in a table while reusing records: first those he already holds,
// then deleted ones, and only then appended ones. writeEmployeeRows gets its targets from
// storedRows and freeRows, and can hand back the record numbers and bytes in the form storedRows
// returns, so that a caller can later compare them with the table.
std::vector<StoredRow> storedRows(Table& table, qint64 ccis)
{
    std::vector<StoredRow> out;
    scanRowsOf(table, u"DPRAC", ccis, [&](std::uint32_t recno, const RecordView& row) {
        out.push_back({recno, row.bytes().toByteArray()});
    });
    return out;
}

std::vector<std::uint32_t> freeRows(Table& table, std::size_t count)
{
    if (count == 0)
        return {};
    std::vector<std::uint32_t> out = entry::deletedRows(table);
    if (out.size() > count)
        out.resize(count);
    return out;
}

bool writeEmployeeRows(Table& table, qint64 ccis, const std::vector<FieldRow>& rows, std::vector<StoredRow>* written)
{
    const std::vector<StoredRow> own = storedRows(table, ccis);
    std::vector<std::uint32_t> targets;
    for (std::size_t i = 0; i < own.size() && i < rows.size(); ++i)
        targets.push_back(own[i].recno);
    if (rows.size() > own.size()) {
        for (std::uint32_t r : freeRows(table, rows.size() - own.size()))
            targets.push_back(r);
        // Own and recalled records are mixed here. Own records 5 and 9 with free record 2 give 2,
        // 5, 9, so the first row goes into record 2; unsorted, the third row would stand before
        // the first.
        std::sort(targets.begin(), targets.end());
    }

    const QList<FieldDef>& fields = table.fields();
    const int dprac = table.fieldIndex(u"DPRAC");
    auto valuesOf = [&](const FieldRow& row) {
        FieldValues values;
        for (int f = 0; f < fields.size(); ++f) {
            if (f == dprac) {
                values.emplace_back(f, Value(Decimal(ccis)));
                continue;
            }
            const int j = row.index(fields[f].name);
            // A field the row lacks is blanked explicitly, because a reused record still holds its
            // former contents.
            values.emplace_back(f, j >= 0 ? toFieldType(row.at(j), fields[f].type) : FieldRow::emptyValue(fields[f].type));
        }
        return values;
    };

    std::vector<std::uint32_t> used;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FieldValues values = valuesOf(rows[i]);
        if (i < targets.size()) {
            const std::uint32_t r = targets[i];
            // The values go in before the deleted mark is lifted, so a recalled record does not
            // become visible with its old contents.
            if (!table.replace(r, values))
                return false;
            if (table.isDeleted(r).value_or(false) && !table.setDeleted(r, false))
                return false;
            used.push_back(r);
        } else {
            const std::optional<std::uint32_t> r = table.append(values);
            if (!r)
                return false;
            used.push_back(*r);
        }
    }
    // His rows that are left over.
    for (std::size_t i = rows.size(); i < own.size(); ++i)
        if (!table.setDeleted(own[i].recno, true))
            return false;

    if (written) {
        written->clear();
        QByteArray record;
        for (std::uint32_t r : used)
            if (table.readRecord(r, record))
                written->push_back({r, record});
    }
    return true;
}

}  // namespace dufo::mesdata
