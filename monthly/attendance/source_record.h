#pragma once
// The records of an attendance source (a DBF file or the portal's JSON file) as numbers by
// field name, and the checks every record passes before a row is built from it: the file is
// outside input, so a value that is missing, not a number, negative or out of its range refuses
// the whole file, naming the record and the field.

#include "platform/value/decimal.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace dufo::attendance {

// What a field holds, for its range check.
enum class Unit {
    Employee,  // employee number: whole, 1 .. 9999999999
    Minutes,   // minutes of the month: at most 744 hours
    Hhmm,      // hours x 100 + minutes: whole, minutes under 60, at most 744 hours
    Hours,     // at most 744
    Days,      // at most 31
    Count,     // a count (meal vouchers): fits the days of a row
    Money,     // Kč: fits the rate of a row
    Percent,   // fits the percent of a row
};

struct FieldRule {
    QString name;  // upper case
    Unit unit;
    bool required = true;
};

struct SourceRecord {
    int number = 0;              // from 1, in file order
    QHash<QString, Decimal> values;  // by upper-case name; only the fields the file has

    bool has(const QString& name) const { return values.contains(name); }
    Decimal get(const QString& name) const { return values.value(name); }
    qint64 employee(const QString& field) const { return get(field).toInt64(); }
};
using SourceRecords = QList<SourceRecord>;

struct SourceError {
    int record = 0;
    QString field;
    QString reason;
};

// Why `value` does not pass its unit's check; empty when it does.
QString checkValue(Unit unit, const Decimal& value);
// Whether `value` rounded to `decimals` fits a numeric field N(width, decimals).
bool fitsField(const Decimal& value, int width, int decimals);
// The first record that repeats an employee number of an earlier one.
std::optional<SourceError> findDuplicate(const SourceRecords& records, const QString& employeeField);
// "Soubor docházky nelze načíst: záznam 3, pole CCIS: ..."
QString sourceErrorText(const SourceError& error);

// Reasons, as shown.
QString missingFieldReason();
QString notNumberReason();

}  // namespace dufo::attendance
