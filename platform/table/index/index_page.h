#pragma once
// On-disk layout of index pages (internal to the index layer).
//
// All integers little-endian. Every page starts with a 32-bit checksum of the rest of the page,
// seeded with the page number, so that a torn, misplaced or damaged page is noticed on read.
//
// Tree page (leaf or internal), header of kPageHeader bytes:
//   0 u32 checksum   4 u8 type   5 u8 level (0 = leaf)   6 u16 entry count
//   8 u32 owner tag id   12 u32 first child (internal)   16 u16 start of the entry area
//   18 u16 bytes of dead entries   20 u16 prefix length P   22 u16 zero
// then a slot array growing upwards and the entries growing down from the end of the page.
// A slot (kSlotSize bytes, in key order) is the entry's u16 offset and a u32 head: the number
// whose big-endian bytes are the key's bytes P .. P+3 (zero beyond its end), where every key of
// the page begins with the same P bytes. A search compares heads in the slot array and reads an entry only on a tie.
// Entries:
//   leaf entry:      u16 key length, key bytes, u32 record number
//   internal entry:  u16 key length, key bytes, u32 record number, u32 child page
// Child 0 of an internal page holds the entries below its first separator; the child of entry i
// holds the entries from separator i up to separator i+1.
//
// Free-list trunk page: 0 checksum, 4 type, 6 u16 count, 8 u32 next trunk, then count u32 page
// numbers from offset kPageHeader.

#include "platform/value/checks.h"

#include <cstdint>
#include <cstring>

namespace dufo::indexfmt {

// Format 1 files are still read (their key format is 0); every header written is format 2.
constexpr std::uint32_t kFormatVersion = 2;
// Page 0 is the header, page 1 its copy written just before it (the fallback when a write of
// page 0 was cut off), tree and free-list pages follow.
constexpr std::uint32_t kShadowPage = 1;
constexpr std::uint32_t kFirstTreePage = 2;
constexpr int kPageHeader = 24;
constexpr int kSlotSize = 6;
constexpr int kMaxLevels = 32;

enum PageType : std::uint8_t { kLeaf = 1, kInternal = 2, kTrunk = 3 };

// Header page: the magic, the flags (kFlagDirty), the fixed fields, then the tag directory of
// entries of kDirEntryFixed bytes and their texts.
constexpr char kMagic[8] = {'D', 'u', 'f', 'o', 'I', 'd', 'x', '\x1a'};
constexpr std::uint32_t kFlagDirty = 1;
// Format 1 had the tag directory right after the collator version; format 2 adds the key format
// and the ICU version (bytes 68..75) and leaves room up to 96.
constexpr int kDirOffsetV1 = 68;
constexpr int kDirOffset = 96;
constexpr int kDirEntryFixed = 28;

inline std::uint16_t rd16(const std::uint8_t* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
inline std::uint32_t rd32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline std::uint64_t rd64(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void wr16(std::uint8_t* p, std::uint16_t v) { std::memcpy(p, &v, 2); }
inline void wr32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
inline void wr64(std::uint8_t* p, std::uint64_t v) { std::memcpy(p, &v, 8); }

// Checksum of page bytes [4, size), seeded with the page number.
std::uint32_t pageChecksum(const std::uint8_t* page, int size, std::uint32_t pageNo);
inline void sealPage(std::uint8_t* page, int size, std::uint32_t pageNo)
{
    wr32(page, pageChecksum(page, size, pageNo));
}
inline bool checkPage(const std::uint8_t* page, int size, std::uint32_t pageNo)
{
    return rd32(page) == pageChecksum(page, size, pageNo);
}

// Longest key a page of this size stores (at least four entries fit an internal page).
constexpr int maxKeyLength(int pageSize) { return (pageSize - kPageHeader) / 4 - 10 - kSlotSize; }

// Tree page accessors.
struct Node {
    std::uint8_t* p;

    std::uint8_t type() const { return p[4]; }
    std::uint8_t level() const { return p[5]; }
    bool isLeaf() const { return p[5] == 0; }
    int count() const { return rd16(p + 6); }
    std::uint32_t owner() const { return rd32(p + 8); }
    std::uint32_t child0() const { return rd32(p + 12); }
    int dataStart() const { return rd16(p + 16); }
    int garbage() const { return rd16(p + 18); }
    int prefixLen() const { return rd16(p + 20); }

    void setCount(int n) { wr16(p + 6, static_cast<std::uint16_t>(n)); }
    void setChild0(std::uint32_t c) { wr32(p + 12, c); }
    void setDataStart(int v) { wr16(p + 16, static_cast<std::uint16_t>(v)); }
    void setGarbage(int v) { wr16(p + 18, static_cast<std::uint16_t>(v)); }
    void setPrefixLen(int v) { wr16(p + 20, static_cast<std::uint16_t>(v)); }

    int slot(int i) const
    {
        DUFO_ASSERT(i >= 0 && i < count(), "a slot of the page's entries");
        return rd16(p + kPageHeader + kSlotSize * i);
    }
    std::uint32_t head(int i) const
    {
        DUFO_ASSERT(i >= 0 && i < count(), "a slot of the page's entries");
        return rd32(p + kPageHeader + kSlotSize * i + 2);
    }
    void setHead(int i, std::uint32_t h)
    {
        DUFO_ASSERT(i >= 0 && i < count(), "a slot of the page's entries");
        wr32(p + kPageHeader + kSlotSize * i + 2, h);
    }
    int keyLen(int i) const { return rd16(p + slot(i)); }
    const std::uint8_t* key(int i) const { return p + slot(i) + 2; }
    std::uint32_t recno(int i) const
    {
        const int s = slot(i);
        return rd32(p + s + 2 + rd16(p + s));
    }
    std::uint32_t entryChild(int i) const
    {
        const int s = slot(i);
        return rd32(p + s + 6 + rd16(p + s));
    }
    void setEntryChild(int i, std::uint32_t c)
    {
        const int s = slot(i);
        wr32(p + s + 6 + rd16(p + s), c);
    }
    // Child c: 0 = first child, c > 0 = child of entry c - 1.
    std::uint32_t child(int c) const { return c == 0 ? child0() : entryChild(c - 1); }
    int entrySize(int i) const { return (isLeaf() ? 6 : 10) + keyLen(i); }
    int freeSpace() const { return dataStart() - kPageHeader - kSlotSize * count(); }
};

inline int entrySizeFor(bool leaf, int keyLen) { return (leaf ? 6 : 10) + keyLen; }

// Bytes prefix .. prefix+3 of the key, zero beyond its end, as a big-endian number.
inline std::uint32_t keyHead(const std::uint8_t* key, int len, int prefix)
{
    std::uint32_t h = 0;
    for (int j = prefix; j < prefix + 4; ++j)
        h = (h << 8) | (j < len ? key[j] : 0u);
    return h;
}

inline void initNode(std::uint8_t* p, int pageSize, int level, std::uint32_t owner)
{
    std::memset(p, 0, pageSize);
    p[4] = level == 0 ? kLeaf : kInternal;
    p[5] = static_cast<std::uint8_t>(level);
    wr32(p + 8, owner);
    wr16(p + 16, static_cast<std::uint16_t>(pageSize));
}

}  // namespace dufo::indexfmt
