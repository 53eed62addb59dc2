#pragma once
// What the attendance grid decides without a display: the saved column layout (one profile
// entry per grid), the header texts of a sort, the input masks and captions of its columns.

#include "platform/table/file/dbf.h"
#include "platform/table/index/index_file.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace dufo::dochaz {

// Column N (from 1) as the layout stores it.
struct ColumnLayout {
    int order = 0;  // display position, from 1
    int width = 0;
    bool visible = true;
};

// "this.Column1.ColumnOrder;1#this.Column1.Width;75#this.Column1.Visible;.T.#this.Column2..."
QString layoutValue(const QList<ColumnLayout>& columns);
// Applies the items of a stored value that name the display position, width or visibility of
// one of the columns; every other item is ignored, and so are positions outside 1..count and
// widths outside 0..10000.
void applyLayoutValue(const QString& value, QList<ColumnLayout>& columns);

// A header caption without a leading sort indicator ("< " or "> ").
QString withoutSortIndicator(const QString& caption);
// The caption after a sort: the indicator dropped, at most 30 characters kept, then the
// column's own indicator ("> " descending, "< " ascending) when `sorted`.
QString sortHeader(const QString& caption, bool sorted, bool descending);

// The input mask of a column over a table field: C "X" the width; N and F of width w, w nines
// without decimals, else w - d - 1 nines, "." and d nines; D "99.99.9999"; T "99.99.9999
// 99:99:99"; I twelve nines; other types none.
QString fieldMask(const FieldDef& field);

// A number as a column of that mask shows it: the mask's decimals (decimal comma), or the mask
// filled with "*" when the integer part needs more places than the mask's nines before the
// point (the sign takes one). An empty mask shows the number as it is.
QString maskedNumber(const QString& mask, const Decimal& value);

// Whether a field is the name or the whole key of one of the tags: the columns that sort.
bool sortableField(const QString& field, const std::vector<TagDef>& tags);

// One row of laDATA.
struct ColumnData {
    QString field;                     // 1
    QString alias;                     // 2
    int width = 75;                    // 3
    bool readOnly = true;              // 4
    std::optional<QString> maskAlias;  // 5: another table whose field gives mask and caption
    QString maskField;                 // 6
    Value unused;                      // 7
    std::optional<QString> caption;    // 8
};

// The header caption of a laDATA column: element 8 trimmed; else the container's caption of
// elements 5 and 6; else that of elements 2 and 1. `table` is the table behind the alias of
// element 2 (the container knows tables, not aliases).
QString dataCaption(const ColumnData& column, const QString& table);
// The input mask of a laDATA column: the container's mask of elements 5 and 6 (or 2 and 1) for
// numbers, the field's own mask when the container has none; by type otherwise.
QString dataMask(const ColumnData& column, const QString& table, const FieldDef& field);

}  // namespace dufo::dochaz
