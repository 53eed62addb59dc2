/*
 * Reads, writes and copies table rows for the steps of the month close. Values are read through
 * cell(), which answers null for a missing field, and set() leaves such fields out, so the lists
 * passed to write() and add() hold only fields the table has. Operations that can fail return
 * false and, given an error string, put the table name and its last error there. ColumnCopy moves
 * whole rows between two tables and reuses the converted bytes of a column while its source bytes
 * repeat.
 */
#include "payroll/close/close_rows.h"
#include "records/rokdata.h"

#include <cstring>

namespace dufo::closing {

using RokF = rec::ROKDATA::F;

namespace {

// Returns false so that a caller can report and leave in one expression; `error` may be null.
bool failed(Table& t, QString* error)
{
    if (error)
        *error = t.tableName() + QStringLiteral(": ") + t.lastError();
    return false;
}

}  // namespace

Value cell(Table& t, std::uint32_t recno, int field)
{
    if (field < 0)
        return Value();
    // A value that cannot be read also comes back as null, not as an error.
    return t.value(recno, field).value_or(Value());
}

std::vector<std::uint32_t> liveRows(Table& t)
{
    std::vector<std::uint32_t> rows;
    const std::uint32_t n = t.recordCount();
    rows.reserve(n);
    // Record numbers start at 1. A row whose deletion mark cannot be read is treated as deleted
    // and left out.
    for (std::uint32_t r = 1; r <= n; ++r)
        if (!t.isDeleted(r).value_or(true))
            rows.push_back(r);
    return rows;
}

bool saveRows(Transaction* txn, Table& t, const std::vector<std::uint32_t>& recnos, QString* error)
{
    // Without a transaction, or with no rows, there is nothing to journal and that counts as
    // success.
    if (!txn || recnos.empty() || txn->saveRows(t, recnos))
        return true;
    if (error)
        *error = t.tableName() + QStringLiteral(": ") + txn->lastError();
    return false;
}

bool hasPeriodRows(Table& rokdata, Period period)
{
    const int f = rokdata.fieldIndex(RokF::dobd);
    for (std::uint32_t r : liveRows(rokdata))
        if (whole(rokdata, r, f) == period.toInt())
            return true;
    return false;
}

void set(FieldValues& values, int field, const Value& value)
{
    if (field >= 0)
        values.emplace_back(field, value);
}

bool write(Table& t, std::uint32_t recno, const FieldValues& values, QString* error)
{
    if (values.empty() || t.replace(recno, values))
        return true;
    return failed(t, error);
}

bool add(Table& t, const FieldValues& values, QString* error)
{
    return t.append(values) ? true : failed(t, error);
}

// Only marks the row as deleted; record numbers do not move, so lists from liveRows stay usable.
bool remove(Table& t, std::uint32_t recno, QString* error)
{
    return t.setDeleted(recno, true) ? true : failed(t, error);
}

ColumnCopy::ColumnCopy(Table& from, Table& to, const std::vector<std::pair<int, int>>& fields, bool skipNull)
    : blank_(to.blankRecord()), skipNull_(skipNull)
{
    // Only for these types without nulls do the field's own bytes decide the value, which the byte
    // comparison in copy() relies on.
    auto plain = [](const FieldDef& f) { return QByteArrayView("CNFDL").contains(f.type) && !f.nullable; };
    auto width = [](const FieldDef& f) { return f.type == 'D' ? 8 : f.width; };
    for (const auto& [source, target] : fields) {
        const FieldDef& f = from.fields().at(source);
        const FieldDef& g = to.fields().at(target);
        Column c{source, target, (f.type == 'N' || f.type == 'F') && !f.nullable};
        // Other columns keep offset -1, and copy() converts them anew for each row.
        if (plain(f) && plain(g) && width(f) > 0 && width(g) > 0) {
            c.offset = from.file().fieldOffset(source);
            c.width = width(f);
            c.toOffset = to.file().fieldOffset(target);
            c.toWidth = width(g);
            c.lastFrom.resize(c.width);
            c.lastTo.resize(c.toWidth);
        }
        columns_.push_back(std::move(c));
    }
}

bool ColumnCopy::write(Column& c, const RecordView& row, RecordBuilder& builder) const
{
    if (c.number)
        return builder.setNumber(c.to, row.num(c.from));
    const Value value = row.value(c.from);
    // A skipped null counts as success and leaves the blank value in the target.
    return (skipNull_ && value.isNull()) || builder.set(c.to, value);
}

bool ColumnCopy::copy(const RecordView& row, RecordBuilder& builder)
{
    QByteArray& record = builder.record();
    // Blanking comes first: the builder's record still holds the previous row, and a skipped null
    // would otherwise inherit its value.
    std::memcpy(record.data(), blank_.constData(), std::size_t(blank_.size()));
    const QByteArrayView bytes = row.bytes();
    for (Column& c : columns_) {
        const bool cached = c.offset >= 0 && c.offset + c.width <= bytes.size() && c.toOffset + c.toWidth <= record.size();
        if (!cached) {
            if (!write(c, row, builder))
                return false;
            continue;
        }
        const char* from = bytes.constData() + c.offset;
        char* to = record.data() + c.toOffset;
        // Same bytes as last time, so the earlier result is copied. A thousand rows with an equal
        // period convert that column once.
        if (c.known && std::memcmp(from, c.lastFrom.constData(), std::size_t(c.width)) == 0) {
            std::memcpy(to, c.lastTo.constData(), std::size_t(c.toWidth));
            continue;
        }
        if (!write(c, row, builder))
            return false;
        // Remembered only after a successful write, so a refused value is never repeated from the
        // cache.
        std::memcpy(c.lastFrom.data(), from, std::size_t(c.width));
        std::memcpy(c.lastTo.data(), to, std::size_t(c.toWidth));
        c.known = true;
    }
    return true;
}

}  // namespace dufo::closing
