// IndexFile: file I/O and the page cache: pages read and checked, written out, allocated and freed.
#include "platform/table/index/index_node.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using namespace indexfmt;
using namespace indeximpl;

// ---------------------------------------------------------------- Impl: file I/O

bool IndexFile::Impl::readAt(std::uint64_t offset, std::uint8_t* buf, std::size_t n, bool* shortRead)
{
    // pread may return fewer bytes than asked, so the loop continues at offset + done until n
    // bytes are in buf. A false result has two meanings. A system error is reported through
    // fail(), while an early end of file sets no error and only raises shortRead, which leaves the
    // caller to decide what a short file means.
    std::size_t done = 0;
    if (shortRead)
        *shortRead = false;
    while (done < n) {
        const ssize_t r = ::pread(fd, buf + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
            // A signal can interrupt the call before any byte is transferred. done is unchanged
            // then, so the same range is asked for again.
            if (errno == EINTR)
                continue;
            return fail(IndexError::Io, QStringLiteral("read failed: %1").arg(sysError()));
        }
        if (r == 0) {
            if (shortRead)
                *shortRead = true;
            return false;
        }
        done += static_cast<std::size_t>(r);
    }
    return true;
}

// Repeats pwrite until n bytes are handed over, advancing by what each call accepted. A failure
// midway leaves the first done bytes written, so a page on disk can be half new; its checksum is
// what reveals that on the next read.
bool IndexFile::Impl::writeAt(std::uint64_t offset, const std::uint8_t* buf, std::size_t n)
{
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pwrite(fd, buf + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return fail(IndexError::Io, QStringLiteral("write failed: %1").arg(sysError()));
        }
        done += static_cast<std::size_t>(r);
    }
    return true;
}

// Waits until written data has reached the device. With durable off it reports success without any
// system call, so true does not by itself mean that the data would survive a power cut.
bool IndexFile::Impl::sync()
{
    if (!durable)
        return true;
    if (::fdatasync(fd) != 0)
        return fail(IndexError::Io, QStringLiteral("sync failed: %1").arg(sysError()));
    return true;
}

// ---------------------------------------------------------------- Impl: pages

void IndexFile::Impl::dropCached(std::uint32_t no)
{
    // Takes a page out of the cache without writing it, so unsaved changes are discarded. The
    // number stays in dirtyPages; the slot's dirty flag, not that list, tells whether a page has
    // changes.
    Slot* slot = cache.find(no);
    if (!slot || !slot->data)
        return;
    Slot& s = *slot;
    if (s.dirty)
        --dirtyCount;
    s.dirty = false;
    // The buffer is moved to the graveyard instead of being freed, because a Node or key pointer
    // taken earlier in the same operation may still point into it.
    graveyard.push_back(std::move(s.data));
    --loaded;
}

void IndexFile::Impl::dropAllCached()
{
    // Unlike dropCached, this gives up the slots with their buffers at once, so no Node or key
    // pointer may be held across the call. The new generation makes cursors find their place again
    // by key instead of using their stored path.
    cache.clear();
    dirtyPages.clear();
    loaded = dirtyCount = 0;
    ++generation;
}

