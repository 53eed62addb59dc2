// IndexFile: the header page (parse, serialise, read, write, the dirty mark) and the tag directory.
#include "platform/table/index/index_impl.h"

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using namespace indexfmt;
using namespace indeximpl;

namespace {

// beginOp() divides both caps by the page size: 64 MiB of 4096-byte pages is 16384 pages. Clean
// and dirty pages are counted apart, so together about 128 MiB may stay cached after it.
constexpr std::size_t kCleanCacheBytes = 64u << 20;
constexpr std::size_t kDirtyCacheBytes = 64u << 20;

}  // namespace

// ---------------------------------------------------------------- Impl: header

bool IndexFile::Impl::serializeHeader(std::vector<std::uint8_t>& page, bool dirtyFlag) const
{
    // The zero fill keeps unwritten bytes defined: a collVersion of 2 bytes leaves the other 2 of
    // its 4 as zero, and the tail after the directory is zero too.
    page.assign(static_cast<std::size_t>(pageSize), 0);
    std::uint8_t* p = page.data();
    std::memcpy(p + 4, kMagic, 8);
    wr32(p + 12, kFormatVersion);
    wr32(p + 16, static_cast<std::uint32_t>(pageSize));
    wr32(p + 20, dirtyFlag ? kFlagDirty : 0);
    wr64(p + 24, counter);
    wr64(p + 32, stamp);
    wr32(p + 40, pageCount);
    wr32(p + 44, freeTrunk);
    wr32(p + 48, freeCount);
    wr32(p + 52, nextTagId);
    std::memcpy(p + 56, collVersion.constData(), std::min<qsizetype>(4, collVersion.size()));
    wr32(p + 60, static_cast<std::uint32_t>(tags.size()));
    wr32(p + 68, keyFormat);
    std::memcpy(p + 72, icuVersion.constData(), std::min<qsizetype>(4, icuVersion.size()));
    std::size_t pos = kDirOffset;
    for (const TagState& t : tags) {
        const QByteArray name = t.def.name.toUtf8();
        const QByteArray key = t.def.keyExpr.toUtf8();
        const QByteArray filter = t.def.forExpr.toUtf8();
        // Only the name, key and filter vary in length, so an entry's size is settled once the tag
        // is defined. Filling the tag changes root, level and count in place and cannot make a
        // directory that fitted overflow.
        const std::size_t need = kDirEntryFixed + static_cast<std::size_t>(name.size() + key.size() + filter.size());
        // On false the page is half filled and unsealed, so a caller must not write it.
        if (pos + need > page.size())
            return false;
        std::uint8_t* e = p + pos;
        wr32(e, t.id);
        wr32(e + 4, t.root);
        e[8] = static_cast<std::uint8_t>(t.level);
        e[9] = static_cast<std::uint8_t>((t.def.unique ? 1 : 0) | (t.def.descending ? 2 : 0));
        wr16(e + 10, static_cast<std::uint16_t>(name.size()));
        wr64(e + 12, t.count);
        wr32(e + 20, static_cast<std::uint32_t>(key.size()));
        wr32(e + 24, static_cast<std::uint32_t>(filter.size()));
        e += kDirEntryFixed;
        std::memcpy(e, name.constData(), static_cast<std::size_t>(name.size()));
        e += name.size();
        std::memcpy(e, key.constData(), static_cast<std::size_t>(key.size()));
        e += key.size();
        std::memcpy(e, filter.constData(), static_cast<std::size_t>(filter.size()));
        pos += need;
    }
    wr32(p + 64, static_cast<std::uint32_t>(pos - kDirOffset));
    // The seal comes last because it covers the bytes set above, the directory length among them.
    sealPage(p, pageSize, 0);
    return true;
}

