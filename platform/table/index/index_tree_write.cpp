// The B+trees of the index: entries inserted and removed (pages split and freed), trees bulk-loaded and freed.
#include "platform/table/index/index_node.h"

#include <algorithm>
#include <cstring>

namespace dufo {

using namespace indexfmt;

// ---------------------------------------------------------------- changes

bool IndexFile::Impl::compactNode(Node n)
{
    // The repacking reads from this copy because entries written at the page's end can land on
    // ones not yet moved. `scratch` is shared with the split in insertIntoNode, so nothing there
    // may point into it while this runs.
    scratch.assign(n.p, n.p + pageSize);
    const Node o{scratch.data()};
    const int cnt = o.count();
    std::size_t total = kPageHeader;
    for (int i = 0; i < cnt; ++i)
        total += static_cast<std::size_t>(o.entrySize(i) + kSlotSize);
    // The sizes are summed before the page is touched, so a page whose entries cannot fit is
    // reported with its bytes unchanged.
    if (total > static_cast<std::size_t>(pageSize))
        return fail(IndexError::Corrupt, QStringLiteral("page overfull"));
    // Entries are laid down from the page end towards the slots, in slot order. With a 4096-byte
    // page and entries of 20 and 30 bytes they start at 4076 and 4046, and 4046 becomes the data
    // start.
    int pos = pageSize;
    for (int i = 0; i < cnt; ++i) {
        const int sz = o.entrySize(i);
        pos -= sz;
        std::memcpy(n.p + pos, o.p + o.slot(i), static_cast<std::size_t>(sz));
        // Slots keep their order and number, so just the 16-bit offset at the front of each one
        // changes.
        wr16(n.p + kPageHeader + kSlotSize * i, static_cast<std::uint16_t>(pos));
    }
    n.setDataStart(pos);
    n.setGarbage(0);
    return true;
}

// Puts an entry into the page at `depth` of the path, where depth 0 is the root and the last step
// the leaf. If it does not fit, the page is split and the separator goes into the parent by the
// same method, one depth up, until a page has room or a new root is made. For an inner page the
// entry must end with its 4-byte child number.
bool IndexFile::Impl::insertIntoNode(TagState& t, Path& path, int depth, int index, const std::uint8_t* entry,
                                     int len)
{
    const IndexCursor::Step st = path[static_cast<std::size_t>(depth)];
    const int level = t.level - depth;
    Node n = writableNode(st.page, level, t.id);
    if (!n.p)
        return false;
    index = std::clamp(index, 0, n.count());
    const int need = len + kSlotSize;
    // Compacting is worth it just when the free bytes and the garbage together make enough room;
    // otherwise the page is split, which repacks it anyway.
    if (n.freeSpace() < need && n.freeSpace() + n.garbage() >= need && !compactNode(n))
        return false;
    if (n.freeSpace() >= need) {
        placeEntry(n, index, entry, len);
        return true;
    }

    // Split. The old page is copied; spans point into the copy and into `entry`.
    scratch.assign(n.p, n.p + pageSize);
    const Node o{scratch.data()};
    const int cnt = o.count();
    const int total = cnt + 1;
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(total));
    std::size_t bytes = 0;
    // Lists the entries in their final order with the new one at `index`, so the split point is
    // chosen as if it were already in place. Old entries from `index` on move up by one.
    for (int i = 0; i < total; ++i) {
        Span s = i < index ? Span{o.p + o.slot(i), o.entrySize(i)}
                 : i == index ? Span{entry, len}
                              : Span{o.p + o.slot(i - 1), o.entrySize(i - 1)};
        bytes += static_cast<std::size_t>(s.len + kSlotSize);
        spans.push_back(s);
    }
    int k;
    // Keys that arrive in ascending order would leave a trail of half-empty pages if each split
    // were even, so an append puts just the new entry on the right. On an inner level the right
    // page then has no entries, only its child0, which is a valid page here.
    if (index == cnt) {
        k = cnt;  // appending: the old page stays full
    } else {
        std::size_t acc = 0;
        k = 0;
        // Fills the left page up to half of the bytes. Five entries of 100 bytes with their slots
        // make 500, so two stay left (200) and the third, reaching 300, starts the right page. The
        // bound total - 1 keeps one entry for the right side.
        while (k < total - 1 && acc + static_cast<std::size_t>(spans[k].len + kSlotSize) <= bytes / 2) {
            acc += static_cast<std::size_t>(spans[k].len + kSlotSize);
            ++k;
        }
        // A first entry larger than half would give k = 0 and an empty left page.
        k = std::max(k, 1);
    }
    const bool leaf = level == 0;
    const std::uint32_t rightNo = allocPage();
    if (rightNo == 0)
        return false;
    // Separator: the first entry of the right page, pointing to it.
    const Span mid = spans[static_cast<std::size_t>(k)];
    // A leaf entry has no child number, so four bytes are added to it; an inner entry already ends
    // with one, which is left out here and replaced by the new page's number.
    const int sepKeyPart = leaf ? mid.len : mid.len - 4;
    std::vector<std::uint8_t> sep(static_cast<std::size_t>(sepKeyPart + 4));
    std::memcpy(sep.data(), mid.p, static_cast<std::size_t>(sepKeyPart));
    wr32(sep.data() + sepKeyPart, rightNo);

