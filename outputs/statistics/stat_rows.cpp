/*
 * Walks ROKDATA once and passes the rows of the wanted periods, both ends included, to a visitor
 * in the order of the scan.
 */
#include "outputs/statistics/stat_rows.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

namespace dufo::outputs {

bool scanStoredRows(DataSession& session, int from, int to, const std::function<void(const StoredRow&)>& visit)
{
    WorkArea* a = session.area(QStringLiteral("ROKDATA"));
    if (!a)
        return false;
    Table& t = a->table();
    TableBatch reading(t, TableBatch::Kind::Read);
    const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DSTR", "DNAKL", "DHOD", "DDNU", "DCASTKA", "DATOD", "DATDO", "DOVOL_S"});
    // One object is refilled for each row, so a visitor must copy what it wants to keep beyond its
    // call.
    StoredRow w;
    return scanRows(t, [&](std::uint32_t, const RecordView& r) {
        w.dobd = int(r.integer(f[0]));
        // Tested before the other fields are read, so rows outside the interval cost little.
        if (w.dobd < from || w.dobd > to)
            return;
        w.dprac = r.integer(f[1]);
        w.dslm = int(r.integer(f[2]));
        w.dstr = int(r.integer(f[3]));
        w.dnakl = int(r.integer(f[4]));
        w.dhod = r.num(f[5]);
        w.ddnu = r.num(f[6]);
        w.dcastka = r.num(f[7]);
        w.datod = r.date(f[8]);
        w.datdo = r.date(f[9]);
        w.dovol_s = r.logical(f[10]);
        visit(w);
    });
}

}  // namespace dufo::outputs
