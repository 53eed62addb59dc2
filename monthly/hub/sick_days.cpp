// The sick days of the month.
#include "monthly/hub/sick_days.h"

#include "employees/rows/rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

namespace dufo {

namespace {

using employees::fieldOf;

SickNote noteOf(WorkArea& nemdata)
{
    // The member order must match SickNote: start, end, ended.
    return {fieldOf(nemdata, u"DATOD").date(), fieldOf(nemdata, u"DATDO").date(), fieldOf(nemdata, u"UKON").logical()};
}

}  // namespace

std::array<bool, 31> sickDayFlags(int p, const QList<SickNote>& notes)
{
    // Starts with every day false, which is also the answer for a period without a valid first
    // day.
    std::array<bool, 31> flags{};
    const QDate first = period::firstDay(p);
    const int days = period::daysIn(p);
    if (!first.isValid() || days <= 0)
        return flags;
    const QDate last = first.addDays(days - 1);
    for (const SickNote& n : notes) {
        if (!n.to.isValid() || n.to < first)
            continue;
        if (n.from.isValid() && n.from > last)
            continue;
        const int from = !n.from.isValid() || n.from < first ? 1 : n.from.day();
        // An open note runs to the month's end whatever its stored end date. In April, a note from
        // the 10th to the 15th flags days 10 to 15 when ended, but 10 to 30 when not. One from 20
        // March to 5 April, ended, flags days 1 to 5.
        const int to = n.to > last || !n.ended ? days : n.to.day();
        for (int d = from; d <= to && d <= days; ++d)
            flags[d - 1] = true;
    }
    return flags;
}

int sickDayCount(int p, const QList<SickNote>& notes)
{
    int n = 0;
    // Counting flags rather than summing note lengths keeps overlaps from counting twice: notes
    // for days 3 to 8 and 7 to 10 give 8 days, not 10.
    for (bool f : sickDayFlags(p, notes))
        n += f ? 1 : 0;
    return n;
}

QList<SickNote> sickNotes(WorkArea& nemdata, qint64 ccis, int p)
{
    QList<SickNote> out;
    employees::eachStoredRow(nemdata, [&] {
        if (fieldOf(nemdata, u"DPRAC").integer() == ccis && fieldOf(nemdata, u"DOBD").integer() == p)
            out << noteOf(nemdata);
        return true;
    });
    return out;
}

bool prepoc(AppState& app, WorkArea& prac, WorkArea& nemdata, int p)
{
    // The notes are grouped by employee number first, so PRAC can be processed in one pass without
    // searching NEMDATA for each employee.
    QHash<qint64, QList<SickNote>> byEmployee;
    // The indexes n[0] to n[4] below follow this list, so its order and those indexes must change
    // together.
    const FieldSet n(nemdata.table(), {"DOBD", "DPRAC", "DATOD", "DATDO", "UKON"});
    employees::readStoredRows(nemdata, [&](const employees::StoredRow& row) {
        if (row.value(n[0]).integer() == p)
            byEmployee[row.value(n[1]).integer()]
                << SickNote{row.value(n[2]).date(), row.value(n[3]).date(), row.value(n[4]).logical()};
    });
    const FieldSet f(prac.table(), {"CCIS", "CNEMOC"});
    std::vector<employees::RowChange> changes;
    employees::readStoredRows(prac, [&](const employees::StoredRow& row) {
        const auto notes = byEmployee.constFind(row.value(f[0]).integer());
        // An employee without notes gets 0, which clears a count left from another period.
        const int days = notes == byEmployee.constEnd() ? 0 : sickDayCount(p, *notes);
        if (row.value(f[1]).number() != Decimal(days))
            changes.push_back({row.recno, {{f[1], Value(Decimal(days))}}, row.bytes().toByteArray()});
    });
    // Writing starts only after the whole of PRAC has been read and the changes collected. The
    // handler reports the reason and then reverts the pending change.
    return employees::writeStoredRows(prac, changes, [&](const QString& why) {
        app.vq->chyba(1, why, QStringLiteral("FMVYPLATY.PREPOC"));
        prac.revert(false);
        return true;
    });
}

}  // namespace dufo
