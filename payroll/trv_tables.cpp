// The permanent deductions of one employee over the tables of a data session.

#include "payroll/payroll_tables.h"
#include "payroll/prac_tables.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

namespace dufo {

namespace {

// Turns one computed deduction into named columns. appendRow matches them to VYPLATC by name, so
// their order here does not matter and a column VYPLATC lacks is passed over.
FieldRow resultRow(const TrvResult& r)
{
    FieldRow row;
    row.with(u"DPRAC", Value(Decimal(r.dprac)))
        .with(u"DSTR", Value(Decimal(r.dstr)))
        .with(u"DNAKL", Value(Decimal(r.dnakl)))
        .with(u"DSLM", Value(Decimal(r.dslm)))
        .with(u"DHOD", Value(r.dhod))
        .with(u"DDNU", Value(r.ddnu))
        .with(u"DPROC", Value(r.dproc))
        .with(u"DCENA", Value(r.dcena))
        .with(u"DCASTKA", Value(r.dcastka))
        .with(u"DSRU", Value(r.dsru))
        .with(u"DSRS", Value(Decimal(r.dsrs)))
        .with(u"DSRV", Value(Decimal(r.dsrv)))
        .with(u"DSRK", Value(Decimal(r.dsrk)))
        .with(u"POCITAT", Value(r.pocitat))
        .with(u"RUCNE", Value(r.rucne))
        .with(u"TRV_TYP", Value(Decimal(r.trv_typ)))
        .with(u"TRV_ID", Value(r.trv_id));
    return row;
}

}  // namespace

// Reads the employee's TRVDATA rows, lays them out in TRV1 in order, and appends the computed
// results to VYPLATC. False is returned before anything changes when either table is not open.
bool napln_trv(PracTables& p, GarnishmentFigures* figures)
{
    DataSession& session = p.session();
    WorkArea* trvdata = session.area(QStringLiteral("TRVDATA"));
    WorkArea* vyplatc = session.area(QStringLiteral("VYPLATC"));
    if (!trvdata || !vyplatc)
        return false;
    const int current = session.currentSlot();

    // TRV1: the employee's rows.
    const qint64 ccis = p.ccis.toInt64();
    std::vector<FieldRow> mine;
    // Walks the table in the area's current order and compares DPRAC in each row, so it needs no
    // tag. It leaves TRVDATA moved from where the caller had it.
    for (bool more = trvdata->goTop(); more && !trvdata->eof(); more = trvdata->skip(1)) {
        FieldRow row = rowOf(*trvdata);
        if (row.integer(u"DPRAC") == ccis)
            mine.push_back(std::move(row));
    }
    // Parallel to `mine`: `rows` holds what the computation needs, `mine` the complete columns for
    // TRV1, and index i means the same deduction in both.
    std::vector<TrvRow> rows;
    rows.reserve(mine.size());
    for (const FieldRow& row : mine)
        rows.push_back(TrvRow::fromRow(row));

    QList<FieldDef> layout = trvdata->fields();
    session.close(QStringLiteral("TRV1"));
    // The computation below works from `rows`, not from TRV1, so the results are appended even if
    // this cursor could not be created.
    if (WorkArea* trv1 = session.createCursor(QStringLiteral("TRV1"), layout))
        for (std::size_t i : trvRowsInOrder(ccis, rows))
            appendRow(*trv1, mine[i]);
    const std::vector<TrvResult> results = napln_trv(static_cast<prac&>(p), rows, figures);
    for (const TrvResult& r : results)
        appendRow(*vyplatc, resultRow(r));

    // Gives the caller back the area selected on entry; a slot of 0 or less is not selected.
    if (current > 0)
        session.select(current);
    return true;
}

}  // namespace dufo
