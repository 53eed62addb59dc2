#pragma once
// Whole tables read and written a record at a time, for the steps that work over every row of a
// period: chosen fields decoded from the records of a scan, rows built on a template that holds
// the zeros already, and fields copied between two layouts byte for byte where they agree.

#include "platform/table/table.h"
#include "platform/value/value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

namespace dufo {

// Field indexes of a table by name (-1 for a name the table lacks).
class FieldSet {
public:
    FieldSet(const Table& table, std::initializer_list<const char*> names);
    int operator[](int i) const { return index_[static_cast<std::size_t>(i)]; }

private:
    std::vector<int> index_;
};

// The values of one record of a table; a field index below 0 gives the empty value.
class RecordView {
public:
    RecordView(Table& table, QByteArrayView record) : table_(table), record_(record) {}
    Value value(int field) const;
    Decimal num(int field) const { return value(field).number(); }
    qint64 integer(int field) const { return value(field).integer(); }
    QDate date(int field) const { return value(field).date(); }
    bool logical(int field) const { return value(field).logical(); }
    QString text(int field) const { return value(field).text(); }
    QByteArrayView bytes() const { return record_; }

private:
    Table& table_;
    QByteArrayView record_;
};

// Every row of the table that is not deleted, in record order. False when the table cannot be
// read.
bool scanRows(Table& table, const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);

// Records of a table started from a template: numbers 0, logicals false, texts and dates blank.
class RecordBuilder {
public:
    explicit RecordBuilder(Table& table);
    // The template into the working record.
    QByteArray& start();
    // One field of the working record; false (the field left as it was) when the value does not
    // fit it.
    bool set(int field, const Value& value);
    QByteArray& record() { return record_; }
    // The working record appended to the table.
    bool append();
    Table& table() { return table_; }

private:
    Table& table_;
    QByteArray template_;
    QByteArray record_;
};

// Copies the named fields of a record of one table into a record of another: the bytes where
// both fields have the same type, width and decimals (and texts the same code page), else the
// value decoded and encoded again (left as it was when it does not fit).
class FieldCopier {
public:
    FieldCopier(Table& from, Table& to, const QStringList& names);
    void copy(QByteArrayView source, QByteArray& target) const;

private:
    struct Pair {
        int from, to;
        int fromOffset, toOffset, width;
        bool bytes;
    };
    Table& from_;
    Table& to_;
    std::vector<Pair> pairs_;
};

}  // namespace dufo
