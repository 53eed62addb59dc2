#pragma once
// The attendance portal's monthly JSON file: a top-level array of objects, one per employee,
// every key present (any case; the numbered keys with or without the leading underscore), each
// value a number or null (0). Anything else refuses the whole file, naming the element and key.

#include "monthly/attendance/attendance_types.h"
#include "monthly/attendance/source_record.h"

#include <QByteArray>

namespace dufo::attendance {

// The keys and their units, as the portal names them.
QList<FieldRule> portalKeyRules();

struct PortalRead {
    bool ok = false;
    SourceRecords records;  // values by the key upper-cased ("_5", "OVERTIME" ...)
    SourceError error;      // !ok: element (from 1; 0 for the file) and key
};

// Parses and checks the file's text; refused when larger than `maxBytes`.
PortalRead readPortalJson(const QByteArray& text, qint64 maxBytes);

// The working rows of the records, in file order.
DochRows mapPortalSource(const SourceRecords& records, const ImportContext& context);

// The file name of a period: "2025-01.json" for 202501.
QString portalFileName(int period);

}  // namespace dufo::attendance
