/*
 * Walks a work area from the top and maps view rows to record numbers and back. extendTo alone
 * lengthens the walk; it hands finished blocks to keep, and block() fetches an evicted one again
 * from its mark. Between calls, until the end is met, walked_ is a multiple of blockRows_ and
 * pending_ is empty, which the block arithmetic builds on.
 */
#include "vq_class/grid/grid_rows.h"

#include "platform/table/engine/table.h"

#include <algorithm>
#include <limits>

namespace dufo {

// At least 1, because blockRows_ is used as a divisor.
GridRows::GridRows(WorkArea& area, int blockRows) : area_(area), blockRows_(std::max(1, blockRows)) {}

void GridRows::reset()
{
    marks_.clear();
    pending_.clear();
    walked_ = 0;
    last_ = 0;
    complete_ = false;
    blocks_.clear();
    recent_.clear();
}

bool GridRows::canPeek() const
{
    return !(area_.buffering() == Buffering::OptimisticRow && area_.hasChanges());
}

int GridRows::count()
{
    if (complete_)
        return walked_;
    // Walks only while nothing has been walked yet, up to row 255: four blocks of 64. A table that
    // ends earlier gets its exact count at once.
    if (walked_ == 0 && canPeek()) {
        Peek peek(area_);
        extendTo(kFirstRows - 1);
        if (complete_)
            return walked_;
    }
    qint64 upper = area_.recordCount();
    // Buffered new rows carry negative numbers and are added to the stored ones.
    for (qint64 r : area_.changedRows())
        if (r < 0)
            ++upper;
    return int(std::clamp<qint64>(upper, walked_, std::numeric_limits<int>::max()));
}

void GridRows::keep(int k, std::vector<qint64> rows)
{
    blocks_[k] = std::move(rows);
    // Moving k to the front before evicting from the back keeps the block just stored, which
    // block() relies on for the pointer it returns.
    recent_.remove(k);
    recent_.push_front(k);
    while (recent_.size() > kCachedBlocks) {
        blocks_.erase(recent_.back());
        recent_.pop_back();
    }
}

bool GridRows::extendTo(int row)
{
    if (complete_ || row < walked_)
        return true;
    // one look at the index for the whole walk (no lock and header re-read per step)
    TableBatch batch(area_.table(), TableBatch::Kind::Read);
    bool on;
    if (walked_ == 0)
        on = area_.goTop() && !area_.eof();
    else
        on = area_.go(last_) && area_.skip(1) && !area_.eof();
    while (on) {
        const qint64 r = area_.recno();
        if (walked_ % blockRows_ == 0)
            marks_.push_back(r);
        pending_.push_back(r);
        last_ = r;
        ++walked_;
        if (walked_ % blockRows_ == 0) {
            keep(walked_ / blockRows_ - 1, std::move(pending_));
            pending_.clear();
            // Tested only at a block's end: extendTo(70) with blocks of 64 goes on to 128 rows.
            if (walked_ > row)
                return true;
        }
        on = area_.skip(1) && !area_.eof();
    }
    // the end (or a failed step: what was walked stands as the whole)
    complete_ = true;
    if (!pending_.empty()) {
        // The last, short block: 150 rows in blocks of 64 leave rows 128 to 149 as block 2. When
        // the rows divide evenly nothing is pending and no block is added.
        keep(walked_ / blockRows_, std::move(pending_));
        pending_.clear();
    }
    return true;
}

const std::vector<qint64>* GridRows::block(int k)
{
    auto it = blocks_.find(k);
    if (it != blocks_.end()) {
        recent_.remove(k);
        recent_.push_front(k);
        return &it->second;
    }
    if (k < 0 || std::size_t(k) >= marks_.size())
        return nullptr;
    // The last block may be short: with 150 rows walked, block 2 has 22.
    const int want = std::min(blockRows_, walked_ - k * blockRows_);
    std::vector<qint64> rows;
    rows.reserve(std::size_t(want));
    TableBatch batch(area_.table(), TableBatch::Kind::Read);
    bool on = area_.go(marks_[std::size_t(k)]);
    while (on && int(rows.size()) < want) {
        rows.push_back(area_.recno());
        on = area_.skip(1) && !area_.eof();
    }
    keep(k, std::move(rows));
    return &blocks_[k];
}

std::optional<qint64> GridRows::recnoAt(int row)
{
    if (row < 0)
        return std::nullopt;
    extendTo(row);
    if (row >= walked_)
        return std::nullopt;
    const std::vector<qint64>* b = block(row / blockRows_);
    const std::size_t i = std::size_t(row % blockRows_);
    if (!b || i >= b->size())
        return std::nullopt;
    return (*b)[i];
}

std::optional<int> GridRows::cachedRowOf(qint64 recno) const
{
    for (const auto& [k, rows] : blocks_) {
        auto it = std::find(rows.begin(), rows.end(), recno);
        if (it != rows.end())
            return k * blockRows_ + int(it - rows.begin());
    }
    return std::nullopt;
}

std::optional<int> GridRows::rowOf(qint64 recno)
{
    if (auto row = cachedRowOf(recno))
        return row;
    // the blocks walked but no longer cached, then on from the last walked row
    for (int k = 0; std::size_t(k) < marks_.size(); ++k) {
        // cachedRowOf has already searched the blocks cached at the start.
        if (blocks_.count(k))
            continue;
        const std::vector<qint64>* b = block(k);
        if (!b)
            break;
        auto it = std::find(b->begin(), b->end(), recno);
        if (it != b->end())
            return k * blockRows_ + int(it - b->begin());
    }
    while (!complete_) {
        const int from = walked_;
        // Adds one block at a time, so the search ends with the block that holds the record; a
        // record the area does not show costs the walk to the end.
        extendTo(walked_ + blockRows_ - 1);
        for (int row = from; row < walked_; ++row) {
            const std::vector<qint64>* b = block(row / blockRows_);
            if (b && std::size_t(row % blockRows_) < b->size() && (*b)[std::size_t(row % blockRows_)] == recno)
                return row;
        }
    }
    return std::nullopt;
}

GridRows::Peek::Peek(WorkArea& area) : area_(area), recno_(area.recno()), eof_(area.eof()) {}

GridRows::Peek::~Peek()
{
    if (!eof_) {
        if (area_.recno() != recno_ || area_.eof())
            area_.go(recno_);
    } else if (!area_.eof()) {
        // The end of file is not a record to go to, so it is reached by stepping past the last
        // row.
        area_.goBottom();
        area_.skip(1);
    }
}

}  // namespace dufo