    // Has to come from the copy, as initNode resets the page itself. The left half stays under its
    // old page number, so the parent's link to it remains right.
    const std::uint32_t child0 = o.child0();
    initNode(n.p, pageSize, level, t.id);
    std::uint8_t* rp = newPage(rightNo);
    initNode(rp, pageSize, level, t.id);
    Node r{rp};
    bool ok = true;
    if (leaf) {
        for (int i = 0; i < k && ok; ++i)
            ok = appendEntry(n, spans[i].p, spans[i].len);
        for (int i = k; i < total && ok; ++i)
            ok = appendEntry(r, spans[i].p, spans[i].len);
    } else {
        n.setChild0(child0);
        for (int i = 0; i < k && ok; ++i)
            ok = appendEntry(n, spans[i].p, spans[i].len);
        // On an inner level the middle entry moves up instead of being copied: its child becomes
        // the right page's child0 and the loop goes on at k + 1. On a leaf the entry stays in the
        // right page as well, since the leaves hold all the entries.
        r.setChild0(rd32(mid.p + mid.len - 4));
        for (int i = k + 1; i < total && ok; ++i)
            ok = appendEntry(r, spans[i].p, spans[i].len);
    }
    if (!ok)
        return fail(IndexError::Corrupt, QStringLiteral("page %1: entries do not fit").arg(st.page));
    // Done once all entries of a page are in place.
    rebuildHeads(n);
    rebuildHeads(r);

    // The root itself was split, so the tree grows by one level: the new root has the old page as
    // child0 and a single separator leading to the right page.
    if (depth == 0) {
        if (level + 1 > kMaxLevels)
            return fail(IndexError::Corrupt, QStringLiteral("tree too deep"));
        const std::uint32_t rootNo = allocPage();
        if (rootNo == 0)
            return false;
        std::uint8_t* root = newPage(rootNo);
        initNode(root, pageSize, level + 1, t.id);
        Node rn{root};
        rn.setChild0(st.page);
        placeEntry(rn, 0, sep.data(), static_cast<int>(sep.size()));
        t.root = rootNo;
        t.level = level + 1;
        return true;
    }
    // The path index in an inner page counts children: 0 is child0 and i is the child of entry i -
    // 1. The right page must follow the child that was split, so its separator goes to slot i.
    // After a descent through child0 that is slot 0. `sep` is this call's own buffer, so the
    // parent may reuse `scratch`.
    return insertIntoNode(t, path, depth - 1, path[static_cast<std::size_t>(depth - 1)].index, sep.data(),
                          static_cast<int>(sep.size()));
}

// Frees an emptied page and takes its link out of the parent. If it was the parent's last child,
// the parent goes the same way, up to the root if need be. Pages are not merged: one that still
// has entries stays, however few they are.
bool IndexFile::Impl::removeChild(TagState& t, Path& path, int depth)
{
    if (!freePage(path[static_cast<std::size_t>(depth)].page))
        return false;
    // The last page of the tree is gone; root 0 stands for an empty tree, and the next insert
    // starts a new leaf.
    if (depth == 0) {
        t.root = 0;
        t.level = 0;
        return true;
    }
    const IndexCursor::Step ps = path[static_cast<std::size_t>(depth - 1)];
    Node pn = writableNode(ps.page, t.level - (depth - 1), t.id);
    if (!pn.p)
        return false;
    // child0 has no separator of its own, so the first entry's child takes its place and that
    // entry is dropped. With child0 = A and entries to B and C, removing A leaves child0 = B and
    // the entry to C; removing B instead deletes slot 0.
    if (ps.index == 0) {
        if (pn.count() == 0)
            return removeChild(t, path, depth - 1);
        pn.setChild0(pn.entryChild(0));
        removeSlot(pn, 0);
    } else if (ps.index - 1 < pn.count()) {
        removeSlot(pn, ps.index - 1);
    }
    return true;
}

