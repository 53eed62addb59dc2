#pragma once
// MESDATAP: the working copy of one employee's monthly rows in the monthly data window: the
// fields of MESDATA followed by DSLN C(25), DTYP C(1), DSKU N(1), DPOR N(3), DPORP N(3),
// ZARUCE_ANO L and DCASTKA_ZA N(12,2) (the amount the guaranteed-wage check counts: a table's
// field name has at most ten characters); tags DSLM and DPOR.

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

inline const QString kMesdatap = QStringLiteral("MESDATAP");

QList<FieldDef> mesdatapFields(const QList<FieldDef>& mesdata);

// The cursor created in the session when it is not there, else emptied. Null on failure.
WorkArea* vytvor_mesdatap(DataSession& session);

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
