#pragma once
// What the attendance import window reads when it opens and edits on its second page: the
// import context (DOD, SLM, the employees of PRAC), the employee list PRAC1, the preview rows,
// and the two kinds of import settings (each employee's in PRAC, the company's components in
// DOD), written only with components that may be entered and that SLM holds.

#include "monthly/attendance/attendance_types.h"
#include "monthly/attendance/source_record.h"

#include <QList>
#include <QMap>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::attendance {

// Reads DOD (its current row), SLM and PRAC of `session` (open there under those aliases) and,
// when MESDATA is open there, its (employee, component) pairs. nullopt when one is not open.
std::optional<ImportContext> loadImportContext(DataSession& session);
// The employee of the current PRAC row.
ImportEmployee employeeOf(WorkArea& prac);

// PRAC1: every employee of the context except one who starts after `period` or has left before
// it (retired with an end date of an earlier period); in employee-number order.
QList<ImportEmployee> activeEmployees(const ImportContext& context);
// The preview before a source is read: one empty row per employee of type "H" or "M" on his
// base component.
DochRows previewRows(const QList<ImportEmployee>& prac1, const ImportContext& context);

// The first value of `rows` that a MESDATA field cannot hold (too wide, or negative days or
// hours), naming the source record and the field.
std::optional<SourceError> checkRowWidths(const DochRows& rows);

// Why `component` cannot be an import setting: not an entry component, or not in SLM; empty
// when it can (0, no component, always can).
QString componentRefusal(int component, const ImportContext& context);

// One employee's setting as fmimp_doch1 edits it.
struct EmployeeSetting {
    QString doch_typm;
    Decimal doch_cast;
    int doch_slm = 0, doch_slmp = 0;
};
// Writes the setting into his PRAC row (locked for the write, released at once) and into
// `prac1`. A refused component, or an employee who is gone, is reported and nothing changes.
bool saveEmployeeSetting(AppState& app, DataSession& session, const ImportContext& context, qint64 ccis,
                         const EmployeeSetting& setting, QList<ImportEmployee>* prac1 = nullptr);

// The company's component fields of DOD with their captions and picker ranges.
struct ComponentField {
    const char* field;
    const char* caption;
    int low, high;
};
const QList<ComponentField>& companyComponentFields();
// The numbers of the current DOD row by field.
QMap<QString, int> readCompanyComponents(WorkArea& dod);
// Writes all of them into the current DOD row; a refused component is reported naming its box
// and nothing is written.
bool saveCompanyComponents(AppState& app, DataSession& session, const ImportContext& context,
                           const QMap<QString, int>& values);

// " import" of the second page: the question, then each employee's lowest standing component
// of kind "H" or "M" becomes his type, rate and base component. False when declined or ZALDATA
// cannot be opened.
bool settingsFromStanding(AppState& app, DataSession& session, const ImportContext& context,
                          QList<ImportEmployee>& prac1);

}  // namespace dufo::attendance