// Checks everything in locals and assigns the members only at the end, so a refused page leaves
// the header state as it was and readValidHeader() can still try the copy. pageNo must be the
// number the page was sealed with: 0 for the header, kShadowPage for its copy. Neither the page
// size nor the dirty flag is stored here.
bool IndexFile::Impl::parseHeader(const std::vector<std::uint8_t>& page, std::uint32_t pageNo, QString& why)
{
    const std::uint8_t* p = page.data();
    const int size = static_cast<int>(page.size());
    if (!checkPage(p, size, pageNo)) {
        why = QStringLiteral("header checksum mismatch");
        return false;
    }
    const std::uint32_t pc = rd32(p + 40);
    const std::uint32_t trunk = rd32(p + 44);
    const std::uint32_t tagCount = rd32(p + 60);
    const std::uint32_t dirBytes = rd32(p + 64);
    const bool v1 = rd32(p + 12) == 1;
    const int dirOffset = v1 ? kDirOffsetV1 : kDirOffset;
    // A trunk of 0 passes, as it means an empty free list. The tag count is held to what dirBytes
    // can contain before the loop relies on it.
    if (pc < kFirstTreePage || trunk >= pc || trunk == kShadowPage || dirBytes > static_cast<std::uint32_t>(size - dirOffset) ||
        tagCount > dirBytes / kDirEntryFixed) {
        why = QStringLiteral("header fields out of range");
        return false;
    }
    std::vector<TagState> parsed;
    std::size_t pos = static_cast<std::size_t>(dirOffset);
    const std::size_t end = pos + dirBytes;
    for (std::uint32_t i = 0; i < tagCount; ++i) {
        if (pos + kDirEntryFixed > end) {
            why = QStringLiteral("tag directory truncated");
            return false;
        }
        const std::uint8_t* e = p + pos;
        TagState t;
        t.id = rd32(e);
        t.root = rd32(e + 4);
        t.level = e[8];
        const std::uint8_t flags = e[9];
        const std::size_t nameLen = rd16(e + 10);
        t.count = rd64(e + 12);
        const std::size_t keyLen = rd32(e + 20);
        const std::size_t forLen = rd32(e + 24);
        pos += kDirEntryFixed;
        // Each length is compared with what the earlier ones leave, and the test stops at the
        // first that is too long, so no unsigned difference wraps. With 10 bytes left, lengths 4,
        // 5 and 2 fail at the last, since 2 > 1.
        if (nameLen > end - pos || keyLen > end - pos - nameLen || forLen > end - pos - nameLen - keyLen) {
            why = QStringLiteral("tag directory truncated");
            return false;
        }
        t.def.name = QString::fromUtf8(reinterpret_cast<const char*>(p + pos), static_cast<qsizetype>(nameLen));
        pos += nameLen;
        t.def.keyExpr = QString::fromUtf8(reinterpret_cast<const char*>(p + pos), static_cast<qsizetype>(keyLen));
        pos += keyLen;
        t.def.forExpr = QString::fromUtf8(reinterpret_cast<const char*>(p + pos), static_cast<qsizetype>(forLen));
        pos += forLen;
        t.def.unique = (flags & 1) != 0;
        t.def.descending = (flags & 2) != 0;
        // An empty tag has root 0 and must then be at level 0. Names must already be in upper
        // case, the form createTag() stores, because the check for repeats below compares them
        // exactly.
        if (!validTagName(t.def.name) || t.def.name != t.def.name.toUpper() || t.id == 0 ||
            t.root >= pc || t.root == kShadowPage || t.level > kMaxLevels || (flags & ~3) != 0 || (t.root == 0 && t.level != 0)) {
            why = QStringLiteral("invalid tag directory entry");
            return false;
        }
        for (const TagState& o : parsed) {
            if (o.id == t.id || o.def.name == t.def.name) {
                why = QStringLiteral("repeated tag in the directory");
                return false;
            }
        }
        parsed.push_back(std::move(t));
    }
    counter = rd64(p + 24);
    stamp = rd64(p + 32);
    pageCount = pc;
    freeTrunk = trunk;
    freeCount = rd32(p + 48);
    nextTagId = std::max<std::uint32_t>(rd32(p + 52), 1);
    // A stored counter of 3 beside tag ids 2 and 7 ends as 8, so the next tag created does not
    // take the id of an existing one.
    for (const TagState& t : parsed)
        nextTagId = std::max(nextTagId, t.id + 1);
    collVersion = QByteArray(reinterpret_cast<const char*>(p + 56), 4);
    // Format 1 has neither the key format nor the ICU version, so bytes 68 to 75 are not read as
    // such. The next header that flush() writes is in kFormatVersion, the one layout
    // serializeHeader() produces.
    keyFormat = v1 ? 0 : rd32(p + 68);
    icuVersion = v1 ? QByteArray() : QByteArray(reinterpret_cast<const char*>(p + 72), 4);
    tags = std::move(parsed);
    return true;
}

