#pragma once
// The data export "Export dat do XLS": per employee and month, or per employee over a span of
// closed periods, the worked hours, the days of leave, sickness and public holidays, overtime
// hours, gross and net pay from ROKDATA, summed into EXPDATA and written to a spreadsheet.

#include <QString>

#include <utility>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::outputs {

// The span the window starts with: January of the open period's year to the open period, or to
// December for a month 13.
std::pair<int, int> expdatSpan(int openPeriod);

// EXPDATA in `session` from its ROKDATA, PRAC and DOD: the rows of the periods from..to summed by
// period and employee (monthly), or by employee alone (totals, without `obdobi`), in that order.
// False when a table is missing.
bool expdat_data(DataSession& session, int from, int to, bool totals);

// The export to `file`: refused with a message when the file exists and cannot be opened for
// writing; then EXPDATA through copytoxls, and the closing message. True when the file was saved.
bool expdat_export(AppState& app, DataSession& session, int from, int to, const QString& file, bool totals);

}  // namespace dufo::outputs
