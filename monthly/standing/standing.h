#pragma once
// Standing components (ZALDATA) and the month's rows (MESDATA): the rules that turn a standing row
// into a monthly row and back, the copies of one employee's rows, and the copies of all
// employees' rows, which rewrite the whole target table in one transaction.

#include "monthly/entry/component_rules.h"
#include "platform/table/file/dbf.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace dufo {
class DataSession;
class Table;
class WorkArea;
struct AppState;
}  // namespace dufo

namespace dufo::standing {

// A standing row made a monthly row: empty dates; a row of kind M or D gets days = DNUM and
// hours = DNUM × the employee's daily hours, and the amount of those days: the rate for M, the
// rate × DNUM for D. Rows of other kinds keep their values.
void toMonthly(entry::RowValues& row, int dnum, const Decimal& chodd);
// A monthly row made a standing row: days and hours 0, empty dates; kinds M, H and D amount 0.
void toStanding(entry::RowValues& row);

// Kind letters of SLM by component, and the daily hours (CHODD) of PRAC by employee.
QHash<int, QString> componentKinds(Table& slm);
QHash<qint64, Decimal> dailyHours(Table& prac);

// A row to write, by field name of the target table.
using NamedRow = std::vector<std::pair<QString, Value>>;

// Rewrites the employee's rows of `table` (opened shared or exclusive): every row is first
// encoded against the table's fields, so that a value too wide for its field refuses the whole
// write before anything changes (*error names the field); then his rows are deleted and the
// rows written, into deleted rows of the table first (in table order) when `reuseDeleted`,
// else appended. DPRAC is set to the employee.
bool replaceEmployeeRows(Table& table, qint64 employee, const std::vector<NamedRow>& rows, bool reuseDeleted,
                         QString* error = nullptr);

// "Do měsíčních dat" of one employee: each row of the standing cursor with a component becomes a
// monthly row (toMonthly), appended to MESDATA after his rows there are deleted.
bool standingToMonthlyOne(WorkArea& zaldatap, Table& mesdata, qint64 employee, int dnum, const Decimal& chodd,
                          const QHash<int, QString>& kinds, QString* error = nullptr);
// "Do st.složek" of one employee: each row of the monthly cursor with a component becomes a
// standing row (toStanding), written into ZALDATA (deleted rows reused) after his rows there are
// deleted. False without writing anything when the cursor holds no live row of his.
bool monthlyToStandingOne(WorkArea& mesdatap, Table& zaldata, qint64 employee, const QHash<int, QString>& kinds,
                          QString* error = nullptr);

// The all-employee copies over the company folder: "Do měs.dat" rewrites MESDATA from every row
// of ZALDATA (toMonthly by the component's kind in SLM and the employee's CHODD in PRAC, DNUM of
// DOD), "Do st.složek" rewrites ZALDATA from every row of MESDATA (toStanding). The target is
// opened exclusively (refused while any window or workstation has it open); every new row is
// encoded first, then the table is emptied and refilled inside one transaction, so that a
// failure or a kill at any moment leaves it as before or fully written. `progress`, when given,
// is called after each row appended (tests stop the process there).
enum class CopyStatus { Done, InUse, Failed };
struct CopyResult {
    CopyStatus status = CopyStatus::Failed;
    QString error;
    int rows = 0;
};
CopyResult standingToMonthlyAll(const QString& folder, const std::function<void(int)>& progress = {});
CopyResult monthlyToStandingAll(const QString& folder, const std::function<void(int)>& progress = {});

// The hub's buttons over the service object: the two questions, the copy (the alias of the
// written table closed in vq's current data session first and opened again afterwards, shared),
// and the report. True when copied.
bool doMesDat(AppState& app);
bool doStSlozek(AppState& app);

}  // namespace dufo::standing