// Reads page 0 into `page`, checking magic, version and page size. Reports through fail()/setError.
bool IndexFile::Impl::readHeader(std::vector<std::uint8_t>& page)
{
    // The page size at offset 16 has to be known before a whole page can be read and its checksum
    // tested, so the first 24 bytes are read alone.
    std::uint8_t head[24];
    bool shortRead = false;
    if (!readAt(0, head, sizeof head, &shortRead)) {
        if (shortRead)
            setError(IndexError::NotIndex, QStringLiteral("%1: not an index file (too short)").arg(path));
        return false;
    }
    if (std::memcmp(head + 4, kMagic, 8) != 0) {
        setError(IndexError::NotIndex, QStringLiteral("%1: not an index file").arg(path));
        return false;
    }
    const std::uint32_t version = rd32(head + 12);
    const std::uint32_t size = rd32(head + 16);
    if ((version != kFormatVersion && version != 1) || !validPageSize(static_cast<int>(size))) {
        setError(IndexError::Version,
                 QStringLiteral("%1: unsupported index format %2 / page size %3").arg(path).arg(version).arg(size));
        return false;
    }
    page.assign(size, 0);
    if (!readAt(0, page.data(), size, &shortRead)) {
        if (shortRead)
            setError(IndexError::Corrupt, QStringLiteral("%1: header page truncated").arg(path));
        return false;
    }
    return true;
}

// Page 0 as it should be: the page itself, or its copy when page 0 fails its checks (a write of
// it was cut off; the copy was complete and synced before that write began).
bool IndexFile::Impl::readValidHeader(std::vector<std::uint8_t>& page, bool alreadyRead)
{
    if (!alreadyRead && !readHeader(page))
        return false;
    QString why;
    if (parseHeader(page, 0, why))
        return true;
    std::vector<std::uint8_t> copy(page.size());
    bool shortRead = false;
    QString whyCopy;
    if (readAt(page.size(), copy.data(), copy.size(), &shortRead) && std::memcmp(copy.data() + 4, kMagic, 8) == 0 &&
        rd32(copy.data() + 16) == page.size() && parseHeader(copy, kShadowPage, whyCopy)) {
        // The copy carries the seal of its own page number, so it is resealed to pass as page 0.
        // This needs pageSize to match the file already. Nothing is written: page 0 on disk stays
        // as it is.
        sealPage(copy.data(), pageSize, 0);
        page = std::move(copy);
        return true;
    }
    // An error set before this point is kept; otherwise the reason given is that of page 0, not of
    // the copy.
    if (errKind == IndexError::None)
        setError(IndexError::Corrupt, QStringLiteral("%1: %2").arg(path, why));
    return false;
}

// The copy first, synced together with the pages written before, then page 0.
bool IndexFile::Impl::writeHeader(const std::vector<std::uint8_t>& page, bool withShadow)
{
    if (withShadow) {
        // readValidHeader() checks the copy under kShadowPage, hence the different seal. When
        // writing or syncing the copy fails, page 0 has not been touched.
        std::vector<std::uint8_t> copy = page;
        sealPage(copy.data(), static_cast<int>(copy.size()), kShadowPage);
        if (!writeAt(copy.size(), copy.data(), copy.size()) || !sync())
            return false;
    }
    return writeAt(0, page.data(), page.size()) && sync();
}

// Opens a write sequence; while one is open the call does nothing. The flag is patched into the
// last header read or written instead of serialising the members, so the file goes on describing
// its last flushed trees even when tags or counts in memory have moved on.
bool IndexFile::Impl::markDirtyOnDisk()
{
    if (diskDirty)
        return true;
    std::vector<std::uint8_t> page = diskHeader;
    if (static_cast<int>(page.size()) != pageSize) {
        if (!serializeHeader(page, true))
            return fail(IndexError::BadTag, QStringLiteral("tag directory does not fit the header page"));
    }
    wr32(page.data() + 20, rd32(page.data() + 20) | kFlagDirty);
    sealPage(page.data(), pageSize, 0);
    // The sync comes before the return, so the mark is out ahead of the pages a caller writes
    // next. diskHeader and diskDirty change only on success, and a failed attempt is repeated by
    // the next call.
    if (!writeAt(0, page.data(), page.size()) || !sync())
        return false;
    diskHeader = std::move(page);
    diskDirty = true;
    return true;
}