// Adds one entry for the key and record. Entries are ordered by key and then by record number, so
// equal keys of a non-unique tag each have a definite place. Inserting a pair that is already
// there succeeds and leaves `count` and `generation` as they are.
InsertResult IndexFile::Impl::insert(TagState& t, QByteArrayView keyIn, std::uint32_t recno)
{
    if (!requireWritable())
        return InsertResult::Failed;
    // The cut comes before the uniqueness test, so two long keys that agree up to the maximum
    // length count as the same key. remove and bulkLoad cut in the same way, or stored entries
    // could not be found again.
    const QByteArrayView key = clampKey(keyIn, maxKey());
    if (t.def.unique) {
        std::uint32_t other = 0;
        if (keyExists(t, key, &other)) {
            if (other == recno)
                return InsertResult::Inserted;
            setError(IndexError::Duplicate,
                     QStringLiteral("tag %1: key already held by record %2").arg(t.def.name).arg(other));
            return InsertResult::Duplicate;
        }
        // A false result from keyExists can also mean that the search failed; the error state
        // tells the two apart.
        if (errKind != IndexError::None)
            return InsertResult::Failed;
    }
    // Entry layout: 2 bytes of key length, the key, 4 bytes of record number. A 5-byte key takes
    // 11 bytes.
    std::vector<std::uint8_t> entry(static_cast<std::size_t>(key.size()) + 6);
    wr16(entry.data(), static_cast<std::uint16_t>(key.size()));
    if (!key.isEmpty())
        std::memcpy(entry.data() + 2, key.data(), static_cast<std::size_t>(key.size()));
    wr32(entry.data() + 2 + key.size(), recno);
    const int len = static_cast<int>(entry.size());

    if (t.root == 0) {
        const std::uint32_t no = allocPage();
        if (no == 0)
            return InsertResult::Failed;
        std::uint8_t* p = newPage(no);
        initNode(p, pageSize, 0, t.id);
        placeEntry(Node{p}, 0, entry.data(), len);
        t.root = no;
        t.level = 0;
        t.count = 1;
        ++generation;
        return InsertResult::Inserted;
    }
    const Target tg = target(key, recno);
    Path path;
    if (!descend(t, tg, path))
        return InsertResult::Failed;
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return InsertResult::Failed;
    const int idx = path.back().index;
    // The descent ends where the entry belongs, so the same pair, if stored, sits exactly at this
    // slot.
    if (idx < leaf.count() && cmpEntry(leaf, idx, tg) == 0)
        return InsertResult::Inserted;
    if (!insertIntoNode(t, path, static_cast<int>(path.size() - 1), idx, entry.data(), len))
        return InsertResult::Failed;
    ++t.count;
    ++generation;
    return InsertResult::Inserted;
}

// Removes the entry with exactly this key and record; another record under the same key does not
// match and gives NotFound. Emptied pages are freed upwards, and then the tree is made lower where
// its root has become needless.
bool IndexFile::Impl::remove(TagState& t, QByteArrayView keyIn, std::uint32_t recno)
{
    if (!requireWritable())
        return false;
    const QByteArrayView key = clampKey(keyIn, maxKey());
    const Target tg = target(key, recno);
    Path path;
    if (!descend(t, tg, path))
        return false;
    Node leaf{nullptr};
    if (!path.empty()) {
        leaf = writableNode(path.back().page, 0, t.id);
        if (!leaf.p)
            return false;
    }
    const int idx = path.empty() ? 0 : path.back().index;
    // An empty path means there was no leaf to search. It is tested first, as the leaf is then
    // null and must not be read.
    if (path.empty() || idx >= leaf.count() || cmpEntry(leaf, idx, tg) != 0) {
        setError(IndexError::NotFound, QStringLiteral("tag %1: no entry for record %2").arg(t.def.name).arg(recno));
        return false;
    }
    removeSlot(leaf, idx);
    if (t.count > 0)
        --t.count;
    ++generation;
    if (leaf.count() == 0 && !removeChild(t, path, static_cast<int>(path.size() - 1)))
        return false;
    // A root with no entries has one child and decides nothing, so that child becomes the root.
    // This repeats for a chain of such pages and stops at a leaf. A tree emptied by removeChild
    // already has level 0 and skips the loop.
    while (t.level > 0) {
        const Node r = node(t.root, t.level, t.id);
        if (!r.p)
            return false;
        if (r.count() > 0)
            break;
        // Read before the page is freed.
        const std::uint32_t only = r.child0();
        if (!freePage(t.root))
            return false;
        t.root = only;
        --t.level;
    }
    return true;
}

