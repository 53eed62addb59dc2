#include "platform/table/index/index_impl.h"

#include <algorithm>
#include <cstring>

namespace dufo {

using namespace indexfmt;

namespace {

inline int cmpBytes(const std::uint8_t* a, int al, const std::uint8_t* b, int bl)
{
    const int n = std::min(al, bl);
    if (n > 0) {
        const int c = std::memcmp(a, b, static_cast<std::size_t>(n));
        if (c != 0)
            return c;
    }
    return (al > bl) - (al < bl);
}

inline int cmpEntry(const Node& n, int i, const Target& t)
{
    const std::uint8_t* e = n.p + n.slot(i);
    const int kl = rd16(e);
    const int c = cmpBytes(e + 2, kl, t.key, t.len);
    if (c != 0)
        return c;
    const std::uint64_t r = rd32(e + 2 + kl);
    return (r > t.recno) - (r < t.recno);
}

inline int commonPrefix(const std::uint8_t* a, int al, const std::uint8_t* b, int bl)
{
    const int n = std::min(al, bl);
    int i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// Binary search over the slot heads; entries are read only when heads tie.
// Upper: first entry > t (the child of an internal page that holds t); else first entry >= t.
template <bool Upper>
int searchIdx(const Node& n, const Target& t)
{
    const int count = n.count();
    if (count == 0)
        return 0;
    const int prefix = n.prefixLen();
    if (prefix > n.keyLen(0)) {
        // inconsistent page: plain search
        int lo = 0, hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const int c = cmpEntry(n, mid, t);
            if (Upper ? c <= 0 : c < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
    if (prefix > 0) {
        const int m = std::min(prefix, t.len);
        const int c = m > 0 ? std::memcmp(t.key, n.key(0), static_cast<std::size_t>(m)) : 0;
        if (c < 0 || (c == 0 && t.len < prefix))
            return 0;
        if (c > 0)
            return count;
    }
    const std::uint32_t th = keyHead(t.key, t.len, prefix);
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const std::uint32_t h = n.head(mid);
        bool right;
        if (h != th) {
            right = h < th;
        } else {
            const int c = cmpEntry(n, mid, t);
            right = Upper ? c <= 0 : c < 0;
        }
        if (right)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

inline int lowerIdx(const Node& n, const Target& t) { return searchIdx<false>(n, t); }
inline int upperIdx(const Node& n, const Target& t) { return searchIdx<true>(n, t); }

// Sets the page's prefix to what its first and last keys share and recomputes every head.
void rebuildHeads(Node n)
{
    const int count = n.count();
    int prefix = 0;
    if (count > 0)
        prefix = std::min(commonPrefix(n.key(0), n.keyLen(0), n.key(count - 1), n.keyLen(count - 1)), 0xffff);
    n.setPrefixLen(prefix);
    for (int i = 0; i < count; ++i)
        n.setHead(i, keyHead(n.key(i), n.keyLen(i), prefix));
}

void placeEntry(Node n, int idx, const std::uint8_t* entry, int len)
{
    const int count = n.count();
    DUFO_ASSERT(idx >= 0 && idx <= count && len >= 6 && n.freeSpace() >= len + kSlotSize,
                "an entry goes into a page only where it fits");
    const int kl = rd16(entry);
    const std::uint8_t* key = entry + 2;
    int prefix = n.prefixLen();
    if (count == 0) {
        prefix = 0;
        n.setPrefixLen(0);
    } else if (prefix > 0) {
        const int l = commonPrefix(key, kl, n.key(0), std::min(prefix, n.keyLen(0)));
        if (l < prefix) {
            prefix = l;
            n.setPrefixLen(prefix);
            for (int i = 0; i < count; ++i)
                n.setHead(i, keyHead(n.key(i), n.keyLen(i), prefix));
        }
    }
    const int ds = n.dataStart() - len;
    std::memcpy(n.p + ds, entry, static_cast<std::size_t>(len));
    std::uint8_t* slotArr = n.p + kPageHeader;
    std::memmove(slotArr + kSlotSize * (idx + 1), slotArr + kSlotSize * idx,
                 static_cast<std::size_t>(kSlotSize * (count - idx)));
    wr16(slotArr + kSlotSize * idx, static_cast<std::uint16_t>(ds));
    n.setCount(count + 1);
    n.setDataStart(ds);
    n.setHead(idx, keyHead(key, kl, prefix));
}

void removeSlot(Node n, int idx)
{
    const int count = n.count();
    DUFO_ASSERT(idx >= 0 && idx < count, "a removed entry is one of the page's");
    const int s = n.slot(idx);
    const int size = n.entrySize(idx);
    if (s == n.dataStart())
        n.setDataStart(s + size);
    else
        n.setGarbage(std::min(n.garbage() + size, 0xffff));
    std::uint8_t* slotArr = n.p + kPageHeader;
    std::memmove(slotArr + kSlotSize * idx, slotArr + kSlotSize * (idx + 1),
                 static_cast<std::size_t>(kSlotSize * (count - idx - 1)));
    n.setCount(count - 1);
}

// Appends an entry after the last one; false when it does not fit.
bool appendEntry(Node n, const std::uint8_t* entry, int len)
{
    if (n.freeSpace() < len + kSlotSize)
        return false;
    placeEntry(n, n.count(), entry, len);
    return true;
}

struct Span {
    const std::uint8_t* p;
    int len;
};

QByteArrayView clampKey(QByteArrayView key, int maxKey)
{
    return key.size() > maxKey ? key.first(maxKey) : key;
}

Target target(QByteArrayView key, std::uint64_t recno)
{
    return Target{reinterpret_cast<const std::uint8_t*>(key.data()), static_cast<int>(key.size()), recno};
}

}  // namespace

// ---------------------------------------------------------------- navigation

bool IndexFile::Impl::descend(const TagState& t, const Target& tg, Path& path)
{
    path.clear();
    if (t.root == 0)
        return true;
    std::uint32_t pg = t.root;
    for (int level = t.level;; --level) {
        const Node n = node(pg, level, t.id);
        if (!n.p)
            return false;
        if (level == 0) {
            path.push_back({pg, lowerIdx(n, tg)});
            return true;
        }
        const int c = upperIdx(n, tg);
        path.push_back({pg, c});
        pg = n.child(c);
    }
}

bool IndexFile::Impl::descendEdge(const TagState& t, bool leftmost, Path& path)
{
    path.clear();
    if (t.root == 0)
        return true;
    std::uint32_t pg = t.root;
    for (int level = t.level;; --level) {
        const Node n = node(pg, level, t.id);
        if (!n.p)
            return false;
        if (level == 0) {
            path.push_back({pg, leftmost ? 0 : n.count() - 1});
            return true;
        }
        const int c = leftmost ? 0 : n.count();
        path.push_back({pg, c});
        pg = n.child(c);
    }
}

namespace {
// Descends from the internal step at the end of path to a leaf, along first or last children.
bool descendBelow(IndexFile::Impl& d, const TagState& t, IndexFile::Impl::Path& path, bool leftmost)
{
    for (;;) {
        const int level = t.level - static_cast<int>(path.size() - 1);
        if (level <= 0)
            return true;
        const Node n = d.node(path.back().page, level, t.id);
        if (!n.p)
            return false;
        const std::uint32_t ch = n.child(path.back().index);
        const Node cn = d.node(ch, level - 1, t.id);
        if (!cn.p)
            return false;
        const int idx = leftmost ? 0 : (level - 1 == 0 ? cn.count() - 1 : cn.count());
        path.push_back({ch, idx});
    }
}
}  // namespace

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
        path.pop_back();
        for (;;) {
            if (path.empty())
                return false;
            IndexCursor::Step& s = path.back();
            const Node n = node(s.page, t.level - static_cast<int>(path.size() - 1), t.id);
            if (!n.p)
                return false;
            if (s.index < n.count()) {
                ++s.index;
                break;
            }
            path.pop_back();
        }
        if (!descendBelow(*this, t, path, true))
            return false;
    }
}

bool IndexFile::Impl::stepBackward(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    --path.back().index;
    for (;;) {
        if (path.back().index >= 0)
            return true;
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
        if (!descendBelow(*this, t, path, false))
            return false;
    }
}

bool IndexFile::Impl::normalize(const TagState& t, Path& path)
{
    if (path.empty())
        return false;
    const Node leaf = node(path.back().page, 0, t.id);
    if (!leaf.p)
        return false;
    if (path.back().index < leaf.count())
        return true;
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

bool IndexFile::Impl::lowerBound(const TagState& t, const Target& tg, Path& path)
{
    if (!descend(t, tg, path))
        return false;
    return normalize(t, path);
}

bool IndexFile::Impl::entryAt(const TagState& t, const Path& path, QByteArray& key, std::uint32_t& recno)
{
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

// ---------------------------------------------------------------- changes

bool IndexFile::Impl::compactNode(Node n)
{
    scratch.assign(n.p, n.p + pageSize);
    const Node o{scratch.data()};
    const int cnt = o.count();
    std::size_t total = kPageHeader;
    for (int i = 0; i < cnt; ++i)
        total += static_cast<std::size_t>(o.entrySize(i) + kSlotSize);
    if (total > static_cast<std::size_t>(pageSize))
        return fail(IndexError::Corrupt, QStringLiteral("page overfull"));
    int pos = pageSize;
    for (int i = 0; i < cnt; ++i) {
        const int sz = o.entrySize(i);
        pos -= sz;
        std::memcpy(n.p + pos, o.p + o.slot(i), static_cast<std::size_t>(sz));
        wr16(n.p + kPageHeader + kSlotSize * i, static_cast<std::uint16_t>(pos));
    }
    n.setDataStart(pos);
    n.setGarbage(0);
    return true;
}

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
    for (int i = 0; i < total; ++i) {
        Span s = i < index ? Span{o.p + o.slot(i), o.entrySize(i)}
                 : i == index ? Span{entry, len}
                              : Span{o.p + o.slot(i - 1), o.entrySize(i - 1)};
        bytes += static_cast<std::size_t>(s.len + kSlotSize);
        spans.push_back(s);
    }
    int k;
    if (index == cnt) {
        k = cnt;  // appending: the old page stays full
    } else {
        std::size_t acc = 0;
        k = 0;
        while (k < total - 1 && acc + static_cast<std::size_t>(spans[k].len + kSlotSize) <= bytes / 2) {
            acc += static_cast<std::size_t>(spans[k].len + kSlotSize);
            ++k;
        }
        k = std::max(k, 1);
    }
    const bool leaf = level == 0;
    const std::uint32_t rightNo = allocPage();
    if (rightNo == 0)
        return false;
    // Separator: the first entry of the right page, pointing to it.
    const Span mid = spans[static_cast<std::size_t>(k)];
    const int sepKeyPart = leaf ? mid.len : mid.len - 4;
    std::vector<std::uint8_t> sep(static_cast<std::size_t>(sepKeyPart + 4));
    std::memcpy(sep.data(), mid.p, static_cast<std::size_t>(sepKeyPart));
    wr32(sep.data() + sepKeyPart, rightNo);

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
        r.setChild0(rd32(mid.p + mid.len - 4));
        for (int i = k + 1; i < total && ok; ++i)
            ok = appendEntry(r, spans[i].p, spans[i].len);
    }
    if (!ok)
        return fail(IndexError::Corrupt, QStringLiteral("page %1: entries do not fit").arg(st.page));
    rebuildHeads(n);
    rebuildHeads(r);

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
    return insertIntoNode(t, path, depth - 1, path[static_cast<std::size_t>(depth - 1)].index, sep.data(),
                          static_cast<int>(sep.size()));
}

bool IndexFile::Impl::removeChild(TagState& t, Path& path, int depth)
{
    if (!freePage(path[static_cast<std::size_t>(depth)].page))
        return false;
    if (depth == 0) {
        t.root = 0;
        t.level = 0;
        return true;
    }
    const IndexCursor::Step ps = path[static_cast<std::size_t>(depth - 1)];
    Node pn = writableNode(ps.page, t.level - (depth - 1), t.id);
    if (!pn.p)
        return false;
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

bool IndexFile::Impl::keyExists(TagState& t, QByteArrayView key, std::uint32_t* recno)
{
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
    const Target tg = target(key, recno);
    Path path;
    if (!lowerBound(t, tg, path))
        return false;
    const Node leaf = node(path.back().page, 0, t.id);
    return leaf.p && cmpEntry(leaf, path.back().index, tg) == 0;
}

InsertResult IndexFile::Impl::insert(TagState& t, QByteArrayView keyIn, std::uint32_t recno)
{
    if (!requireWritable())
        return InsertResult::Failed;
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
        if (errKind != IndexError::None)
            return InsertResult::Failed;
    }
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
    if (idx < leaf.count() && cmpEntry(leaf, idx, tg) == 0)
        return InsertResult::Inserted;
    if (!insertIntoNode(t, path, static_cast<int>(path.size() - 1), idx, entry.data(), len))
        return InsertResult::Failed;
    ++t.count;
    ++generation;
    return InsertResult::Inserted;
}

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
    while (t.level > 0) {
        const Node r = node(t.root, t.level, t.id);
        if (!r.p)
            return false;
        if (r.count() > 0)
            break;
        const std::uint32_t only = r.child0();
        if (!freePage(t.root))
            return false;
        t.root = only;
        --t.level;
    }
    return true;
}

bool IndexFile::Impl::freeTree(TagState& t)
{
    if (t.root != 0) {
        std::vector<std::pair<std::uint32_t, int>> stack{{t.root, t.level}};
        std::vector<std::uint32_t> pages;
        std::vector<bool> seen(pageCount, false);
        while (!stack.empty()) {
            const auto [pg, lv] = stack.back();
            stack.pop_back();
            if (pg < kFirstTreePage || pg >= pageCount || seen[pg])
                return fail(IndexError::Corrupt, QStringLiteral("tag %1: page %2 linked twice").arg(t.def.name).arg(pg));
            seen[pg] = true;
            pages.push_back(pg);
            if (lv > 0) {
                const Node n = node(pg, lv, t.id);
                if (!n.p)
                    return false;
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
    if (!std::is_sorted(items.begin(), items.end(), less))
        std::sort(items.begin(), items.end(), less);
    items.erase(std::unique(items.begin(), items.end(),
                            [&cmp](const IndexKeyBatch::Item& a, const IndexKeyBatch::Item& b) { return cmp(a, b) == 0; }),
                items.end());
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
    const std::size_t dirtyCap = (64u << 20) / static_cast<std::size_t>(pageSize);
    std::vector<LevelItem>* out = &level;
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
    t.root = level.empty() ? 0 : level.front().page;
    t.level = lv;
    t.count = items.size();
    ++generation;
    return InsertResult::Inserted;
}

// ---------------------------------------------------------------- cursors

TagState* IndexFile::Impl::curTag(IndexCursor& c)
{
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
    const bool leftmost = cursorFirst != c.desc_;
    Path p;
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
    if (c.pos_ == Pos::Bof)
        return forward ? curEdge(c, true) : false;
    if (c.pos_ == Pos::Eof)
        return forward ? false : curEdge(c, false);
    TagState* t = curTag(c);
    if (!t)
        return false;
    const bool ascForward = forward != c.desc_;
    Path p;
    bool moved;
    if (c.generation_ != generation) {
        // The tree changed: find the place again by the entry the cursor was on.
        const Target tg = target(c.key_, c.recno_);
        const bool found = lowerBound(*t, tg, p);
        if (errKind != IndexError::None) {
            c.pos_ = Pos::Eof;
            return false;
        }
        if (ascForward) {
            moved = found;
            if (found) {
                const Node leaf = node(p.back().page, 0, t->id);
                if (leaf.p && cmpEntry(leaf, p.back().index, tg) == 0)
                    moved = stepForward(*t, p);
            }
        } else {
            moved = found ? stepBackward(*t, p) : (descendEdge(*t, false, p) && !p.empty() && normalizeBack(*t, p));
        }
    } else {
        p.swap(c.path_);
        moved = ascForward ? stepForward(*t, p) : stepBackward(*t, p);
    }
    if (errKind != IndexError::None) {
        c.pos_ = Pos::Eof;
        return false;
    }
    if (!moved) {
        c.pos_ = forward ? Pos::Eof : Pos::Bof;
        return false;
    }
    return curPlace(c, *t, p);
}

// ---------------------------------------------------------------- IndexTag

namespace {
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

bool IndexTag::isValid() const { return f_ && f_->fd >= 0 && f_->tagById(id_) != nullptr; }

TagDef IndexTag::def() const
{
    const TagState* t = f_ ? f_->tagById(id_) : nullptr;
    return t ? t->def : TagDef{};
}

QString IndexTag::name() const { return def().name; }
bool IndexTag::isUnique() const { return def().unique; }
bool IndexTag::isDescending() const { return def().descending; }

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

InsertResult IndexTag::replace(QByteArrayView oldKey, QByteArrayView newKey, std::uint32_t recno)
{
    TagState* t = lookup(f_, id_, true);
    if (!t)
        return InsertResult::Failed;
    const int mk = f_->maxKey();
    const QByteArrayView o = clampKey(oldKey, mk);
    const QByteArrayView n = clampKey(newKey, mk);
    if (!f_->contains(*t, o, recno)) {
        if (f_->errKind == IndexError::None)
            f_->setError(IndexError::NotFound,
                         QStringLiteral("tag %1: no entry for record %2").arg(t->def.name).arg(recno));
        return InsertResult::Failed;
    }
    if (o == n)
        return InsertResult::Inserted;
    if (t->def.unique) {
        std::uint32_t other = 0;
        if (f_->keyExists(*t, n, &other) && other != recno) {
            f_->setError(IndexError::Duplicate,
                         QStringLiteral("tag %1: key already held by record %2").arg(t->def.name).arg(other));
            return InsertResult::Duplicate;
        }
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
            if (n == limit) {
                if (more)
                    *more = true;
                return true;
            }
            out.push_back(leaf.recno(i));
            ++n;
        }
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
    IndexKeyBatch batch;
    std::size_t bytes = 0;
    for (const auto& e : entries)
        bytes += static_cast<std::size_t>(e.first.size());
    batch.reserve(entries.size(), bytes);
    for (const auto& e : entries)
        batch.add(e.first, e.second);
    return bulkLoad(batch);
}

IndexCursor IndexTag::cursor() const { return IndexCursor(f_, id_, isDescending()); }
IndexCursor IndexTag::cursor(bool descending) const { return IndexCursor(f_, id_, descending); }

// ---------------------------------------------------------------- IndexCursor

bool IndexCursor::isValid() const { return f_ && f_->fd >= 0 && f_->tagById(id_) != nullptr; }

bool IndexCursor::first() { return f_ && f_->curEdge(*this, true); }
bool IndexCursor::last() { return f_ && f_->curEdge(*this, false); }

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
    return f_->curSeek(*this, target(k, recno), target(k, std::uint64_t(recno) + 1));
}

bool IndexCursor::next() { return f_ && f_->curStep(*this, true); }
bool IndexCursor::prev() { return f_ && f_->curStep(*this, false); }

}  // namespace dufo
