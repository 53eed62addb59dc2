#pragma once
// The rows of a grid over a work area: view row <-> record number, found lazily through the
// area's order, filter and deleted setting, never by reading the table whole.
//
// Rows are walked from the top in blocks; the record number of every block's first row is kept
// (a mark), and a few whole blocks are cached, so that any row already walked is reached with at
// most one block's steps. The row count is exact once the walk has met the end; until then it is
// the upper bound: stored rows plus buffered new rows.
//
// Finding rows moves the area's record pointer; callers put it back with Peek. While a row
// buffer holds changes the pointer must not move (that would write the row): canPeek() is false.

#include "platform/table/engine/workarea.h"

#include <QtGlobal>
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

namespace dufo {

class GridRows {
public:
    explicit GridRows(WorkArea& area, int blockRows = 64);

    WorkArea& area() { return area_; }
    // Forgets what was walked (after a change of order, filter or rows).
    void reset();
    // The rows to show: exact when isExact(), else an upper bound.
    int count();
    bool isExact() const { return complete_; }
    // Rows walked from the top so far.
    int walked() const { return walked_; }
    // The record of a view row (nullopt beyond the last). Moves the record pointer.
    std::optional<qint64> recnoAt(int row);
    // The view row of a visible record, walking on as far as needed. Moves the record pointer.
    std::optional<int> rowOf(qint64 recno);
    // The view row of a record among the rows cached now; moves nothing.
    std::optional<int> cachedRowOf(qint64 recno) const;
    bool canPeek() const;

    // Remembers the record pointer and puts it back when it ends.
    class Peek {
    public:
        explicit Peek(WorkArea& area);
        ~Peek();
        Peek(const Peek&) = delete;
        Peek& operator=(const Peek&) = delete;

    private:
        WorkArea& area_;
        qint64 recno_;
        bool eof_;
    };

private:
    bool extendTo(int row);
    const std::vector<qint64>* block(int k);
    void keep(int k, std::vector<qint64> rows);

    WorkArea& area_;
    int blockRows_;
    std::vector<qint64> marks_;     // record of rows 0, B, 2B ...
    std::vector<qint64> pending_;   // the block being walked
    int walked_ = 0;
    qint64 last_ = 0;               // record of row walked_ - 1
    bool complete_ = false;
    std::map<int, std::vector<qint64>> blocks_;
    std::list<int> recent_;         // cached blocks, most recent first
    static constexpr std::size_t kCachedBlocks = 64;
    static constexpr int kFirstRows = 256;  // walked for the first count: small tables are exact
};

}  // namespace dufo