// Frees all pages of the tag and leaves it as an empty tree. The page numbers are gathered first
// and freed afterwards, so a damaged link found on the way stops the work before any page is given
// up.
bool IndexFile::Impl::freeTree(TagState& t)
{
    if (t.root != 0) {
        std::vector<std::pair<std::uint32_t, int>> stack{{t.root, t.level}};
        std::vector<std::uint32_t> pages;
        std::vector<bool> seen(pageCount, false);
        while (!stack.empty()) {
            const auto [pg, lv] = stack.back();
            stack.pop_back();
            // The range test comes first because `seen` has just pageCount elements. The `seen`
            // test also ends the walk if links form a loop.
            if (pg < kFirstTreePage || pg >= pageCount || seen[pg])
                return fail(IndexError::Corrupt, QStringLiteral("tag %1: page %2 linked twice").arg(t.def.name).arg(pg));
            seen[pg] = true;
            pages.push_back(pg);
            // Leaves have no links, so they are listed without being read.
            if (lv > 0) {
                const Node n = node(pg, lv, t.id);
                if (!n.p)
                    return false;
                // An inner page with n entries has n + 1 children, hence the <=.
                for (int c = 0; c <= n.count(); ++c)
                    stack.push_back({n.child(c), lv - 1});
            }
        }
        for (const std::uint32_t pg : pages)
            if (!freePage(pg))
                return false;
    }
    t.root = 0;
    t.level = 0;
    t.count = 0;
    ++generation;
    return true;
}

