#pragma once
// Helpers of the engine tests: a folder per test, and the check that every tag of a table holds
// exactly the rows its definition says, in key order.

#include "platform/table/engine/table.h"
#include "platform/table/index/keys.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

namespace dufo::enginetest {

inline Value num(int v) { return Value(Decimal(v)); }

// The entries a tag must hold: (key, recno) of every row in its filter, ascending.
inline std::vector<std::pair<QByteArray, std::uint32_t>> expectedEntries(Table& t, const QString& tag,
                                                                         int maxKey = 1 << 30)
{
    std::vector<std::pair<QByteArray, std::uint32_t>> out;
    t.scan(1, 0, [&](std::uint32_t r, QByteArrayView rec) {
        auto in = t.inTag(tag, r, rec);
        EXPECT_TRUE(in.has_value()) << t.lastError().toStdString();
        if (in && *in) {
            auto k = t.keyOf(tag, r, rec);
            EXPECT_TRUE(k.has_value());
            out.emplace_back(k->left(maxKey), r);
        }
        return true;
    });
    std::sort(out.begin(), out.end());
    return out;
}

// The entries of the tag, walked ascending through the engine.
inline std::vector<std::pair<QByteArray, std::uint32_t>> tagEntries(Table& t, const QString& tag)
{
    std::vector<std::pair<QByteArray, std::uint32_t>> out;
    auto o = t.order(tag, false);
    EXPECT_TRUE(o.has_value()) << t.lastError().toStdString();
    if (!o)
        return out;
    for (bool on = o->first(); on; on = o->next())
        out.emplace_back(o->key(), o->recno());
    return out;
}

// Every tag agrees with the rows; returns the number of tags checked.
inline int expectTagsAgree(Table& t)
{
    int n = 0;
    for (const TagDef& def : t.tags()) {
        const auto want = expectedEntries(t, def.name);
        const auto have = tagEntries(t, def.name);
        EXPECT_EQ(have.size(), want.size()) << "tag " << def.name.toStdString();
        EXPECT_TRUE(have == want) << "tag " << def.name.toStdString() << " differs from the rows";
        ++n;
    }
    return n;
}

}  // namespace dufo::enginetest
