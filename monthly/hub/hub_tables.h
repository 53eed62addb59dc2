#pragma once
// The payroll entry hub's table work: what it opens, the working days of the period refreshed
// at opening, the list's filters and stepping, the tables of the print hand-over and the payroll
// run when the hub closes.

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;

// The tables the hub opens, alias and file, in opening order.
const QList<std::pair<QString, QString>>& hubTables();

// Opens, through the service object in `session`, each alias of `tables` that is not open yet
// (shared). Returns the aliases it opened; *ok false when one failed (the service object's
// message was shown; what had opened stays open).
QStringList openMissing(AppState& app, DataSession& session, const QList<std::pair<QString, QString>>& tables,
                        bool* ok);

// DNUM and DNUS of the DOD row for its current period, each written only when it differs; the
// row's lock is released. False when the write failed (reported through chyba).
bool refreshWorkingDays(AppState& app, WorkArea& dod);

// The list's filters: "Aktivní" hides retired employees and agency workers, "Všichni" only the
// agency workers.
void setHubFilter(WorkArea& list, bool all);
bool isRetired(WorkArea& list);

// skok: one step back (direction 0) or on (1) in the list's order and filter; the employee
// number there, or 0 when the step leaves the list (the list then stands before its first or
// after its last row).
qint64 skok(WorkArea& list, int direction);

// The tables the print panel needs beside the hub's.
const QList<std::pair<QString, QString>>& printTables();
// After the print panel: its five tables closed (also those open before), then every table of
// the hub that is missing (the panel may have closed some) opened again. False when one failed.
bool afterPrint(AppState& app, DataSession& session);

// The hub's closing: with DOD.GEN_MES on, TRVDATA, NEMDATA, DODM and JPLATBY are opened and the
// payroll of the open period is run for every employee without the per-employee notices.
// False when the run was skipped (a table failed, or GEN_MES off) or failed.
bool closingRun(AppState& app, DataSession& session);

}  // namespace dufo
