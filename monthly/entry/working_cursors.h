#pragma once
// The working cursors of one employee's wage rows: MESDATAP (his MESDATA rows) and ZALDATAP
// (his ZALDATA rows), temporary result sets in the caller's data session that the row dialogs
// edit and the windows write back. Each has the fields of its table followed by the component's
// name, kind and base kind (DSLN C(25), DTYP C(1), DSKU N(1) from LNAZ, LTYP and LSKU of SLM);
// MESDATAP also has DPOR N(3) position, DPORP N(3) new position while moving, ZARUCE_ANO L and
// the amount the guaranteed-wage check counts, N(12,2) (kDcastkaZar: a field name has at most ten
// characters, so it is DCASTKA_ZA), the amount as the month's computation counts the row, N(12,2)
// (kDcastkaV: a percent supplement of the base recomputed, 0 for a row the computation leaves
// out), and tags DSLM and DPOR.

#include "monthly/entry/component_rules.h"
#include "platform/table/file/dbf.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace dufo {
class DataSession;
class Table;
class WorkArea;
}  // namespace dufo

namespace dufo::entry {

inline const QString kMesdataP = QStringLiteral("MESDATAP");
inline const QString kZaldataP = QStringLiteral("ZALDATAP");
inline const QString kDcastkaZar = QStringLiteral("DCASTKA_ZA");
inline const QString kDcastkaV = QStringLiteral("DCASTKA_V");

// A component of SLM.
struct ComponentInfo {
    int lcis = 0;
    QString lnaz;
    QString ltyp;
    int lsku = 0;
    Decimal lcas;
    bool zaruce = false;  // ZARUCE_ANO
};

// The component `n` of SLM open in the session (SLM's position and order are kept); nullopt
// when SLM is not open or lacks it.
std::optional<ComponentInfo> findComponent(DataSession& session, int n);

// The fields of the cursors from the fields of their table.
QList<FieldDef> mesdataPFields(const QList<FieldDef>& mesdata);
QList<FieldDef> zaldataPFields(const QList<FieldDef>& zaldata);

// Fills the cursor with the employee's live rows of MESDATA (ZALDATA) open in the session, in
// their stored order: MESDATAP numbered 1 to n in DPOR and ordered by DPOR, DSLN, DTYP, DSKU and
// ZARUCE_ANO from SLM for each row whose component is there (empty otherwise). The cursor is
// created when it is missing, else emptied and refilled in its slot. The current work area stays
// as it was; the cursor is on its first row. Null, with *error, when a table is not open.
WorkArea* fillMesdataP(DataSession& session, qint64 employee, QString* error = nullptr);
WorkArea* fillZaldataP(DataSession& session, qint64 employee, QString* error = nullptr);

// The record numbers of the employee's live rows of a table with DPRAC, in stored order (a tag
// on DPRAC is used when the table has one).
std::vector<std::uint32_t> employeeRows(Table& table, qint64 employee);

// The deleted rows of the table in table order (through its tag DEL on the deleted mark, or a
// scan when it has none).
std::vector<std::uint32_t> deletedRows(Table& table);

// Writes the cursor's rows (in its current order, deleted rows left out) as the employee's rows
// of `table`: his rows there are deleted, then each cursor row takes the first deleted row of
// the table (through its tag DEL on the deleted mark, or a scan when it has none), recalled, or
// a new row; the fields of the same name are copied and DPRAC set to the employee. The cursor's
// position is kept. False, with *error, when a write fails.
bool writeBack(WorkArea& cursor, Table& table, qint64 employee, QString* error = nullptr);

// The entry row's values of the cursor's current row, and back (DSLM, DSLN, DTYP, DSKU, DATOD,
// DATDO, DHOD, DDNU, DCENA, DPROC, DCASTKA; the dates only where the cursor has them).
RowValues readRow(WorkArea& cursor);
bool writeRow(WorkArea& cursor, const RowValues& row, bool withSku = true);

// The employee's quarter average of the period from his PRAC row (CPRUH1 to CPRUH4); the
// current row of `prac` is read.
Decimal quarterAverage(WorkArea& prac, int period);

}  // namespace dufo::entry
