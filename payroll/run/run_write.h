#pragma once
// What the payroll run writes: the rows of VYPLATY from the input records and the computed rows,
// the working rows into PRAC_V and the employee records.

#include "payroll/compute/component_sums.h"
#include "payroll/run/run_data.h"

#include "platform/table/engine/record_io.h"

#include <QHash>
#include <QList>
#include <utility>

namespace dufo {

class WorkArea;

namespace run {

// Rows appended to VYPLATY (or VYPLATC) in the layout of vyplatyFields().
class VyplatyRows {
public:
    // dobd: written into DOBD of every row (0: each row keeps its own).
    VyplatyRows(Table& target, Inputs* inputs, int dobd);
    // An input row from its record (monthly rows TYP 1), or a made row.
    bool input(const Entry& e);
    // A computed or made row.
    bool made(const VyplRow& r);
    // The rows appended so far in the table (they are kept here until then).
    bool flush() { return builder_.flush(); }
    Table& table() { return builder_.table(); }
    // Every row also appended to this table (false, and none, when its layout is another).
    bool alsoInto(Table* table) { return builder_.alsoInto(table); }
    bool alsoFailed() const { return builder_.alsoFailed(); }

private:
    void setCommon(const VyplRow& r);
    // The bytes of a whole number in a field, kept for numbers that repeat (components).
    QByteArrayView component(int n);
    RecordBuilder builder_;
    Inputs* in_;
    int dobd_;
    std::unique_ptr<FieldCopier> fromMes_, fromNem_;
    int f_[22];
    int nemHours_ = -1, nemId_ = -1;
    QByteArray dobdBytes_, typ1_, groupT_;
    std::vector<QByteArray> components_;  // by number from kLowestComponent
    QByteArray otherComponent_;
    qint64 heldPrac_ = -1;
    int heldStr_ = -1, heldNakl_ = -1;
    QByteArray pracBytes_, strBytes_, naklBytes_;
};

// The working rows written into PRAC_V (emptied first), in ascending employee number.
bool writeWorkingRows(WorkArea& prac_v, const WorkingRows& rows);

// Named field values to be written into rows of a table, by record number.
class RowUpdates {
public:
    explicit RowUpdates(Table& table) : table_(table) {}
    void add(std::uint32_t recno, const QList<std::pair<QString, Value>>& values);
    // The values of both lists, `more` after `values` (a field in both gets the one of `more`).
    void add(std::uint32_t recno, const QList<std::pair<QString, Value>>& values,
             const QList<std::pair<QString, Value>>& more);
    // Every update written, in one write batch when it can be had (each row under its own
    // record lock otherwise). False when a write failed (the rest are still written).
    bool write();

private:
    int field(const QString& name);
    // The values into fv, their names at positions `from` on of last_.
    void collect(const QList<std::pair<QString, Value>>& values, std::size_t from, FieldValues& fv);
    Table& table_;
    QHash<QString, int> fields_;
    // The names of the last values added, with their fields: the next row's come in that order.
    std::vector<std::pair<QString, int>> last_;
    std::vector<std::pair<std::uint32_t, FieldValues>> rows_;
};

// A working record as the table keeps it: numbers rounded to the column's decimals, texts cut
// to the column's width.
void storeAsTable(PracRecord& r);

}  // namespace run
}  // namespace dufo
