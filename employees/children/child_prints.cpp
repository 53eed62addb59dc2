/*
 * Both prints copy the working child rows into memory, sort and extend them there, and write the
 * result into a new TISK_DETI cursor, so the working list keeps its rows and its position. The
 * columns added for printing follow the original ones, and values are addressed by field position
 * throughout. Both use the same cursor name, so the set holds one of the two prints at a time.
 */
#include "employees/children/child_prints.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "records/deti.h"
#include "records/prac.h"

#include <algorithm>
#include <vector>

namespace dufo::employees {

using DetiF = rec::DETI::F;
using PracF = rec::PRAC::F;

namespace {

// A row whose deletion state cannot be read counts as deleted.
std::vector<std::vector<Value>> liveRows(WorkArea& a)
{
    std::vector<std::vector<Value>> out;
    const qint64 at = a.recno();
    for (bool more = a.goTop(); more && !a.eof(); more = a.skip(1))
        if (!a.isDeleted().value_or(true))
            out.push_back(a.values().value_or(std::vector<Value>{}));
    a.go(at);
    return out;
}

// Value i goes into field i, so the cursor must have its fields in the same order as the rows'
// values.
bool appendAll(WorkArea& out, const std::vector<std::vector<Value>>& rows)
{
    for (const auto& r : rows) {
        FieldValues v;
        for (int i = 0; i < static_cast<int>(r.size()); ++i)
            v.emplace_back(i, r[i]);
        if (!out.append(v))
            return false;
    }
    return true;
}

// Month 3 with the prefix "POR" gives "POR03".
QString monthField(const char* prefix, int month)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

}  // namespace

bool tiskDeti(DataSession& session, WorkArea& detip)
{
    QList<FieldDef> fields = detip.fields();
    const int poradi = detip.fieldIndex(DetiF::poradi);
    // The field count before the append is the position of TRIDIT, both in the cursor and in each
    // extended row.
    const int tridit = static_cast<int>(fields.size());
    fields.append(FieldDef{QStringLiteral("TRIDIT"), 'C', 1, 0});
    std::vector<std::vector<Value>> rows = liveRows(detip);
    for (auto& r : rows)
        r.push_back(Value(r[poradi].integer() != 0 ? QStringLiteral("A") : QStringLiteral("N")));
    // "A" sorts before "N", and the stable sort keeps the working order among children with equal
    // PORADI.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const QString ta = a[tridit].text(), tb = b[tridit].text();
        if (ta != tb)
            return ta < tb;
        return a[poradi].integer() < b[poradi].integer();
    });
    WorkArea* out = session.createCursor(kTiskDeti, fields);
    if (!out || !appendAll(*out, rows))
        return false;
    if (rows.empty())
        out->appendBlank();
    out->goTop();
    return !rows.empty();
}

bool prehledDeti(DataSession& session, WorkArea& detip, WorkArea* oprac, qint64 employee, int period,
                 const Decimal& cdanZv)
{
    QList<FieldDef> fields = detip.fields();
    const int base = static_cast<int>(fields.size());
    for (int m = 1; m <= 12; ++m)
        fields.append(FieldDef{monthField("CDAN_ZV", m), 'N', 6, 0});
    const int poradi = detip.fieldIndex(DetiF::poradi);
    const int dodo = detip.fieldIndex(DetiF::dodo);
    const int ztpp = detip.fieldIndex(DetiF::ztpp);
    std::vector<std::vector<Value>> rows = liveRows(detip);
    if (rows.empty())
        return false;
    // The twelve credit columns start at 0, so months without a snapshot print as zero.
    for (auto& r : rows)
        r.resize(fields.size(), Value(0));
    // Sorting must come before the credits are filled in, because they belong to whichever row is
    // first in the print.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return a[poradi].integer() < b[poradi].integer(); });

    const int month = Period(period).month();
    const int year = Period(period).year();
    if (oprac) {
        const qint64 at = oprac->recno();
        for (bool more = oprac->goTop(); more && !oprac->eof(); more = oprac->skip(1)) {
            if (oprac->isDeleted().value_or(true) || rec::get(*oprac, PracF::ccis).toInt64() != employee)
                continue;
            const Period obd(static_cast<int>(rec::get(*oprac, PracF::cobdz).toInt64()));
            // For a period in May the snapshots of January to April of that year fill the columns
            // base + 0 to base + 3; the current month is taken from `cdanZv` below.
            if (obd.year() == year && obd.month() >= 1 && obd.month() < month && obd.month() <= 12)
                rows.front()[base + obd.month() - 1] = oprac->value(PracF::cdan_zv).value_or(Value(0));
        }
        oprac->go(at);
    }
    if (month >= 1 && month <= 12) {
        const int por = detip.fieldIndex(monthField("POR", month));
        const int zt = detip.fieldIndex(monthField("ZTPP", month));
        // Only children whose DODO reaches the period get the current order and ZTPP; for the
        // others the month's recorded values stay as they were.
        for (auto& r : rows)
            if (r[dodo].integer() >= period) {
                r[por] = r[poradi];
                r[zt] = r[ztpp];
            }
        // `cdanZv` is one sum for the employee, so it is put on a single row, and only while that
        // row still runs.
        if (rows.front()[dodo].integer() >= period)
            rows.front()[base + month - 1] = Value(cdanZv);
    }
    WorkArea* out = session.createCursor(kTiskDeti, fields);
    if (!out || !appendAll(*out, rows))
        return false;
    out->goTop();
    return true;
}

}  // namespace dufo::employees
