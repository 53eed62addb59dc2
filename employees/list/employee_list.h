#pragma once
// The employee list's work on the tables: the new-number proposal, the display texts kept in
// PRAC, the retirement of an employee and the copy of standing components into the month.

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;

namespace employees {

// The highest CCIS of the rows of PRAC that are not deleted (the filter plays no part); nullopt
// for an empty register. The area's pointer, order and filter are kept.
std::optional<qint64> nejvyssiCislo(WorkArea& prac);
// The proposal of the number dialog: the highest number plus one while it is below 99999,
// otherwise (and for an empty register) 0.
qint64 navrhCisla(std::optional<qint64> highest);

// Writes CPOM_TX, CZDAN_TX and CPOJ_TX of every row whose stored text differs (POJ looked up
// by JCIS). False with the engine's error when a write failed.
bool obnovTexty(WorkArea& prac, WorkArea& poj, QString* error = nullptr);

// The question before retiring and the one about the employee's other rows (what vyraditRadky
// does on Yes).
QString otazkaVyrazeni(qint64 ccis, const QString& jmeno, const QString& prijmeni);
QString otazkaRadku();

// What the retirement did to the employee's other rows.
struct RetiredRows {
    int standing = 0;   // ZALDATA rows deleted
    int invalid = 0;    // TRVDATA rows marked NEPLAT
};

// The rows of a retired employee: the standing components (ZALDATA) are deleted; the permanent
// deductions (TRVDATA) stay, since the certificates and the return to the previous month read
// them, and are marked invalid only when the employment ended before the current period
// (`period`, YYYYMM), whose month is thus closed; the month's wage rows (MESDATA) stay for the
// run. Tables not open in the session are opened for it (through the service object) and
// closed again. False when a table failed (reported through the service object).
bool vyraditRadky(AppState& app, DataSession& session, qint64 ccis, const QDate& end, int period,
                  RetiredRows* done = nullptr);

// Marks the current row of PRAC retired with the end date (an empty date stays empty), written
// at once. False with the engine's error.
bool oznacVyrazeni(WorkArea& prac, const QDate& end, QString* error = nullptr);

// The standing components of every employee (ZALDATA, retired ones included) become the month's
// wage rows: MESDATA, opened exclusively, is emptied for good and refilled field by field; rows
// of a component of kind "D" or "M" get the amount DCASTKA = DCENA and the days DDNU = DNUM of
// DOD; DATOD and DATDO are cleared. The tables are opened in the session and closed afterwards.
// False when a table did not open (reported by the service object) or a write failed (reported
// through chyba); the monthly rows are untouched when MESDATA did not open.
bool stalDoMesicnich(AppState& app, DataSession& session);

}  // namespace employees
}  // namespace dufo
