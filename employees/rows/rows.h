#pragma once
// Walking the live rows of a work area without moving what the caller sees: the area's order
// and current row come back afterwards (the first row when that row no longer exists, the end
// when it stood there), and KeepSelection puts back the session's selected area. Also the
// record-number walk that ignores order and filter (and its bulk form over the table, with the
// writes of the rows it found changed), and reading and writing the current row.

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <type_traits>

namespace dufo::employees {

class KeepSelection {
public:
    explicit KeepSelection(DataSession& s) : s_(s), slot_(s.currentSlot()) {}
    ~KeepSelection() { s_.select(slot_); }
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    DataSession& s_;
    int slot_;
};

// Notes the order and the row of `area`; recordOrder switches the order off until it goes.
class KeepPosition {
public:
    explicit KeepPosition(WorkArea& area, bool recordOrder = false);
    ~KeepPosition();
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    WorkArea& a_;
    QString order_;
    qint64 at_;
    bool atEnd_;
    bool reordered_;
};

// Calls visit(row) (or visit()) for every live row of `area`, in its order or in record order;
// a visit that returns false ends the walk.
template <class F>
void eachRow(WorkArea& area, F&& visit, bool recordOrder = false)
{
    KeepPosition keep(area, recordOrder);
    for (bool more = area.goTop(); more && !area.eof(); more = area.skip(1)) {
        if (area.isDeleted().value_or(true))
            continue;
        if constexpr (std::is_invocable_v<F&, WorkArea&>) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, WorkArea&>, bool>) {
                if (!visit(area))
                    break;
            } else {
                visit(area);
            }
        } else if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>) {
            if (!visit())
                break;
        } else {
            visit();
        }
    }
}

// Calls visit() for every live stored row of `area` by record number, whatever its order and
// filter; the record number comes back afterwards. A visit that returns false ends the walk.
template <class F>
void eachStoredRow(WorkArea& area, F&& visit)
{
    const qint64 at = area.recno();
    const std::uint32_t count = area.recordCount();
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (!area.go(r) || area.isDeleted().value_or(true))
            continue;
        if (!visit())
            break;
    }
    area.go(at);
}

// A live stored row of readStoredRows: its record number, its fields by index (null for an index
// below 0) and the bytes it was read as (empty when read through the area).
class StoredRow {
public:
    std::uint32_t recno = 0;
    virtual Value value(int field) const = 0;
    virtual QByteArrayView bytes() const = 0;

protected:
    ~StoredRow() = default;
};

// Calls visit(row) for every live stored row of `area` by record number, whatever its order and
// filter, as eachStoredRow does: from one scan of the table (the area not moved) while the area
// holds no buffered changes, else through the area itself (its record number comes back), so
// that buffered edits count. False when the table cannot be read.
bool readStoredRows(WorkArea& area, const std::function<void(const StoredRow& row)>& visit);

// A change of a stored row that readStoredRows gave: the fields to write and the bytes the row
// was read as.
struct RowChange {
    std::uint32_t recno = 0;
    FieldValues values;
    QByteArray stored;
};

// Writes changes of rows that readStoredRows gave. A row read from the table is written straight
// into it (all of them in one write batch), refused when another user changed it since it was
// read; a row read through the area is written through the area (its buffer written at once).
// failed(error) is told of each row that was not written and answers whether to go on. The
// area's record number comes back afterwards (its row read again). False when a row was not
// written.
bool writeStoredRows(WorkArea& area, const std::vector<RowChange>& changes,
                     const std::function<bool(const QString& error)>& failed);

// The fields of an area's current row by indexes looked up once; a name the table lacks, or a
// row that cannot be read, gives null.
class RowFields {
public:
    RowFields(WorkArea& area, std::initializer_list<const char*> names) : a_(area), f_(area.table(), names) {}
    Value operator[](int i) const { return f_[i] < 0 ? Value() : a_.value(f_[i]).value_or(Value()); }

private:
    WorkArea& a_;
    FieldSet f_;
};

// Appends one row per item to a table (a result set): values(item) gives (field index, value)
// pairs. Through the bulk row builder: a field without a value is 0, false or blank by its type;
// a row with a value its field refuses is left out, as an append refuses it.
template <class Items, class Values>
void appendRows(Table& table, const Items& items, Values&& values)
{
    RecordBuilder b(table);
    for (const auto& item : items) {
        b.start();
        bool fits = true;
        for (const auto& [field, value] : values(item))
            fits = b.set(field, value) && fits;
        if (fits)
            b.append();
    }
}

// The field of the current row; null when it cannot be read.
inline Value fieldOf(WorkArea& area, QStringView name)
{
    return area.value(name).value_or(Value());
}

// A buffered area (a window's session may buffer rows) writes the current row at once.
inline bool commitRow(WorkArea& area)
{
    return area.buffering() == Buffering::None || !area.hasChanges() || area.write(false).ok();
}

}  // namespace dufo::employees
