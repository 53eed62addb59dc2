#pragma once
// A small fixture table: created with its tags and filled row by row, then closed.

#include "platform/table/engine/table.h"

#include <gtest/gtest.h>
#include <vector>

namespace dufo::test {

inline void makeTable(const QString& path, const QList<FieldDef>& fields, std::vector<TagDef> tags,
                      const std::vector<std::vector<Value>>& rows)
{
    TableCreateOptions o;
    o.tags = std::move(tags);
    auto t = Table::create(path, fields, o);
    ASSERT_TRUE(t);
    for (const auto& row : rows) {
        FieldValues values;
        for (std::size_t i = 0; i < row.size(); ++i)
            values.emplace_back(int(i), row[i]);
        ASSERT_TRUE(t->append(values));
    }
    ASSERT_TRUE(t->close());
}

}  // namespace dufo::test
