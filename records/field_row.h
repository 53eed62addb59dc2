#pragma once
// One row of a table held in memory: the fields in table order with their values, looked up by
// name without regard to case. Computations read and write employee records, settings and wage
// rows through it, so that they run the same over tables and over test data; the typed records
// (records/record.h) read from and write to it.

#include "dictionary/soubory.h"
#include "platform/value/value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <utility>

namespace dufo {

class FieldRow {
public:
    FieldRow() = default;
    // Every field of the layout with the empty value of its type.
    static FieldRow fromLayout(const QList<FieldSpec>& fields);
    // The layout of a dictionary table ("PRAC", "DOD", ...), optionally with some values set.
    static FieldRow ofTable(QStringView key,
                            std::initializer_list<std::pair<const char*, Value>> values = {});

    // The empty value of a field type: "" for C and M, 0 for N F Y I, the empty date for D,
    // an empty date-time for T, false for L.
    static Value emptyValue(char type);

    int size() const { return static_cast<int>(names_.size()); }
    bool has(QStringView name) const { return index(name) >= 0; }
    int index(QStringView name) const;
    const QString& name(int i) const { return names_[i]; }
    char type(int i) const { return types_[i]; }
    const Value& at(int i) const { return values_[i]; }

    // The value of a field; null when the row has no such field.
    Value get(QStringView name) const { return ref(name); }
    // The same without a copy (a null value for a missing field).
    const Value& ref(QStringView name) const;
    Decimal num(QStringView name) const { return ref(name).number(); }
    qint64 integer(QStringView name) const { return ref(name).integer(); }
    QString text(QStringView name) const { return ref(name).text(); }
    QDate date(QStringView name) const { return ref(name).date(); }
    bool logical(QStringView name) const { return ref(name).logical(); }

    // Sets an existing field; false when the row has no such field.
    bool set(QStringView name, const Value& value);
    void setAt(int i, const Value& value) { values_[i] = value; }
    // Sets a field, adding it at the end when missing (type from the value).
    FieldRow& with(QStringView name, const Value& value);

private:
    QList<QString> names_;
    QList<char> types_;
    QList<Value> values_;
    QHash<QString, int> index_;
};

// The value converted to a field type (a number for N F Y I, a text for C M, a date for D ...).
Value toFieldType(const Value& v, char type);

}  // namespace dufo
