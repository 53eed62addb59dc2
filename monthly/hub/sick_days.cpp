// The sick days of the month.
#include "monthly/hub/sick_days.h"

#include "employees/rows/rows.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

namespace dufo {

using PracF = rec::PRAC::F;

namespace {

using employees::commitRow;
using employees::fieldOf;

SickNote noteOf(WorkArea& nemdata)
{
    return {fieldOf(nemdata, u"DATOD").date(), fieldOf(nemdata, u"DATDO").date(), fieldOf(nemdata, u"UKON").logical()};
}

}  // namespace

std::array<bool, 31> sickDayFlags(int p, const QList<SickNote>& notes)
{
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
        const int to = n.to > last || !n.ended ? days : n.to.day();
        for (int d = from; d <= to && d <= days; ++d)
            flags[d - 1] = true;
    }
    return flags;
}

int sickDayCount(int p, const QList<SickNote>& notes)
{
    int n = 0;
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
    QHash<qint64, QList<SickNote>> byEmployee;
    employees::eachStoredRow(nemdata, [&] {
        if (fieldOf(nemdata, u"DOBD").integer() == p)
            byEmployee[fieldOf(nemdata, u"DPRAC").integer()] << noteOf(nemdata);
        return true;
    });
    bool ok = true;
    employees::eachStoredRow(prac, [&] {
        const auto notes = byEmployee.constFind(fieldOf(prac, u"CCIS").integer());
        const int days = notes == byEmployee.constEnd() ? 0 : sickDayCount(p, *notes);
        if (fieldOf(prac, u"CNEMOC").number() == Decimal(days))
            return true;
        if (!prac.replace(PracF::cnemoc, Value(Decimal(days))) || !commitRow(prac)) {
            app.vq->chyba(1, prac.lastError(), QStringLiteral("FMVYPLATY.PREPOC"));
            prac.revert(false);
            ok = false;
        }
        return true;
    });
    return ok;
}

}  // namespace dufo
