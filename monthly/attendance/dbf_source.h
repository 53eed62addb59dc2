#pragma once
// The attendance source of a table file in the dBase format: one record per employee, read
// through the file layer read-only (no index, no journal, nothing written), every value checked
// before a row is built.

#include "monthly/attendance/attendance_types.h"
#include "monthly/attendance/source_record.h"

namespace dufo {
struct AppState;
}

namespace dufo::attendance {

// The fields read and their units; H_DOVOL and PRE_<doctor> are optional.
QList<FieldRule> dbfFieldRules(int doctorComponent);

enum class DbfReadStatus { Ok, NotFound, CannotOpen, Refused };

struct DbfRead {
    DbfReadStatus status = DbfReadStatus::Ok;
    SourceRecords records;
    SourceError error;  // Refused: the record and field
};

// Reads and checks every live record of the file (deleted ones are passed over).
DbfRead readDbfSource(const QString& path, int doctorComponent);

// The working rows of the records, in file order (employees not in PRAC, or not of import type
// "H" or "M", give none). `record` of each row names the source record.
DochRows mapDbfSource(const SourceRecords& records, const ImportContext& context);

// Reads `path` and maps it; shows the Czech message and returns nullopt when the file is
// missing, cannot be opened or is refused.
std::optional<DochRows> importDbfFile(AppState& app, const QString& path, const ImportContext& context);

}  // namespace dufo::attendance