// Writes the dirty pages in page order. The dirty mark must be on disk first, which both callers
// here test through diskDirty. There is no sync: flush() leaves that to writeHeader().
bool IndexFile::Impl::writeDirtyPages(bool evict)
{
    if (dirtyCount == 0)
        return true;
    // Pages are taken for written (and, evicting, dropped from memory) as they join a run: a run
    // that cannot be written (a full disk) leaves the trees in memory incomplete, so the file
    // is refused from then on and keeps its dirty mark for a rebuild.
    const auto lost = [&] {
        usable = false;
        fatalKind = errKind;
        fatalText = errText;
        return false;
    };
    // Runs of consecutive dirty pages go out in one write.
    std::vector<std::uint8_t> run;
    std::uint32_t runStart = 0;
    auto flushRun = [&]() -> bool {
        if (run.empty())
            return true;
        const bool ok = writeAt(std::uint64_t(runStart) * static_cast<std::uint64_t>(pageSize), run.data(), run.size());
        run.clear();
        return ok || lost();
    };
    const std::size_t maxRun = 64;
    std::sort(dirtyPages.begin(), dirtyPages.end());
    dirtyPages.erase(std::unique(dirtyPages.begin(), dirtyPages.end()), dirtyPages.end());
    for (const std::uint32_t no : dirtyPages) {
        // The list can name a page that was since dropped or written. find() allocates nothing for
        // it and the page is skipped.
        Slot* slot = cache.find(no);
        if (!slot || !slot->data || !slot->dirty)
            continue;
        Slot& s = *slot;
        // For pages 5, 6, 7 and 9 the number expected after 7 is 5 + 3 = 8, so at 9 the run of
        // three is written and a new one starts.
        if (!run.empty() && no != runStart + run.size() / static_cast<std::size_t>(pageSize) && !flushRun())
            return false;
        sealPage(s.data.get(), pageSize, no);
        if (run.empty())
            runStart = no;
        // The run holds its own copy of the bytes, which is why an evicted page can be released
        // before the write.
        run.insert(run.end(), s.data.get(), s.data.get() + pageSize);
        s.dirty = false;
        --dirtyCount;
        if (evict) {
            s.data.reset();
            --loaded;
        }
        if (run.size() >= maxRun * static_cast<std::size_t>(pageSize) && !flushRun())
            return false;
    }
    dirtyPages.clear();
    if (!flushRun())
        return false;
    dirtyCount = 0;
    return true;
}

// Closes the write sequence in a fixed order: tree pages, header copy, sync, then page 0 without
// the dirty flag, and sync again. Stopped before page 0 is rewritten, the file still has its dirty
// mark; stopped during that write, it has a complete copy. With no sequence open the counter does
// not move.
bool IndexFile::Impl::flush()
{
    if (fd < 0) {
        setError(IndexError::NotOpen, QStringLiteral("index file not open"));
        return false;
    }
    if (readOnly || !diskDirty)
        return true;
    if (!usable) {
        // Damage was found during this write sequence: keep the dirty mark so the file is rebuilt.
        setError(fatalKind, fatalText);
        return false;
    }
    if (!writeDirtyPages(false))
        return false;
    ++counter;
    std::vector<std::uint8_t> page;
    if (!serializeHeader(page, false))
        return fail(IndexError::BadTag, QStringLiteral("tag directory does not fit the header page"));
    if (!writeHeader(page, true))
        return false;
    diskHeader = std::move(page);
    diskDirty = false;
    struct stat st {};
    // The cast comes before the product, which could exceed 32 bits. Shrinking waits until the new
    // header is written, so the header on disk does not count pages already cut off. After
    // dropAll() this is where the file gets smaller.
    const off_t want = static_cast<off_t>(pageCount) * pageSize;
    if (::fstat(fd, &st) == 0 && st.st_size > want) {
        if (::ftruncate(fd, want) != 0) {
            // harmless: the tail beyond pageCount is never read
        }
    }
    return true;
}

// Runs before an operation takes page pointers: those from an earlier operation may dangle
// afterwards, since both the graveyard and cached pages are released here.
void IndexFile::Impl::beginOp()
{
    graveyard.clear();
    if (fd < 0)
        return;
    const std::size_t dirtyCap = kDirtyCacheBytes / static_cast<std::size_t>(pageSize);
    // The result is not needed: a failed write clears `usable`, and the requireUsable() that
    // follows in createTag() and dropTag() reports it. That is why they call beginOp() first.
    if (dirtyCount > dirtyCap && usable && diskDirty)
        writeDirtyPages(true);
    const std::size_t cleanCap = kCleanCacheBytes / static_cast<std::size_t>(pageSize);
    if (loaded - dirtyCount <= cleanCap)
        return;
    // Leaves first: internal pages are few and on every path.
    for (int pass = 0; pass < 2 && loaded - dirtyCount > cleanCap / 2; ++pass) {
        // The limit is tested between passes, not within one. The first pass drops every clean
        // leaf; the second takes the other clean pages only if more than half the cap is still
        // loaded. Going down to half keeps the next operation from trimming again at once.
        cache.forEach([&](std::uint32_t no, Slot& s) {
            if (no >= 1 && s.data && !s.dirty && (pass == 1 || s.data[5] == 0)) {
                s.data.reset();
                --loaded;
            }
        });
    }
}

