/*
 * Puts a work area back where it stood, and reads and writes stored rows along one of two paths.
 * Reading goes through the area when it holds buffered changes, otherwise straight from the table.
 * The bytes handed out with a row carry that choice to the writing: empty bytes mean the area
 * path. A caller therefore has to return them unchanged in RowChange.
 */
#include "employees/rows/rows.h"

#include "platform/table/engine/record_io.h"

#include <optional>

namespace dufo::employees {

KeepPosition::KeepPosition(WorkArea& area, bool recordOrder)
    : a_(area), order_(area.order()), at_(area.recno()), atEnd_(area.eof()), reordered_(recordOrder && !order_.isEmpty())
{
    if (reordered_)
        a_.setOrder(QString());
}

KeepPosition::~KeepPosition()
{
    // The order goes back first, because the end of the area below has to be reached in the
    // caller's order. The end is no record number, so it is found by skipping past the last row.
    if (reordered_)
        a_.setOrder(order_);
    if (atEnd_) {
        a_.goBottom();
        a_.skip(1);
    } else if (at_ >= 1 && at_ <= static_cast<qint64>(a_.recordCount())) {
        a_.go(at_);
    } else {
        a_.goTop();
    }
}

bool readStoredRows(WorkArea& area, const std::function<void(const StoredRow& row)>& visit)
{
    if (area.hasChanges()) {
        struct Buffered : StoredRow {
            WorkArea* a = nullptr;
            Value value(int field) const override { return field < 0 ? Value() : a->value(field).value_or(Value()); }
            QByteArrayView bytes() const override { return {}; }
        } row;
        row.a = &area;
        eachStoredRow(area, [&] {
            row.recno = std::uint32_t(area.recno());
            visit(row);
            return true;
        });
        return true;
    }
    // One row object is refilled for each record, so a visitor has to copy what it wants to keep.
    struct Scanned : StoredRow {
        const RecordView* view = nullptr;
        Value value(int field) const override { return view->value(field); }
        QByteArrayView bytes() const override { return view->bytes(); }
    } row;
    return scanRows(area.table(), [&](std::uint32_t recno, const RecordView& view) {
        row.recno = recno;
        row.view = &view;
        visit(row);
    });
}

bool writeStoredRows(WorkArea& area, const std::vector<RowChange>& changes,
                     const std::function<bool(const QString& error)>& failed)
{
    if (changes.empty())
        return true;
    bool ok = true;
    const qint64 at = area.recno();
    Table& table = area.table();
    std::optional<TableBatch> batch;
    for (const RowChange& c : changes) {
        bool written;
        QString why;
        // Empty bytes mark a row read through the area. The steps stop at the first failure, so a
        // row that cannot be reached is not replaced.
        if (c.stored.isEmpty()) {
            written = area.go(c.recno) && area.replace(c.values) && commitRow(area);
            if (!written)
                why = area.lastError();
        } else {
            // Opened at the first direct write, so a list of area rows alone starts no batch.
            if (!batch)
                batch.emplace(table, TableBatch::Kind::Write);
            written = table.writeChecked(c.recno, c.values, std::nullopt, &c.stored).has_value();
            if (!written)
                why = table.lastError();
        }
        if (!written) {
            ok = false;
            // Stopping leaves the loop only; the batch is still ended below and the area still
            // returns to its row.
            if (!failed(why))
                break;
        }
    }
    if (batch && !batch->end()) {
        ok = false;
        failed(table.lastError());
    }
    area.go(at);
    return ok;
}

}  // namespace dufo::employees
