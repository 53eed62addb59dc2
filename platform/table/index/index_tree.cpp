// The B+trees of the index: descent, steps, lookups and the cursors' positions.
#include "platform/table/index/index_node.h"

#include <algorithm>
#include <cstring>

namespace dufo {

using namespace indexfmt;

// ---------------------------------------------------------------- navigation

// An entry that bounds a walk; none (an open end) when not set.
struct IndexFile::Impl::Bound {
    // The target points at key bytes inside a page buffer and owns nothing, so a bound is usable
    // only while that buffer lives.
    Target t{nullptr, 0, 0};
    bool set = false;
};

namespace {

using Bound = IndexFile::Impl::Bound;

// The entry i of a page as a bound; none when i is outside the page.
Bound boundAt(const Node& n, int i)
{
    // An index outside the page is allowed and gives an open bound, which lets callers ask for the
    // neighbour of an edge without testing first.
    Bound b;
    if (i >= 0 && i < n.count()) {
        b.t = Target{n.key(i), n.keyLen(i), n.recno(i)};
        b.set = true;
    }
    return b;
}

// Whether the entries of a child page lie within [lo, hi): the separators of its parents.
bool withinBounds(const Node& child, const Bound& lo, const Bound& hi)
{
    // Only the first and last entries are compared; those between them follow from the ascending
    // order that validateNode checked. An internal page without separators has nothing to compare
    // and passes. The lower bound is inclusive and the upper one exclusive.
    const int count = child.count();
    if (count == 0)
        return true;
    if (lo.set && cmpEntry(child, 0, lo.t) < 0)
        return false;
    return !hi.set || cmpEntry(child, count - 1, hi.t) < 0;
}

}  // namespace

bool IndexFile::Impl::checkChild(const Node& parent, std::uint32_t parentNo, int c, const Node& child,
                                 Bound* lo, Bound* hi)
{
    // Narrows the bounds to the separators on both sides of child c; at an edge of the parent, the
    // bound inherited from above stays. With separators 10 and 20, child 1 must lie in [10, 20),
    // child 0 below 10 and child 2 from 20 on. lo and hi are changed only on success, ready for
    // the next level down.
    const Bound l = c > 0 ? boundAt(parent, c - 1) : *lo;
    const Bound h = c < parent.count() ? boundAt(parent, c) : *hi;
    if (!withinBounds(child, l, h))
        return fail(IndexError::Corrupt,
                    QStringLiteral("page %1: child %2 holds entries outside its bounds").arg(parentNo).arg(parent.child(c)));
    *lo = l;
    *hi = h;
    return true;
}

// Walks from the root to the leaf where the target belongs and records page and index per level.
// An empty tree is a success with an empty path. The leaf index can equal the entry count when the
// target is past the leaf's last entry, so callers that need a real entry must normalize.
bool IndexFile::Impl::descend(const TagState& t, const Target& tg, Path& path)
{
    path.clear();
    if (t.root == 0)
        return true;
    std::uint32_t pg = t.root;
    Bound lo, hi;
    Node parent{nullptr};
    // The level falls by one per turn and node() demands exactly that level, so even child
    // pointers that form a loop cannot keep the descent going.
    for (int level = t.level;; --level) {
        const Node n = node(pg, level, t.id);
        if (!n.p)
            return false;
        if (parent.p && !checkChild(parent, path.back().page, path.back().index, n, &lo, &hi))
            return false;
        if (level == 0) {
            path.push_back({pg, lowerIdx(n, tg)});
            return true;
        }
        // An entry equal to separator i belongs to child i + 1, so internal pages search with
        // upperIdx, while the leaf uses lowerIdx to stop on an equal entry.
        const int c = upperIdx(n, tg);
        path.push_back({pg, c});
        parent = n;
        pg = n.child(c);
    }
}

// Like descend, but along the first or last children without comparing keys to a target. The
// bounds checks still apply.
bool IndexFile::Impl::descendEdge(const TagState& t, bool leftmost, Path& path)
{
    path.clear();
    if (t.root == 0)
        return true;
    std::uint32_t pg = t.root;
    Bound lo, hi;
    Node parent{nullptr};
    for (int level = t.level;; --level) {
        const Node n = node(pg, level, t.id);
        if (!n.p)
            return false;
        if (parent.p && !checkChild(parent, path.back().page, path.back().index, n, &lo, &hi))
            return false;
        if (level == 0) {
            path.push_back({pg, leftmost ? 0 : n.count() - 1});
            return true;
        }
        // A page with n separators has n + 1 children, so the last child has number count(),
        // whereas the last entry of a leaf is count() - 1.
        const int c = leftmost ? 0 : n.count();
        path.push_back({pg, c});
        parent = n;
        pg = n.child(c);
    }
}

// Descends from the internal step at the end of path to a leaf, along first or last children.
// Each child is checked against the separators of its parent; the step that led here checks
// the new leaf against the entry it came from.
bool IndexFile::Impl::descendBelow(const TagState& t, Path& path, bool leftmost)
{
    for (;;) {
        // The depth of the path gives the level. In a tree whose root has level 2, a path of one
        // step ends at the root and one of three steps ends at a leaf, level 0, where the loop
        // stops.
        const int level = t.level - static_cast<int>(path.size() - 1);
        if (level <= 0)
            return true;
        const Node n = node(path.back().page, level, t.id);
        if (!n.p)
            return false;
        const std::uint32_t ch = n.child(path.back().index);
        const Node cn = node(ch, level - 1, t.id);
        if (!cn.p)
            return false;
        Bound lo, hi;
        if (!checkChild(n, path.back().page, path.back().index, cn, &lo, &hi))
            return false;
        // In a leaf the index names an entry, in an internal page a child, so the last position
        // differs by one.
        const int idx = leftmost ? 0 : (level - 1 == 0 ? cn.count() - 1 : cn.count());
        path.push_back({ch, idx});
    }
}

bool IndexFile::Impl::checkStep(const TagState& t, const Path& path, const Target& from, bool forward)
{
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return false;
    // The new entry must be strictly beyond the one just left; equality fails too. Besides
    // exposing leaves in the wrong order, this keeps a walk from returning to entries it has
    // already passed.
    const int c = cmpEntry(leaf, path.back().index, from);
    if (forward ? c > 0 : c < 0)
        return true;
    return fail(IndexError::Corrupt, QStringLiteral("tag %1: page %2 out of key order").arg(t.def.name).arg(path.back().page));
}

// Moves a path to the next entry in ascending order. Leaves are not linked, so at the end of one
// the path climbs to the nearest ancestor with another child and goes down its first children.
// False means either the end of the tree, with the path emptied, or a failure; errKind tells
// which.
bool IndexFile::Impl::stepForward(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    ++path.back().index;
    for (;;) {
        const Node leaf = node(path.back().page, 0, t.id);
        if (!leaf.p)
            return false;
        if (path.back().index < leaf.count())
            return true;
        // the last entry of the leaf left behind: the next leaf starts after it
        const Bound from = boundAt(leaf, leaf.count() - 1);
        path.pop_back();
        for (;;) {
            if (path.empty())
                return false;
            IndexCursor::Step& s = path.back();
            const Node n = node(s.page, t.level - static_cast<int>(path.size() - 1), t.id);
            if (!n.p)
                return false;
            // s.index is a child number from 0 to count(), so a next child exists while it is
            // below count(). With two separators, a step at child 1 moves to child 2; at child 2
            // the climb goes on.
            if (s.index < n.count()) {
                ++s.index;
                break;
            }
            path.pop_back();
        }
        if (!descendBelow(t, path, true))
            return false;
        if (from.set && !checkStep(t, path, from.t, true))
            return false;
    }
}

// The mirror of stepForward: it climbs until some ancestor has a child to the left, then follows
// last children. Starting from an index equal to the entry count is fine, as it simply lands on
// the last entry.
bool IndexFile::Impl::stepBackward(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    --path.back().index;
    for (;;) {
        if (path.back().index >= 0)
            return true;
        const Node leaf = node(path.back().page, 0, t.id);
        if (!leaf.p)
            return false;
        // Taken before the path is popped, since the first entry of this leaf is what the previous
        // leaf must stay below.
        const Bound from = boundAt(leaf, 0);
        path.pop_back();
        for (;;) {
            if (path.empty())
                return false;
            IndexCursor::Step& s = path.back();
            if (s.index > 0) {
                --s.index;
                break;
            }
            path.pop_back();
        }
        if (!descendBelow(t, path, false))
            return false;
        if (from.set && !checkStep(t, path, from.t, false))
            return false;
    }
}

// Turns a leaf index at the end of its page into the first entry of the next leaf. This happens
// when a target lies after a leaf's last entry but before the next separator.
bool IndexFile::Impl::normalize(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return false;
    if (path.back().index < leaf.count())
        return true;
    // Stepping back to the last entry lets stepForward do the crossing together with its order
    // check. In a leaf of three entries, index 3 becomes 2, and the step raises it to 3 and moves
    // on.
    path.back().index = leaf.count() - 1;
    return stepForward(t, path);
}

bool IndexFile::Impl::normalizeBack(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    if (path.back().index >= 0)
        return true;
    path.back().index = 0;
    return stepBackward(t, path);
}

// Finds the first entry at or after the target. False covers both no such entry and a failure, so
// callers that must tell them apart look at errKind.
bool IndexFile::Impl::lowerBound(const TagState& t, const Target& tg, Path& path)
{
    if (!descend(t, tg, path))
        return false;
    return normalize(t, path);
}

bool IndexFile::Impl::entryAt(const TagState& t, const Path& path, QByteArray& key, std::uint32_t& recno)
{
    // Copies the entry out of the page. The cursor thus keeps its key and record number when the
    // page changes or leaves the cache, which is what curStep needs to find its place again.
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return false;
    const int i = path.back().index;
    if (i < 0 || i >= leaf.count())
        return fail(IndexError::Corrupt, QStringLiteral("page %1: position out of range").arg(path.back().page));
    const int len = leaf.keyLen(i);
    key.resize(len);  // reuses the buffer when not shared
    if (len > 0)
        std::memcpy(key.data(), leaf.key(i), static_cast<std::size_t>(len));
    recno = leaf.recno(i);
    return true;
}

// ---------------------------------------------------------------- lookups

bool IndexFile::Impl::keyExists(TagState& t, QByteArrayView key, std::uint32_t* recno)
{
    // Searching with record number 0 lands on the first entry that holds the key, so recno
    // receives the lowest record number among duplicates. It is written only on a hit.
    Path path;
    if (!lowerBound(t, target(key, 0), path))
        return false;
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return false;
    const int i = path.back().index;
    if (cmpBytes(leaf.key(i), leaf.keyLen(i), reinterpret_cast<const std::uint8_t*>(key.data()),
                 static_cast<int>(key.size())) != 0)
        return false;
    if (recno)
        *recno = leaf.recno(i);
    return true;
}

bool IndexFile::Impl::contains(TagState& t, QByteArrayView key, std::uint32_t recno)
{
    // Looks for key and record number together; landing on any other entry means that this exact
    // pair is absent.
    const Target tg = target(key, recno);
    Path path;
    if (!lowerBound(t, tg, path))
        return false;
    const Node leaf = node(path.back().page, 0, t.id);
    return leaf.p && cmpEntry(leaf, path.back().index, tg) == 0;
}

// ---------------------------------------------------------------- cursors

TagState* IndexFile::Impl::curTag(IndexCursor& c)
{
    // Common start of the cursor operations. The tag is looked up again by id because it may have
    // been dropped since the last call; on failure the cursor is left at Eof.
    beginOp();
    if (!requireUsable()) {
        c.pos_ = IndexCursor::Pos::Eof;
        return nullptr;
    }
    TagState* t = tagById(c.id_);
    if (!t) {
        setError(IndexError::BadTag, QStringLiteral("%1: the tag was dropped").arg(path));
        c.pos_ = IndexCursor::Pos::Eof;
    }
    return t;
}

bool IndexFile::Impl::curPlace(IndexCursor& c, const TagState& t, Path& p)
{
    // The last step of each successful move. The entry is copied before the path is taken over,
    // and the generation is stored with the path because the path is valid for that state of the
    // tree only.
    if (!entryAt(t, p, c.key_, c.recno_)) {
        c.pos_ = IndexCursor::Pos::Eof;
        return false;
    }
    c.path_.swap(p);
    c.pos_ = IndexCursor::Pos::On;
    c.generation_ = generation;
    return true;
}

bool IndexFile::Impl::curEdge(IndexCursor& c, bool cursorFirst)
{
    TagState* t = curTag(c);
    if (!t)
        return false;
    // The first entry of a descending cursor is the rightmost of the tree: first with desc_ set
    // gives true != true, which is false, so the descent goes to the right edge.
    const bool leftmost = cursorFirst != c.desc_;
    Path p;
    // An empty tag gives an empty path, so the cursor ends at Eof with no error set.
    bool ok = descendEdge(*t, leftmost, p) && !p.empty();
    if (ok)
        ok = leftmost ? normalize(*t, p) : normalizeBack(*t, p);
    if (!ok) {
        c.pos_ = IndexCursor::Pos::Eof;
        return false;
    }
    return curPlace(c, *t, p);
}

bool IndexFile::Impl::curSeek(IndexCursor& c, const Target& asc, const Target& desc)
{
    TagState* t = curTag(c);
    if (!t)
        return false;
    // The new position is built in a local path, so the cursor's own path is replaced only once
    // the entry has been read.
    Path p;
    bool ok;
    if (!c.desc_) {
        ok = lowerBound(*t, asc, p);
    } else {
        // the last entry (ascending) before `desc`
        if (lowerBound(*t, desc, p))
            ok = stepBackward(*t, p);
        else
            ok = errKind == IndexError::None && descendEdge(*t, false, p) && !p.empty() && normalizeBack(*t, p);
    }
    if (!ok || errKind != IndexError::None) {
        c.pos_ = IndexCursor::Pos::Eof;
        return false;
    }
    return curPlace(c, *t, p);
}

bool IndexFile::Impl::curStep(IndexCursor& c, bool forward)
{
    using Pos = IndexCursor::Pos;
    // Bof and Eof are places beside the entries: moving inward from them lands on the first or
    // last entry, moving outward stays put and returns false.
    if (c.pos_ == Pos::Bof)
        return forward ? curEdge(c, true) : false;
    if (c.pos_ == Pos::Eof)
        return forward ? false : curEdge(c, false);
    TagState* t = curTag(c);
    if (!t)
        return false;
    // Translates the cursor's direction into the tree's: next on a descending cursor walks
    // backward.
    const bool ascForward = forward != c.desc_;
    Path p;
    bool moved;
    if (c.generation_ != generation) {
        // The tree changed: find the place again by the entry the cursor was on.
        const Target tg = target(c.key_, c.recno_);
        // Finds the remembered entry or, if it was removed, the one that follows it.
        const bool found = lowerBound(*t, tg, p);
        if (errKind != IndexError::None) {
            c.pos_ = Pos::Eof;
            return false;
        }
        if (ascForward) {
            moved = found;
            if (found) {
                const Node leaf = node(p.back().page, 0, t->id);
                // Step on only if the old entry is still there. With 10, 20 and 30 and the cursor
                // on 20, removing 20 makes lowerBound land on 30, which is already the next entry;
                // another step would skip it.
                if (leaf.p && cmpEntry(leaf, p.back().index, tg) == 0)
                    moved = stepForward(*t, p);
            }
        } else {
            // Going backward needs no such test, as the entry before the landing place is right in
            // both cases. If nothing lies at or after the old entry, the last entry of the tree is
            // the previous one.
            moved = found ? stepBackward(*t, p) : (descendEdge(*t, false, p) && !p.empty() && normalizeBack(*t, p));
        }
    } else {
        // The path is taken from the cursor without copying. If the step fails, the cursor goes to
        // Eof or Bof, where the path is not used.
        p.swap(c.path_);
        moved = ascForward ? stepForward(*t, p) : stepBackward(*t, p);
    }
    // Checked before moved, because a read failure also yields false and must not pass for the
    // ordinary end of the tag.
    if (errKind != IndexError::None) {
        c.pos_ = Pos::Eof;
        return false;
    }
    if (!moved) {
        // Chosen by the cursor's own direction, not the tree's, so that the opposite call turns
        // back to the entry at that end.
        c.pos_ = forward ? Pos::Eof : Pos::Bof;
        return false;
    }
    return curPlace(c, *t, p);
}

}  // namespace dufo
