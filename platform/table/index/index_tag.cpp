// IndexTag and IndexCursor: the handles of one tag and positions in it.
#include "platform/table/index/index_node.h"

#include <algorithm>
#include <cstring>

namespace dufo {

using namespace indexfmt;

// ---------------------------------------------------------------- IndexTag

namespace {
// Resolves a handle to its tag state by id on each call, so a handle kept after the tag was
// dropped yields null and a BadTag error instead of a stale pointer. beginOp comes before the
// checks, so that an error they set belongs to this operation.
TagState* lookup(const std::shared_ptr<IndexFile::Impl>& f, std::uint32_t id, bool op)
{
    if (!f)
        return nullptr;
    if (op)
        f->beginOp();
    if (!f->requireUsable())
        return nullptr;
    TagState* t = f->tagById(id);
    if (!t)
        f->setError(IndexError::BadTag, QStringLiteral("%1: the tag was dropped").arg(f->path));
    return t;
}
}  // namespace

// Queries like this one, def() and count() neither begin an operation nor set an error, so they
// leave the last error readable.
bool IndexTag::isValid() const { return f_ && f_->fd >= 0 && f_->tagById(id_) != nullptr; }

TagDef IndexTag::def() const
{
    // For a missing file or dropped tag this gives a default TagDef. name(), isUnique() and
    // isDescending() then report its defaults, so use isValid() to tell the cases apart.
    const TagState* t = f_ ? f_->tagById(id_) : nullptr;
    return t ? t->def : TagDef{};
}

QString IndexTag::name() const { return def().name; }
bool IndexTag::isUnique() const { return def().unique; }
bool IndexTag::isDescending() const { return def().descending; }

// Reads the stored counter without walking the tree. Zero can mean an empty tag as well as a
// dropped one.
std::uint64_t IndexTag::count() const
{
    const TagState* t = f_ ? f_->tagById(id_) : nullptr;
    return t ? t->count : 0;
}

InsertResult IndexTag::insert(QByteArrayView key, std::uint32_t recno)
{
    TagState* t = lookup(f_, id_, true);
    return t ? f_->insert(*t, key, recno) : InsertResult::Failed;
}

bool IndexTag::remove(QByteArrayView key, std::uint32_t recno)
{
    TagState* t = lookup(f_, id_, true);
    return t && f_->remove(*t, key, recno);
}

// Moves a record from one key to another. Everything that can refuse the change is checked before
// the old entry is removed, so a missing entry or a duplicate key leaves the tree as it was.
InsertResult IndexTag::replace(QByteArrayView oldKey, QByteArrayView newKey, std::uint32_t recno)
{
    TagState* t = lookup(f_, id_, true);
    if (!t)
        return InsertResult::Failed;
    const int mk = f_->maxKey();
    // Keys are compared in their clamped form, the one used for lookups, so two inputs that clamp
    // to the same bytes count as no change.
    const QByteArrayView o = clampKey(oldKey, mk);
    const QByteArrayView n = clampKey(newKey, mk);
    if (!f_->contains(*t, o, recno)) {
        // contains() is false both for an absent entry and for a failed read. NotFound is set only
        // in the first case, so a read error is not overwritten.
        if (f_->errKind == IndexError::None)
            f_->setError(IndexError::NotFound,
                         QStringLiteral("tag %1: no entry for record %2").arg(t->def.name).arg(recno));
        return InsertResult::Failed;
    }
    if (o == n)
        return InsertResult::Inserted;
    if (t->def.unique) {
        std::uint32_t other = 0;
        // An entry of the same record under the new key is no conflict.
        if (f_->keyExists(*t, n, &other) && other != recno) {
            f_->setError(IndexError::Duplicate,
                         QStringLiteral("tag %1: key already held by record %2").arg(t->def.name).arg(other));
            return InsertResult::Duplicate;
        }
        // keyExists() also returns false when a page could not be read; without this test the old
        // entry would be removed although uniqueness was never established.
        if (f_->errKind != IndexError::None)
            return InsertResult::Failed;
    }
    if (!f_->remove(*t, o, recno))
        return InsertResult::Failed;
    return f_->insert(*t, n, recno);
}

bool IndexFile::Impl::collect(const TagState& t, QByteArrayView lowIn, QByteArrayView highIn,
                              std::vector<std::uint32_t>& out, std::size_t limit, bool* more)
{
    // Appends the record numbers of keys from low to high, both included, in ascending order
    // whatever the tag's direction. out is not cleared. Record number 0 in the target places the
    // start before all entries with key low, and the end test compares keys alone, so duplicates
    // of high are all taken.
    const QByteArrayView low = clampKey(lowIn, maxKey());
    const QByteArrayView high = clampKey(highIn, maxKey());
    const auto* hb = reinterpret_cast<const std::uint8_t*>(high.data());
    const int hl = static_cast<int>(high.size());
    Path p;
    if (!lowerBound(t, target(low, 0), p))
        return errKind == IndexError::None;  // nothing at or after low
    std::size_t n = 0;
    for (;;) {
        const Node leaf = node(p.back().page, 0, t.id);
        if (!leaf.p)
            return false;
        const int count = leaf.count();
        for (int i = p.back().index; i < count; ++i) {
            if (cmpBytes(leaf.key(i), leaf.keyLen(i), hb, hl) > 0)
                return true;
            // Tested after the upper bound, so more is set only if a further entry really lies in
            // the range. With limit 2, three matches give two numbers and more; exactly two
            // matches leave more untouched.
            if (n == limit) {
                if (more)
                    *more = true;
                return true;
            }
            out.push_back(leaf.recno(i));
            ++n;
        }
        // stepForward advances by one before it looks, so it must start from the last entry to
        // cross into the next leaf.
        p.back().index = count - 1;
        if (!stepForward(t, p))
            return errKind == IndexError::None;
    }
}

bool IndexTag::collect(QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                       std::size_t limit, bool* more) const
{
    if (more)
        *more = false;
    TagState* t = lookup(f_, id_, true);
    return t && f_->collect(*t, low, high, out, limit, more);
}

bool IndexTag::contains(QByteArrayView key, std::uint32_t recno) const
{
    TagState* t = lookup(f_, id_, true);
    return t && f_->contains(*t, clampKey(key, f_->maxKey()), recno);
}

InsertResult IndexTag::bulkLoad(IndexKeyBatch& batch)
{
    TagState* t = lookup(f_, id_, true);
    return t ? f_->bulkLoad(*t, batch) : InsertResult::Failed;
}

InsertResult IndexTag::bulkLoad(const std::vector<std::pair<QByteArray, std::uint32_t>>& entries)
{
    // The key bytes are summed first so that the batch can reserve its space once, before the
    // entries are copied in.
    IndexKeyBatch batch;
    std::size_t bytes = 0;
    for (const auto& e : entries)
        bytes += static_cast<std::size_t>(e.first.size());
    batch.reserve(entries.size(), bytes);
    for (const auto& e : entries)
        batch.add(e.first, e.second);
    return bulkLoad(batch);
}

// The direction is fixed when the cursor is made. It swaps what first, last, next and prev mean,
// but not the order of the tree.
IndexCursor IndexTag::cursor() const { return IndexCursor(f_, id_, isDescending()); }
IndexCursor IndexTag::cursor(bool descending) const { return IndexCursor(f_, id_, descending); }

// ---------------------------------------------------------------- IndexCursor

bool IndexCursor::isValid() const { return f_ && f_->fd >= 0 && f_->tagById(id_) != nullptr; }

bool IndexCursor::first() { return f_ && f_->curEdge(*this, true); }
bool IndexCursor::last() { return f_ && f_->curEdge(*this, false); }

// Passes one target for each direction, and curSeek picks by the cursor's. With keys A, C and E,
// seeking B lands on C when ascending and on A when descending. For an equal key, an ascending
// cursor takes the lowest record number and a descending one the highest.
bool IndexCursor::seek(QByteArrayView key)
{
    if (!f_)
        return false;
    const QByteArrayView k = clampKey(key, f_->maxKey());
    return f_->curSeek(*this, target(k, 0), target(k, kAfterKey));
}

bool IndexCursor::seekExact(QByteArrayView key)
{
    if (!f_)
        return false;
    const QByteArrayView k = clampKey(key, f_->maxKey());
    // The seek may stop on a neighbouring key, so the key found is compared. On a mismatch the
    // cursor goes to Eof instead of resting on the neighbour.
    if (f_->curSeek(*this, target(k, 0), target(k, kAfterKey)) && QByteArrayView(key_) == k)
        return true;
    pos_ = Pos::Eof;
    return false;
}

bool IndexCursor::seekEntry(QByteArrayView key, std::uint32_t recno)
{
    if (!f_)
        return false;
    const QByteArrayView k = clampKey(key, f_->maxKey());
    // The descending target is one past the wanted entry, because that search takes the last entry
    // before its target. The sum is done in 64 bits: record 4294967295 gives 4294967296 instead of
    // wrapping to 0.
    return f_->curSeek(*this, target(k, recno), target(k, std::uint64_t(recno) + 1));
}

bool IndexCursor::next() { return f_ && f_->curStep(*this, true); }
bool IndexCursor::prev() { return f_ && f_->curStep(*this, false); }

}  // namespace dufo
