#pragma once
// Sets up the columns of a grid from code, one call per column.

#include "platform/value/value.h"

namespace dufo {

class vq_grid;

class icolumn {
public:
    vq_grid* grid = nullptr;

    // Column n (from 1): control source, header caption, width, alignment (0 left, 1 right,
    // 2 centre, 3 automatic: also whenever it is not a number), enabled, read-only. An argument
    // left out counts as false.
    void nastav(int n, const Value& source = Value(false), const Value& caption = Value(false),
                const Value& width = Value(false), const Value& alignment = Value(false),
                const Value& enabled = Value(false), const Value& readonly = Value(false));
};

}  // namespace dufo
