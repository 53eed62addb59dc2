#pragma once
// The save of the attendance import into MESDATA: every employee's rows of each component the
// import produced are replaced by the imported rows that carry a value, and the whole table is
// rewritten in employee and component order. Every value is checked against the fields first,
// the new table is built whole in memory, and it replaces the old one inside one transaction
// of the company folder: on a failure, or a process killed at any moment, MESDATA is as before
// or fully saved.

#include "monthly/attendance/attendance_types.h"

namespace dufo {
struct AppState;
}

namespace dufo::attendance {

// The rows of the new MESDATA: the live rows of `current` (each all fields, in record order)
// whose (DPRAC, DSLM) the import did not produce, and the imported rows that carry a value
// (with the portal flag a percent alone counts), in employee and component order.
struct MesdataRow {
    qint64 dprac = 0;
    int dslm = 0;
    QByteArray record;  // the encoded record
};

// Opens MESDATA exclusively (reusing the session's exclusive open), rewrites it and closes it.
// False after a message: values that do not fit, MESDATA in use elsewhere, or a failed write
// (rolled back).
bool saveToMesdata(AppState& app, const DochRows& rows, bool portal);

}  // namespace dufo::attendance