// Replaces the tag's whole tree with the batch: entries are sorted, packed into leaves from left
// to right, and inner levels are built on top until one page is left. The batch is changed on the
// way: keys are cut, items reordered and repeated ones dropped. Its key bytes must stay in place
// to the end, as the levels refer to them by offset.
InsertResult IndexFile::Impl::bulkLoad(TagState& t, IndexKeyBatch& batch)
{
    if (!requireWritable())
        return InsertResult::Failed;
    auto& items = batch.items_;
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(batch.bytes_.data());
    const std::uint32_t mk = static_cast<std::uint32_t>(maxKey());
    for (auto& it : items)
        it.length = std::min(it.length, mk);
    // Heads decide most comparisons without touching the key bytes. Keys cut to the maximum
    // length keep their heads (the maximum is far above eight bytes).
    auto cmp = [bytes](const IndexKeyBatch::Item& a, const IndexKeyBatch::Item& b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        const int c = cmpBytes(bytes + a.offset, static_cast<int>(a.length), bytes + b.offset, static_cast<int>(b.length));
        return c != 0 ? c : (a.recno > b.recno) - (a.recno < b.recno);
    };
    auto less = [&cmp](const IndexKeyBatch::Item& a, const IndexKeyBatch::Item& b) { return cmp(a, b) < 0; };
    // Input that is already in order costs one pass instead of a sort.
    if (!std::is_sorted(items.begin(), items.end(), less))
        std::sort(items.begin(), items.end(), less);
    items.erase(std::unique(items.begin(), items.end(),
                            [&cmp](const IndexKeyBatch::Item& a, const IndexKeyBatch::Item& b) { return cmp(a, b) == 0; }),
                items.end());
    // After sorting, equal keys are neighbours, so comparing each item with the one before is
    // enough. Repeats of the same record are already gone, so a match here means two different
    // records. The check precedes freeTree, so a duplicate leaves the old tree as it was.
    if (t.def.unique) {
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto& a = items[i - 1];
            const auto& b = items[i];
            if (cmpBytes(bytes + a.offset, static_cast<int>(a.length), bytes + b.offset, static_cast<int>(b.length)) == 0) {
                setError(IndexError::Duplicate, QStringLiteral("tag %1: records %2 and %3 have the same key")
                                                    .arg(t.def.name)
                                                    .arg(a.recno)
                                                    .arg(b.recno));
                return InsertResult::Duplicate;
            }
        }
    }
    if (!freeTree(t))
        return InsertResult::Failed;

    // A finished page as its parent level needs it: its number and the lowest key and record below
    // it.
    struct LevelItem {
        std::uint32_t page;
        std::uint64_t keyOff;
        std::uint32_t keyLen;
        std::uint32_t recno;
    };
    std::vector<LevelItem> level;
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(pageSize));
    std::vector<std::uint8_t> entry(static_cast<std::size_t>(mk) + 10);
    Node n{buf.data()};
    LevelItem first{};
    bool empty = true;
    // The number of pages that make 64 MiB, for example 16384 pages of 4096 bytes. Going past it
    // makes emitPage write the dirty pages out, which bounds the memory a large load takes.
    const std::size_t dirtyCap = (64u << 20) / static_cast<std::size_t>(pageSize);
    // The list that receives finished pages: `level` for the leaves, then `up` for each inner
    // level. emitPage reads it through this pointer, so it must be switched before a level is
    // built.
    std::vector<LevelItem>* out = &level;
    // Copies the page built in `buf` to a newly allocated one and records it, with its first key,
    // for the level above.
    auto emitPage = [&]() -> bool {
        const std::uint32_t no = allocPage();
        if (no == 0)
            return false;
        rebuildHeads(n);
        std::memcpy(newPage(no), buf.data(), buf.size());
        first.page = no;
        out->push_back(first);
        empty = true;
        if (dirtyCount > dirtyCap && !writeDirtyPages(true))
            return false;
        return true;
    };
    // Builds a leaf entry (key length + 6 bytes) or an inner one (key length + 10, with the child
    // number at the end) in the shared `entry` buffer; the next call overwrites it.
    auto makeEntry = [&](std::uint64_t off, std::uint32_t klen, std::uint32_t recno, std::uint32_t child, bool leaf) {
        wr16(entry.data(), static_cast<std::uint16_t>(klen));
        if (klen)
            std::memcpy(entry.data() + 2, bytes + off, klen);
        wr32(entry.data() + 2 + klen, recno);
        if (!leaf)
            wr32(entry.data() + 6 + klen, child);
        return static_cast<int>(klen) + (leaf ? 6 : 10);
    };

    for (const auto& it : items) {
        const int len = makeEntry(it.offset, it.length, it.recno, 0, true);
        // Leaves are filled until the next entry does not fit, with no room kept for later
        // inserts.
        if (!empty && n.freeSpace() < len + kSlotSize) {
            if (!emitPage())
                return InsertResult::Failed;
        }
        if (empty) {
            initNode(buf.data(), pageSize, 0, t.id);
            first = LevelItem{0, it.offset, it.length, it.recno};
            empty = false;
        }
        placeEntry(n, n.count(), entry.data(), len);
    }
    if (!empty && !emitPage())
        return InsertResult::Failed;

    int lv = 0;
    // Each round builds the level above from the pages of the one below. If an inner page holds
    // two entries, five children A to E give one page with child0 A and entries B and C, and a
    // second with child0 D and entry E. The next round joins these under a root whose single entry
    // has D's key.
    while (level.size() > 1) {
        ++lv;
        std::vector<LevelItem> up;
        out = &up;
        for (const auto& it : level) {
            if (!empty) {
                const int len = makeEntry(it.keyOff, it.keyLen, it.recno, it.page, false);
                if (n.freeSpace() >= len + kSlotSize) {
                    placeEntry(n, n.count(), entry.data(), len);
                    continue;
                }
                if (!emitPage())
                    return InsertResult::Failed;
            }
            // The first child of a page becomes child0 without an entry; its key is kept in
            // `first` and serves as the separator one level up.
            initNode(buf.data(), pageSize, lv, t.id);
            n.setChild0(it.page);
            first = it;
            empty = false;
        }
        if (!empty && !emitPage())
            return InsertResult::Failed;
        level.swap(up);
        out = &level;
    }
    // The tag gets its root just now, when all levels are complete. An empty batch gives root 0,
    // level 0 and count 0.
    t.root = level.empty() ? 0 : level.front().page;
    t.level = lv;
    t.count = items.size();
    ++generation;
    return InsertResult::Inserted;
}

}  // namespace dufo
