/*
 * Sorts its own copy of the columns by display position, then by column number where positions are
 * equal.
 */
#include "vq_class/dochaz/grid_columns.h"

#include <algorithm>

namespace dufo::dochaz {

QList<GridColumn> inDisplayOrder(QList<GridColumn> columns) {
    std::stable_sort(columns.begin(), columns.end(), [](const GridColumn& a, const GridColumn& b) {
        return a.order != b.order ? a.order < b.order : a.number < b.number;
    });
    return columns;
}

}  // namespace dufo::dochaz
