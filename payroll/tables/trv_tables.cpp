// The permanent deductions of one employee over the tables of a data session.

#include "payroll/compute/result_rows.h"
#include "payroll/tables/one_employee.h"
#include "payroll/tables/payroll_tables.h"
#include "payroll/tables/prac_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/trvdata.h"

namespace dufo {

bool napln_trv(PracTables& p, GarnishmentFigures* figures)
{
    DataSession& session = p.session();
    WorkArea* trvdata = session.area(QStringLiteral("TRVDATA"));
    WorkArea* vyplatc = session.area(QStringLiteral("VYPLATC"));
    if (!trvdata || !vyplatc)
        return false;
    // Creating TRV1 can change the selected area; the slot is remembered here and selected again
    // at the end.
    const int current = session.currentSlot();

    // TRV1: the employee's rows.
    const qint64 ccis = p.ccis.toInt64();
    std::vector<FieldRow> mine;
    // rowsOf finishes its list of record numbers before the area is moved, so go() cannot disturb
    // the search.
    for (std::uint32_t recno : rowsOf(trvdata->table(), rec::TRVDATA::F::dprac.view(), ccis))
        if (trvdata->go(recno))
            mine.push_back(rowOf(*trvdata));
    // Made from `mine` in the same order, so an index from trvRowsInOrder into `rows` also picks
    // the full row in `mine`.
    std::vector<TrvRow> rows;
    rows.reserve(mine.size());
    for (const FieldRow& row : mine)
        rows.push_back(TrvRow::fromRow(row));

    QList<FieldDef> layout = trvdata->fields();
    // An earlier TRV1 must be gone before the new one is created; if it cannot be closed, nothing
    // is computed or appended.
    if (!session.close(QStringLiteral("TRV1")))
        return false;
    if (WorkArea* trv1 = session.createCursor(QStringLiteral("TRV1"), layout))
        for (std::size_t i : trvRowsInOrder(ccis, rows))
            appendRow(*trv1, mine[i]);
    // This overload, taking the rows as a list, does the computing; the function around it only
    // moves data between tables and memory.
    const std::vector<TrvResult> results = napln_trv(static_cast<prac&>(p), rows, figures);
    for (const TrvResult& r : results)
        appendVyplRow(*vyplatc, vyplRowOf(r));

    if (current > 0)
        session.select(current);
    return true;
}

}  // namespace dufo
