#pragma once
// What the attendance grid tells a reader without a display about its columns: the export
// writes the visible columns in display order from these.

#include "platform/value/value.h"

#include <QList>
#include <QString>

namespace dufo::dochaz {

struct GridColumn {
    int number = 0;       // N of the column's name ColumnN, from 1
    int order = 0;        // display position, from 1
    bool visible = true;
    int width = 0;
    QString caption;      // header text without the sort indicator
    QString source;       // "ALIAS.FIELD", or the expression the column shows
    QChar type;           // type letter of the source: C N F D T L I Y M ...
    int fieldWidth = 0;   // width and decimals of the source field (0 when not a field)
    int decimals = 0;
};

// A row of the grid's nahrada: the column (its number N) exported as another expression; an
// expression that is not text drops the column from the export.
struct GridSubstitution {
    int column = 0;
    Value expression;
};

// The columns in display order (by `order`, then by `number`).
QList<GridColumn> inDisplayOrder(QList<GridColumn> columns);

}  // namespace dufo::dochaz
