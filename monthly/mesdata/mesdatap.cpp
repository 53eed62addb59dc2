// MESDATAP, the working copy of one employee's monthly rows.
#include "monthly/mesdata/mesdatap.h"

#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <algorithm>

namespace dufo::mesdata {

// Keeps the positions in DPOR running from 1 without gaps over the rows not marked deleted. presun
// works from the snapshot rowsByPosition takes, so rewriting DPOR does not disturb its walk.
// rowsByPosition and rowCount put the cursor back on its row, while presun chooses the row that
// stays current.
std::vector<WorkRow> rowsByPosition(WorkArea& a)
{
    std::vector<WorkRow> out;
    const qint64 here = a.eof() || a.bof() ? 0 : a.recno();
    for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
        if (!a.isDeleted().value_or(false))
            out.push_back({a.recno(), rowOf(a)});
    std::stable_sort(out.begin(), out.end(),
                     [](const WorkRow& x, const WorkRow& y) { return x.row.num(u"DPOR") < y.row.num(u"DPOR"); });
    if (here > 0)
        a.go(here);
    return out;
}

int rowCount(WorkArea& a)
{
    int n = 0;
    const qint64 here = a.eof() || a.bof() ? 0 : a.recno();
    for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
        if (!a.isDeleted().value_or(false))
            ++n;
    if (here > 0)
        a.go(here);
    return n;
}

bool presun(WorkArea& a, int action)
{
    const std::vector<WorkRow> rows = rowsByPosition(a);
    const int porM = static_cast<int>(rows.size());
    const qint64 moved = action == 0 || a.eof() || a.bof() ? 0 : a.recno();
    int target = 0;
    if (moved != 0) {
        // The bounds compare DPOR with the number of visible rows, so a move relies on positions
        // that were renumbered after the last insertion or deletion.
        const int position = a.value(u"DPOR").value_or(Value()).number().toInt();
        if (action == 1) {
            if (position <= 1)
                return false;
            target = position - 1;
        } else {
            if (position >= porM)
                return false;
            target = position + 1;
        }
    }
    int count = 0;
    qint64 last = 0;
    for (const WorkRow& r : rows) {
        int number;
        if (r.recno == moved) {
            number = target;
        } else {
            ++count;
            // The other rows are counted without the moved one and leave its target number free.
            // Moving the third of four rows up gives target 2: the others count 1, 2, 3 and get 1,
            // 3, 4.
            number = moved == 0 || count < target ? count : count + 1;
        }
        if (a.go(r.recno))
            a.replace(u"DPOR", Value(Decimal(number)));
        last = r.recno;
    }
    if (moved != 0)
        a.go(moved);
    else if (last != 0)
        a.go(last);
    return moved != 0;
}

}  // namespace dufo::mesdata