// Checks a tree page just read, before any accessor trusts its offsets. The order matters: the
// header test proves that the slot array lies inside the page, the first loop proves that each
// entry does, and only then are keys compared. On false, why holds the message and no error has
// been set yet.
bool IndexFile::Impl::validateNode(const std::uint8_t* p, std::uint32_t no, QString& why) const
{
    Node n{const_cast<std::uint8_t*>(p)};
    const int count = n.count();
    const int ds = n.dataStart();
    const bool leaf = n.isLeaf();
    // An empty leaf never stays in a tree (an empty tag has no pages).
    if ((n.type() == kLeaf) != leaf || n.level() > kMaxLevels || ds > pageSize || (leaf && count == 0) ||
        ds < kPageHeader + kSlotSize * count || n.garbage() > pageSize || n.prefixLen() > maxKey()) {
        why = QStringLiteral("page %1: bad node header").arg(no);
        return false;
    }
    const int mk = maxKey();
    for (int i = 0; i < count; ++i) {
        const int s = n.slot(i);
        if (s < ds || s + 2 > pageSize) {
            why = QStringLiteral("page %1: bad slot").arg(no);
            return false;
        }
        const int kl = rd16(p + s);
        // The length field itself was proved readable by the s + 2 test above. In a 4096-byte
        // page, a leaf entry at 4080 with a 10-byte key needs 16 bytes and just fits; an 11-byte
        // key would run past the end.
        if (kl > mk || s + entrySizeFor(leaf, kl) > pageSize) {
            why = QStringLiteral("page %1: bad entry").arg(no);
            return false;
        }
        if (!leaf) {
            const std::uint32_t c = n.entryChild(i);
            // Pages 0 and 1 are the header and its copy, so a child pointer starts at 2. The upper
            // end is the current pageCount, which must therefore be set before tree pages are
            // read.
            if (c < kFirstTreePage || c >= pageCount) {
                why = QStringLiteral("page %1: bad child pointer").arg(no);
                return false;
            }
        }
    }
    if (!leaf && (n.child0() < kFirstTreePage || n.child0() >= pageCount)) {
        why = QStringLiteral("page %1: bad child pointer").arg(no);
        return false;
    }
    // entries ascend by key, then by record number
    for (int i = 1; i < count; ++i) {
        const int c = cmpBytes(n.key(i - 1), n.keyLen(i - 1), n.key(i), n.keyLen(i));
        // Equal keys are legal as long as their record numbers rise strictly; the same key and
        // record number twice is refused.
        if (c > 0 || (c == 0 && n.recno(i - 1) >= n.recno(i))) {
            why = QStringLiteral("page %1: entries out of order").arg(no);
            return false;
        }
    }
    return true;
}

// Returns the cached buffer of a page, reading and checking it on first use. The buffer enters the
// cache only after all checks pass, so a later hit needs none and a failed read is tried afresh
// next time. Null means that the error is already set. The buffer belongs to the slot; resizing
// the cache moves the slots but not the buffers.
std::uint8_t* IndexFile::Impl::page(std::uint32_t no)
{
    if (no < kFirstTreePage || no >= pageCount) {
        fail(IndexError::Corrupt, QStringLiteral("page number %1 out of range").arg(no));
        return nullptr;
    }
    if (cache.size() < pageCount)
        cache.resize(pageCount);
    Slot& s = cache[no];
    if (s.data)
        return s.data.get();
    auto buf = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(pageSize));
    bool shortRead = false;
    if (!readAt(std::uint64_t(no) * static_cast<std::uint64_t>(pageSize), buf.get(),
                static_cast<std::size_t>(pageSize), &shortRead)) {
        // readAt sets no error at the end of the file, so it is named here. For a real read error,
        // the one already set is kept.
        if (shortRead)
            fail(IndexError::Corrupt, QStringLiteral("file truncated at page %1").arg(no));
        return nullptr;
    }
    if (!checkPage(buf.get(), pageSize, no)) {
        fail(IndexError::Corrupt, QStringLiteral("page %1: checksum mismatch").arg(no));
        return nullptr;
    }
    QString why;
    const std::uint8_t type = buf[4];
    if (type == kLeaf || type == kInternal) {
        if (!validateNode(buf.get(), no, why)) {
            fail(IndexError::Corrupt, why);
            return nullptr;
        }
    } else if (type == kTrunk) {
        const std::uint32_t next = rd32(buf.get() + 8);
        // A next trunk of 0 ends the list and is accepted, while page 1 never is. The count is
        // limited by the room after the header: (4096 - 24) / 4 = 1018 numbers in a 4096-byte
        // page.
        if (rd16(buf.get() + 6) > (pageSize - kPageHeader) / 4 || next >= pageCount || next == kShadowPage) {
            fail(IndexError::Corrupt, QStringLiteral("page %1: bad free-list page").arg(no));
            return nullptr;
        }
    }
    s.data = std::move(buf);
    ++loaded;
    return s.data.get();
}

// Fetches a page and insists that it belongs to this tag at this level. A pointer into another
// tag's tree, or to the wrong depth, is thus caught even though the page itself is intact. On
// failure the Node holds a null p, which callers must test before using any accessor.
Node IndexFile::Impl::node(std::uint32_t no, int level, std::uint32_t owner)
{
    std::uint8_t* p = page(no);
    if (!p)
        return Node{nullptr};
    Node n{p};
    if ((n.type() != kLeaf && n.type() != kInternal) || n.level() != level || n.owner() != owner) {
        fail(IndexError::Corrupt, QStringLiteral("page %1: not the expected tree page").arg(no));
        return Node{nullptr};
    }
    return n;
}

