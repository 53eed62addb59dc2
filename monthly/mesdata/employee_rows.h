#pragma once
// One employee's rows of MESDATA or ZALDATA (several per employee, no key): read as they stand
// in the table, and written back in a given order without first deleting them.

#include "records/field_row.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace dufo {
class Table;
}

namespace dufo::mesdata {

// A stored row of the employee: its record number and bytes as read.
struct StoredRow {
    std::uint32_t recno = 0;
    QByteArray bytes;
    friend bool operator==(const StoredRow&, const StoredRow&) = default;
};

// The employee's rows (DPRAC), in table order, deleted rows left out.
std::vector<StoredRow> storedRows(Table& table, qint64 ccis);

// The first `count` deleted rows of the table in table order (through its tag on the deleted
// mark when there is one).
std::vector<std::uint32_t> freeRows(Table& table, std::size_t count);

// Writes `rows` as the employee's rows: his rows in place, then the first deleted rows of the
// table recalled, then new rows appended; the record numbers are taken in ascending order, so
// the rows stand in the table in the order given. His rows left over are deleted last, so that a
// failure midway loses none of them. Each row's fields go into the same-named fields (others
// blank); DPRAC is set to the employee. Returns the rows written as stored, or false.
bool writeEmployeeRows(Table& table, qint64 ccis, const std::vector<FieldRow>& rows,
                       std::vector<StoredRow>* written = nullptr);

}  // namespace dufo::mesdata
