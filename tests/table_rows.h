#pragma once
// A small fixture table: created with its tags and filled row by row, then closed; and the live
// rows of a table file read back.

#include "platform/table/engine/table.h"

#include <gtest/gtest.h>
#include <map>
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

// The live rows of a table file, each as field name -> value.
using StoredRow = std::map<QString, Value>;

inline std::vector<StoredRow> storedRows(const QString& path)
{
    std::vector<StoredRow> out;
    QString error;
    TableOptions o;
    o.readOnly = true;
    auto t = Table::open(path, o, &error);
    EXPECT_TRUE(t) << path.toStdString() << ": " << error.toStdString();
    if (!t)
        return out;
    for (std::uint32_t r = 1; r <= t->recordCount(); ++r) {
        if (t->isDeleted(r).value_or(true))
            continue;
        StoredRow row;
        for (int f = 0; f < t->fieldCount(); ++f)
            row[t->fields().at(f).name] = t->value(r, f).value_or(Value());
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace dufo::test
