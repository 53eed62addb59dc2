/*
 * Checks and stores the report layouts. ulozSestavu passes every component list through kontrola,
 * which relies on ciselnySeznam, before it touches the row.
 */
#include "linecosting/layouts/sestavy.h"

#include "linecosting/lines/linky.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"

#include <algorithm>

namespace dufo::linecosting {

QString kontrolaZprava()
{
    return QStringLiteral("Zadejte seznam mzdových složek oddělených čárkami!");
}

bool kontrola(const QString& list)
{
    // An empty list is still a value, so blank text passes; "310, 320" passes too, while
    // "310,,320" fails on its empty item.
    return ciselnySeznam(list).has_value();
}

int noveId(WorkArea& nast)
{
    Table& t = nast.table();
    const int f = t.fieldIndex(u"ID");
    // Starting from 0 gives 1 for an empty table; IDs 1 and 5 with a deleted 9 give 10.
    qint64 top = 0;
    const std::uint32_t n = t.recordCount();
    for (std::uint32_t r = 1; r <= n && f >= 0; ++r) {
        const Value v = t.value(r, f).value_or(Value());
        if (v.isNumeric())
            top = std::max<qint64>(top, v.number().toInt64());
    }
    return int(top + 1);
}

int ulozSestavu(WorkArea& nast, const SestavaUdaje& u)
{
    for (int i = 0; i < 4; ++i)
        if (!kontrola(u.csl[size_t(i)]))
            return i;
    if (nast.eof())
        return -2;
    FieldValues v;
    const auto put = [&](const QString& field, const QString& text) {
        const int i = nast.fieldIndex(field);
        if (i >= 0)
            v.push_back({i, Value(text.trimmed())});
    };
    put(QStringLiteral("POPIS"), u.popis);
    // Field names count from 1: i = 0 fills CSL1, NSL1A and NSL1B.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        put(QStringLiteral("CSL") + n, u.csl[size_t(i)]);
        put(QStringLiteral("NSL") + n + u'A', u.nsla[size_t(i)]);
        put(QStringLiteral("NSL") + n + u'B', u.nslb[size_t(i)]);
    }
    if (!nast.replace(v))
        return -2;
    // With buffering on, replace alone does not store the row; write has to succeed too.
    if (nast.buffering() != Buffering::None && !nast.write().ok())
        return -2;
    return -1;
}

}  // namespace dufo::linecosting
