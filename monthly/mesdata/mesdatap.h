#pragma once
// The positions of the rows of MESDATAP (monthly/entry/working_cursors.h), the working copy of
// one employee's monthly rows in the monthly data window: moving and renumbering in DPOR.

#include "monthly/mesdata/employee_rows.h"

#include <QList>
#include <QString>
#include <vector>

namespace dufo {
class DataSession;
class WorkArea;
struct FieldDef;
}

namespace dufo::mesdata {

// One visible row of MESDATAP in memory (its MESDATA fields and the window's own).
struct WorkRow {
    qint64 recno = 0;  // in MESDATAP
    FieldRow row;
};

// The visible rows of the cursor in DPOR order.
std::vector<WorkRow> rowsByPosition(WorkArea& mesdatap);

// presun: renumbers (0) or moves the current row up (1) or down (2) in DPOR order; the moved
// row stays current (after a renumber the last row). Returns whether a row moved.
bool presun(WorkArea& mesdatap, int action);

// The number of visible rows (porM).
int rowCount(WorkArea& mesdatap);

}  // namespace dufo::mesdata