// The pointer leads into the `tags` vector and is good only until a tag is added or removed.
// IndexTag is therefore given the id.
TagState* IndexFile::Impl::tagById(std::uint32_t id)
{
    for (TagState& t : tags)
        if (t.id == id)
            return &t;
    return nullptr;
}

TagState* IndexFile::Impl::tagByName(QStringView name)
{
    for (TagState& t : tags)
        if (QStringView(t.def.name).compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// ---------------------------------------------------------------- IndexFile: tags

std::optional<IndexTag> IndexFile::tag(QStringView name)
{
    if (!d_->requireUsable())
        return std::nullopt;
    TagState* t = d_->tagByName(name);
    if (!t) {
        d_->setError(IndexError::BadTag, QStringLiteral("%1: no tag %2").arg(d_->path, name.toString()));
        return std::nullopt;
    }
    return IndexTag(d_, t->id);
}

std::optional<IndexTag> IndexFile::createTag(const TagDef& def)
{
    Impl& d = *d_;
    d.beginOp();
    if (!d.requireUsable())
        return std::nullopt;
    if (!validTagName(def.name)) {
        d.setError(IndexError::BadTag, QStringLiteral("invalid tag name \"%1\"").arg(def.name));
        return std::nullopt;
    }
    // The counter wraps to 0 after the highest 32-bit id, and 0 is an id parseHeader() refuses.
    if (d.nextTagId == 0) {
        d.setError(IndexError::BadTag, QStringLiteral("%1: the tag directory is full").arg(d.path));
        return std::nullopt;
    }
    if (d.tagByName(def.name)) {
        d.setError(IndexError::BadTag, QStringLiteral("%1: tag %2 exists").arg(d.path, def.name));
        return std::nullopt;
    }
    TagState t;
    t.id = d.nextTagId;
    t.def = def;
    t.def.name = def.name.toUpper();
    // The tag is added only to try whether the directory still fits the page, and taken out again.
    // A refused definition thus returns before requireWritable(), and a failure there leaves the
    // tags unchanged.
    d.tags.push_back(t);
    std::vector<std::uint8_t> probe;
    if (!d.serializeHeader(probe, false)) {
        d.tags.pop_back();
        d.setError(IndexError::BadTag, QStringLiteral("%1: the tag directory is full").arg(d.path));
        return std::nullopt;
    }
    d.tags.pop_back();
    if (!d.requireWritable())
        return std::nullopt;
    ++d.nextTagId;
    // The new tag has root 0, so it owns no page until entries come.
    d.tags.push_back(t);
    ++d.generation;
    return IndexTag(d_, t.id);
}

bool IndexFile::dropTag(QStringView name)
{
    Impl& d = *d_;
    d.beginOp();
    if (!d.requireUsable())
        return false;
    TagState* t = d.tagByName(name);
    if (!t) {
        d.setError(IndexError::BadTag, QStringLiteral("%1: no tag %2").arg(d.path, name.toString()));
        return false;
    }
    // If either step fails, the tag stays in the directory.
    if (!d.requireWritable() || !d.freeTree(*t))
        return false;
    // The id is copied because remove_if() moves elements, after which `t` may point at another
    // tag.
    const std::uint32_t id = t->id;
    d.tags.erase(std::remove_if(d.tags.begin(), d.tags.end(), [id](const TagState& s) { return s.id == id; }),
                 d.tags.end());
    ++d.generation;
    return true;
}

// Empties the file, definitions included, and makes a damaged one usable again. Hence it asks for
// defsOk and not for `usable`, and a caller who wants to rebuild must take the definitions first.
bool IndexFile::dropAll()
{
    Impl& d = *d_;
    d.beginOp();
    if (d.fd < 0) {
        d.setError(IndexError::NotOpen, QStringLiteral("index file not open"));
        return false;
    }
    if (!d.defsOk) {
        d.setError(d.fatalKind, d.fatalText);
        return false;
    }
    if (d.readOnly) {
        d.setError(IndexError::ReadOnly, QStringLiteral("%1: opened read-only").arg(d.path));
        return false;
    }
    d.clearError();
    // Marked before memory is cleared: until the next flush() the header on disk still lists the
    // old tags, with the dirty flag set.
    if (!d.markDirtyOnDisk())
        return false;
    // nextTagId is not reset, so an IndexTag held from before does not match a tag created later.
    d.tags.clear();
    d.pageCount = kFirstTreePage;
    d.freeTrunk = 0;
    d.freeCount = 0;
    d.collVersion = currentCollatorVersion();
    d.icuVersion = currentIcuVersion();
    d.dropAllCached();
    d.usable = true;
    d.fatalKind = IndexError::None;
    d.fatalText.clear();
    return true;
}

}  // namespace dufo
