// The number of a new record.
#include "forms/pickers/new_number.h"

#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"

#include <vector>

namespace dufo::pickers {

using PracF = rec::PRAC::F;

namespace {

// The tag whose key is the bare field CCIS, if any.
QString ccisTag(Table& t)
{
    // A tag with a FOR condition is passed over, because it may leave rows out and a taken number
    // would then look free.
    for (const TagDef& def : t.tags())
        if (def.keyExpr.trimmed().compare(QStringLiteral("CCIS"), Qt::CaseInsensitive) == 0
            && def.forExpr.isEmpty())
            return def.name;
    return {};
}

// CCIS of the row last in the order `tag` (record order when empty) that is not deleted.
qint64 lastNumber(Table& t, const QString& tag, bool descending, int field)
{
    auto numberOf = [&](std::uint32_t recno) -> std::optional<qint64> {
        if (t.isDeleted(recno) != false)
            return std::nullopt;
        const auto v = t.value(recno, field);
        if (!v || !v->isNumeric())
            return std::nullopt;
        return v->number().toInt64();
    };
    // The walk starts at the last key and steps back until a row gives a number, so deleted rows
    // at the end do not matter. It moves its own order object and not the area.
    if (!tag.isEmpty()) {
        auto order = t.order(tag, descending);
        if (order)
            for (bool on = order->last(); on; on = order->prev())
                if (auto n = numberOf(order->recno()))
                    return *n;
        return 0;
    }
    // Record numbers start at 1. The counter is unsigned, so the loop has to stop at r >= 1; an
    // empty table never enters it.
    for (std::uint32_t r = t.recordCount(); r >= 1; --r)
        if (auto n = numberOf(r))
            return *n;
    return 0;
}

}  // namespace

NewNumber dalsi_volne_cislo(WorkArea& prac, qint64 typed)
{
    Table& t = prac.table();
    const int field = t.fieldIndex(PracF::ccis);
    NewNumber out;
    if (field < 0)
        return out;
    qint64 n = typed;
    if (n == 0)
        n = lastNumber(t, prac.order(), prac.isDescending(), field);
    // Nothing was typed and no row gave a number, so there is nothing to count from: number stays
    // 0 and waitText empty.
    if (n == 0)
        return out;
    bool moved = false;
    // With 12 and 13 taken, a typed 12 becomes 14 and the wait text names 14; a typed 14 stays and
    // gives no text. With 0 typed and 57 in the last row, the search starts on that taken 57, so
    // the result is at least 58.
    while (radekCisla(t, n)) {
        ++n;
        moved = true;
    }
    out.number = n;
    if (moved)
        out.waitText = QStringLiteral("Další volné číslo je %1").arg(n);
    return out;
}

std::optional<std::uint32_t> radekCisla(Table& t, qint64 n)
{
    if (const QString tag = ccisTag(t); !tag.isEmpty()) {
        const QByteArray key = t.seekKey(tag, Value(Decimal(n)));
        std::vector<std::uint32_t> rows;
        // The same key as lower and upper bound collects just the rows with this number. There can
        // be several, a deleted one among them, so each is checked before it is returned.
        t.collect(tag, key, key, rows);
        for (std::uint32_t r : rows)
            if (t.isDeleted(r) == false)
                return r;
        return std::nullopt;
    }
    const int field = t.fieldIndex(PracF::ccis);
    std::optional<std::uint32_t> found;
    if (field >= 0)
        t.scan(1, 0, [&](std::uint32_t recno, QByteArrayView record) {
            if (record.isEmpty() || record.at(0) == '*')
                return true;
            const auto v = t.value(record, field);
            if (v && v->isNumeric() && v->number() == Decimal(n))
                found = recno;
            // Ends the scan at the first match, so the lowest matching record wins when a number
            // occurs twice.
            return !found;
        });
    return found;
}

}  // namespace dufo::pickers
