#pragma once
// Small helpers of the month close and the return over the tables of the session: field
// indexes by name, the live rows of a table, the values of a row.

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/value/period.h"
#include "platform/value/value.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dufo::closing {

// The value of a field of a stored row; null for a missing field (-1).
Value cell(Table& t, std::uint32_t recno, int field);
inline Decimal num(Table& t, std::uint32_t recno, int field) { return cell(t, recno, field).number(); }
inline qint64 whole(Table& t, std::uint32_t recno, int field) { return cell(t, recno, field).integer(); }
inline QString text(Table& t, std::uint32_t recno, int field) { return cell(t, recno, field).text().trimmed(); }
inline bool flag(Table& t, std::uint32_t recno, int field) { return field >= 0 && cell(t, recno, field).logical(); }

// The rows of the table that are not marked deleted, in record order.
std::vector<std::uint32_t> liveRows(Table& t);

// Journals the images of rows about to change under one sync (one sync a row otherwise).
bool saveRows(Transaction* txn, Table& t, const std::vector<std::uint32_t>& recnos, QString* error);

// Whether a live row of ROKDATA holds DOBD = period.
bool hasPeriodRows(Table& rokdata, Period period);

// Adds `field` = `value` to `values` when the table has the field.
void set(FieldValues& values, int field, const Value& value);

// Writes the values into the row (nothing when empty); false with *error naming the table.
bool write(Table& t, std::uint32_t recno, const FieldValues& values, QString* error);
bool add(Table& t, const FieldValues& values, QString* error);
bool remove(Table& t, std::uint32_t recno, QString* error);

// Fields of one table's rows written into new records of another as Table::append writes a row
// of their values: the record starts blank, then each field's value in turn.
class ColumnCopy {
public:
    // The pairs of fields (source, target) in the order written; a null value of the source is
    // left out when `skipNull`, else written (and refused by a field that takes no null).
    ColumnCopy(Table& from, Table& to, const std::vector<std::pair<int, int>>& fields, bool skipNull);
    // The working record of `builder` (a builder of the target table) blanked and filled from
    // `row`; false when a value does not fit (the target table's error says which).
    bool copy(const RecordView& row, RecordBuilder& builder);

private:
    struct Column {
        int from, to;
        bool number;  // a number field that never reads as null: written as a number
        // Where the field's bytes alone give the value and the target's bytes (plain types, no
        // nulls): their place in the source and the target record, and the last bytes met with
        // what they became.
        int offset = -1, width = 0, toOffset = 0, toWidth = 0;
        bool known = false;
        QByteArray lastFrom, lastTo;
    };
    bool write(Column& c, const RecordView& row, RecordBuilder& builder) const;
    std::vector<Column> columns_;
    QByteArray blank_;
    bool skipNull_;
};

}  // namespace dufo::closing
