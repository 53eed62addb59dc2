// Page list helpers.

#include "platform/report/pagelist.h"

#include <algorithm>

namespace dufo::report {

QStringList Page::texts() const
{
    std::vector<const Item*> texts;
    for (const Item& it : items)
        if (it.kind == Item::Kind::Text)
            texts.push_back(&it);
    // The sort is stable, so texts at the same x and y stay in the order they have in items.
    std::stable_sort(texts.begin(), texts.end(), [](const Item* a, const Item* b) {
        return a->rect.y() != b->rect.y() ? a->rect.y() < b->rect.y() : a->rect.x() < b->rect.x();
    });
    QStringList out;
    for (const Item* it : texts)
        out << it->text;
    return out;
}

PageRange PageRange::normalized(int pageCount) const
{
    PageRange r{std::max(1, first), last};
    if (r.last < r.first)
        r.last = r.first;
    // Only last is capped: of 10 pages, {5, 3} gives {5, 5}, while {12, 9999} gives {12, 10},
    // which isEmpty() reports.
    r.last = std::min(r.last, pageCount);
    return r;
}

}  // namespace dufo::report
