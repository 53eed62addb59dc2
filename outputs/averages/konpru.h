#pragma once
// The check of the stored quarterly hourly averages (CPRUH1..CPRUH4 of PRAC) in the overview's
// data session: the payroll engine's vypprum recomputes a quarter, and the result is printed
// beside the stored values (r0prum), exported to a spreadsheet, or written into the records.

#include "platform/value/decimal.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::outputs {

// The last month of the quarter's computation: quarter 1 from the previous year's fourth quarter.
int prumQqobd(int rok, int qart);
// The stored field of a quarter: "CPRUH1" .. "CPRUH4".
QString prumField(int qart);

// What "opravit" wrote.
struct PrumOprava {
    int written = 0;
    QList<qint64> failed;  // employees whose record could not be written (locked elsewhere)
};

class konpru {
public:
    // PRAC (the overview's table, its tag CCIS), ROKDATA, SLM and DOD open in `session`.
    konpru(AppState& app, DataSession& session);

    qint64 prac1 = 0;
    qint64 prac2 = 9999999999LL;
    int qart = 1;
    int rok = 0;
    bool vsichni = false;  // the overview lists all employees, not only the active ones
    // Set by the computation.
    int obd1 = 0, obd2 = 0, obd3 = 0, qqobd = 0;

    // "Tisk": layout r0prum over POMPRUM in the range with the stored average in PRHOD.
    bool tisk();
    // "Export XLS": the file question, then EXPDATA through copytoxls; true when saved.
    bool exportXls();
    // "opravit": asks, then writes the quarter's field of every listed employee in the range once
    // (the recomputed average, 0 without one); rows that cannot be written are reported.
    bool opravit(PrumOprava* result = nullptr);

    // The file question of the export (prompt, confirm button, type; empty: given up).
    std::function<QString(const QString& prompt, const QString& button, const QString& type)> chooseFile;

    std::shared_ptr<expr::Variables> variables() const;

    // The common computation: PRAC0, then POMPRUM limited to the listed employees of the range,
    // related to PRAC0 with PRHOD filled. False when a table could not be opened.
    bool vypocet();
    // Closes POMPRUM and PRAC0.
    void zavri();

private:
    bool listed(bool cvyr) const { return vsichni || !cvyr; }
    QString exportFile();

    AppState& app_;
    DataSession& session_;
};

}  // namespace dufo::outputs
