/*
 * Keeps the entries of a page in order and finds them with few reads of the entries themselves.
 * Each slot has an entry's offset and a 32-bit head computed from the key past a prefix shared by
 * the whole page. searchIdx() relies on prefix and heads agreeing with the keys: placeEntry()
 * shortens the prefix when a new key breaks it, and rebuildHeads() works it out afresh. A caller
 * gets the index from lowerIdx() or upperIdx() and passes it on; placeEntry() does not check the
 * order.
 */
#pragma once
// Operations on one tree page of the index (internal to the index layer): entries compared,
// searched by their slot heads, placed, removed and appended; keys cut to the longest key.

#include "platform/table/index/index_impl.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace dufo::indexfmt {


// When one key begins the other, the shorter sorts first: "AB" against "ABC" gives -1. An empty
// key may have a null pointer, so memcmp() is skipped for it.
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

// An entry starts with a 2-byte key length, the key and a 4-byte record number. That number is
// widened to 64 bits so that kAfterKey compares above all of them.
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
inline int searchIdx(const Node& n, const Target& t)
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
        // A target that differs within the prefix lies before or after the whole page. One that
        // ends inside it, such as "c" against the prefix "ce", sorts before every entry.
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
            // Equal heads do not prove equal keys, so the entry decides.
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

// With entries (A,1), (A,5), (B,2) and target (A,5), lowerIdx() gives 1 and upperIdx() gives 2.
inline int lowerIdx(const Node& n, const Target& t) { return searchIdx<false>(n, t); }
inline int upperIdx(const Node& n, const Target& t) { return searchIdx<true>(n, t); }

// Sets the page's prefix to what its first and last keys share and recomputes every head.
inline void rebuildHeads(Node n)
{
    const int count = n.count();
    int prefix = 0;
    // In sorted order the keys between share whatever the first and last do: "cena", "cenik",
    // "cesta" give 2.
    if (count > 0)
        prefix = std::min(commonPrefix(n.key(0), n.keyLen(0), n.key(count - 1), n.keyLen(count - 1)), 0xffff);
    n.setPrefixLen(prefix);
    for (int i = 0; i < count; ++i)
        n.setHead(i, keyHead(n.key(i), n.keyLen(i), prefix));
}

inline void placeEntry(Node n, int idx, const std::uint8_t* entry, int len)
{
    const int count = n.count();
    DUFO_ASSERT(idx >= 0 && idx <= count && len >= 6 && n.freeSpace() >= len + kSlotSize,
                "an entry goes into a page only where it fits");
    const int kl = rd16(entry);
    const std::uint8_t* key = entry + 2;
    int prefix = n.prefixLen();
    // A page emptied by removeSlot() keeps its old prefix, which must not bind the first new key.
    if (count == 0) {
        prefix = 0;
        n.setPrefixLen(0);
    } else if (prefix > 0) {
        // With prefix "cena", adding "cesta" cuts the prefix to 2, and the heads already there
        // must be recomputed for it.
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

inline void removeSlot(Node n, int idx)
{
    const int count = n.count();
    DUFO_ASSERT(idx >= 0 && idx < count, "a removed entry is one of the page's");
    const int s = n.slot(idx);
    const int size = n.entrySize(idx);
    // Only the entry lowest in the data area gives its room back at once; another is counted as
    // garbage. The prefix can stay, as the remaining keys still share it.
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
inline bool appendEntry(Node n, const std::uint8_t* entry, int len)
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

// Keys that differ only past maxKey become equal here, and then the record number alone orders
// them.
inline QByteArrayView clampKey(QByteArrayView key, int maxKey)
{
    return key.size() > maxKey ? key.first(maxKey) : key;
}

// Borrows the key's bytes, which must outlive the target.
inline Target target(QByteArrayView key, std::uint64_t recno)
{
    return Target{reinterpret_cast<const std::uint8_t*>(key.data()), static_cast<int>(key.size()), recno};
}

}  // namespace dufo::indexfmt
