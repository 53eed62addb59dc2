#pragma once
// Between work areas and the payroll's rows in memory: the current row of an area as a FieldRow,
// fields written back by name, the settings row DOD read into the legal values, and the employee
// table PRAC found by its tag CCIS.

#include "payroll/compute/payroll_env.h"
#include "records/field_row.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace dufo {

class DataSession;
class RecordView;
class Table;
class WorkArea;

// The current row of the area (every field empty at end of file).
FieldRow rowOf(WorkArea& area);
// Every field of the row that the area has is written into the area's current row, converted to
// the field's type. False when the area is at end of file or a write fails.
bool writeRow(WorkArea& area, const FieldRow& row);
// Appends a row with the fields of `row` that the area has. False when the append fails.
bool appendRow(WorkArea& area, const FieldRow& row);

// Seeks `key` in the tag of the area, leaving the area's order as it was; the area stays on the
// row found, or at end of file.
bool seekInTag(WorkArea& area, const QString& tag, const Value& key);

// The rows of one employee (or any number) of a table: the rows whose numeric field `field`
// equals `value`, in record order, deleted rows left out. Through a tag whose key is that bare
// field when the table has one, else by a scan of the whole table. False when the table cannot
// be read.
bool scanRowsOf(Table& table, QStringView field, qint64 value,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);
// The rows of several numbers, in record order (each row once).
bool scanRowsOf(Table& table, QStringView field, const std::set<qint64>& values,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);
// Every row of the table, or with `only` just the rows of those numbers; in record order.
bool scanRowsIn(Table& table, QStringView field, const std::set<qint64>* only,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);
// As scanRowsIn, for a visitor that only reads (the whole table's rows handed without a copy).
bool readRowsIn(Table& table, QStringView field, const std::set<qint64>* only,
                const std::function<void(std::uint32_t recno, const RecordView& row)>& visit);
// Their record numbers.
std::vector<std::uint32_t> rowsOf(Table& table, QStringView field, qint64 value);

// The legal values and component roles from the settings row DOD open in the session; false when
// DOD is not open (the values stay as they are).
bool readSettings(DataSession& session, LegalValues& dod, ComponentRoles& roles);

// PRAC open in a data session, found by its tag CCIS (the alias is looked up at each call).
class SessionEmployees : public EmployeeTable {
public:
    explicit SessionEmployees(DataSession& session, QString alias = QStringLiteral("PRAC"))
        : session_(session), alias_(std::move(alias)) {}
    const FieldRow* najdi(qint64 ccis) override;

private:
    DataSession& session_;
    QString alias_;
    std::optional<FieldRow> row_;
};

}  // namespace dufo