// The flag keeps a page from being counted or listed twice while it stays dirty. The page must
// already be in the cache, since its buffer is what will be written.
void IndexFile::Impl::markDirty(std::uint32_t no)
{
    DUFO_ASSERT(!readOnly, "a read-only index never changes");
    DUFO_ASSERT(no >= kFirstTreePage && no < pageCount && cache.find(no) && cache.find(no)->data,
                "only a cached page of the file is marked dirty");
    Slot& s = cache[no];
    if (!s.dirty) {
        s.dirty = true;
        ++dirtyCount;
        dirtyPages.push_back(no);
    }
}

// For callers about to change a page: it is marked dirty before they touch it, so the change
// cannot be forgotten. Use node() for reading, or untouched pages would be written too.
Node IndexFile::Impl::writableNode(std::uint32_t no, int level, std::uint32_t owner)
{
    Node n = node(no, level, owner);
    if (n.p)
        markDirty(no);
    return n;
}

// Gives a zeroed, dirty buffer for a page whose old content does not matter. Nothing is read, so
// it also works for a page just added beyond the end of the file. A buffer already cached is
// reused and wiped, which also changes what earlier pointers to it see.
std::uint8_t* IndexFile::Impl::newPage(std::uint32_t no)
{
    DUFO_ASSERT(no >= kFirstTreePage && no < pageCount, "a new page lies within the file");
    if (cache.size() < pageCount)
        cache.resize(pageCount);
    Slot& s = cache[no];
    if (!s.data) {
        s.data = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(pageSize));
        ++loaded;
    }
    std::memset(s.data.get(), 0, static_cast<std::size_t>(pageSize));
    markDirty(no);
    return s.data.get();
}

// Returns the number of a page to use, or 0 on failure, which is unambiguous because page 0 is the
// header. The content is not prepared; that is left to newPage. Free pages are used before the
// file grows. A trunk that lists 5 and 7 yields 7, then 5, and then the trunk page itself.
std::uint32_t IndexFile::Impl::allocPage()
{
    if (freeTrunk != 0) {
        const std::uint32_t trunkNo = freeTrunk;
        std::uint8_t* trunk = page(trunkNo);
        if (!trunk)
            return 0;
        if (trunk[4] != kTrunk) {
            fail(IndexError::Corrupt, QStringLiteral("page %1: not a free-list page").arg(trunkNo));
            return 0;
        }
        const int cnt = rd16(trunk + 6);
        std::uint32_t no;
        if (cnt > 0) {
            no = rd32(trunk + kPageHeader + 4 * (cnt - 1));
            wr16(trunk + 6, static_cast<std::uint16_t>(cnt - 1));
            markDirty(trunkNo);
        } else {
            no = trunkNo;
            // The link to the next trunk must be taken now, as the caller will overwrite this
            // page.
            freeTrunk = rd32(trunk + 8);
        }
        if (no < kFirstTreePage || no >= pageCount) {
            fail(IndexError::Corrupt, QStringLiteral("free list holds page %1").arg(no));
            return 0;
        }
        if (freeCount > 0)
            --freeCount;
        return no;
    }
    if (pageCount == 0xffffffffu) {
        fail(IndexError::Io, QStringLiteral("index file full"));
        return 0;
    }
    return pageCount++;
}

// Puts a page on the free list. It normally becomes one more number in the first trunk; when there
// is no trunk or the first one is full, the page itself becomes the new first trunk and links to
// the old one.
bool IndexFile::Impl::freePage(std::uint32_t no)
{
    dropCached(no);
    ++freeCount;
    if (freeTrunk != 0) {
        std::uint8_t* trunk = page(freeTrunk);
        if (!trunk)
            return false;
        if (trunk[4] != kTrunk)
            return fail(IndexError::Corrupt, QStringLiteral("page %1: not a free-list page").arg(freeTrunk));
        const int cnt = rd16(trunk + 6);
        if (cnt < (pageSize - kPageHeader) / 4) {
            wr32(trunk + kPageHeader + 4 * cnt, no);
            wr16(trunk + 6, static_cast<std::uint16_t>(cnt + 1));
            markDirty(freeTrunk);
            return true;
        }
    }
    // dropCached has emptied the slot, so this is a fresh buffer and pointers to the page's former
    // content stay readable. Its count is 0 from the wipe: a trunk does not list itself.
    std::uint8_t* p = newPage(no);
    p[4] = kTrunk;
    wr32(p + 8, freeTrunk);
    freeTrunk = no;
    return true;
}

}  // namespace dufo
