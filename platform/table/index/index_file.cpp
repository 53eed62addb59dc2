#include "platform/table/index/index_impl.h"

#include "platform/table/index/collation.h"

#include <QFile>
#include <QRandomGenerator>

#include <unicode/uversion.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using namespace indexfmt;

namespace {

constexpr char kMagic[8] = {'D', 'u', 'f', 'o', 'I', 'd', 'x', '\x1a'};
constexpr std::uint32_t kFlagDirty = 1;
// Format 1 had the tag directory right after the collator version; format 2 adds the key format
// and the ICU version (bytes 68..75) and leaves room up to 96.
constexpr int kDirOffsetV1 = 68;
constexpr int kDirOffset = 96;
constexpr int kDirEntryFixed = 28;
constexpr std::size_t kCleanCacheBytes = 64u << 20;
constexpr std::size_t kDirtyCacheBytes = 64u << 20;
// What refresh() reads first: the fixed header fields.
constexpr std::size_t kProbeBytes = 64;

bool validPageSize(int size)
{
    return size >= 4096 && size <= 32768 && (size & (size - 1)) == 0;
}

QString sysError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool validTagName(const QString& name)
{
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (digit && i > 0)))
            return false;
    }
    return true;
}

QByteArray currentCollatorVersion() { return Collation::czech().version(); }

// The ICU build's version: the same build gives the same collator version, so an index written
// under it is checked without opening the collator.
QByteArray currentIcuVersion()
{
    UVersionInfo v{};
    u_getVersion(v);
    return QByteArray(reinterpret_cast<const char*>(v), U_MAX_VERSION_LENGTH);
}

bool collatorMatches(const QByteArray& stored, const QByteArray& storedIcu)
{
    static const QByteArray zero(U_MAX_VERSION_LENGTH, '\0');
    if (storedIcu.size() == U_MAX_VERSION_LENGTH && storedIcu != zero && storedIcu == currentIcuVersion())
        return true;
    return stored == currentCollatorVersion();
}

}  // namespace

// ---------------------------------------------------------------- IndexKeyBatch

void IndexKeyBatch::reserve(std::size_t entries, std::size_t keyBytes)
{
    items_.reserve(entries);
    bytes_.reserve(keyBytes);
}

void IndexKeyBatch::add(QByteArrayView key, std::uint32_t recno)
{
    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(key.size()), 0xffff);
    std::uint64_t raw = 0;
    if (len)
        std::memcpy(&raw, key.data(), std::min<std::size_t>(len, 8));
    // the first eight bytes as a big-endian number
    const std::uint64_t head = std::endian::native == std::endian::little ? __builtin_bswap64(raw) : raw;
    const std::size_t at = bytes_.size();
    items_.push_back(Item{head, at, static_cast<std::uint32_t>(len), recno});
    bytes_.resize(at + len);
    if (len)
        std::memcpy(bytes_.data() + at, key.data(), len);
}

void IndexKeyBatch::clear()
{
    std::vector<Item>().swap(items_);
    std::vector<char>().swap(bytes_);
}

// ---------------------------------------------------------------- Impl: errors and state

IndexFile::Impl::~Impl()
{
    if (fd >= 0)
        ::close(fd);
}

void IndexFile::Impl::setError(IndexError kind, const QString& text)
{
    errKind = kind;
    errText = text;
}

bool IndexFile::Impl::fail(IndexError kind, const QString& text)
{
    const QString full = path.isEmpty() ? text : QStringLiteral("%1: %2").arg(path, text);
    setError(kind, full);
    if (usable) {
        usable = false;
        fatalKind = kind;
        fatalText = full;
    }
    return false;
}

bool IndexFile::Impl::requireUsable()
{
    if (fd < 0) {
        setError(IndexError::NotOpen, QStringLiteral("index file not open"));
        return false;
    }
    if (!usable) {
        setError(fatalKind, fatalText);
        return false;
    }
    clearError();
    return true;
}

bool IndexFile::Impl::requireWritable()
{
    if (!requireUsable())
        return false;
    if (readOnly) {
        setError(IndexError::ReadOnly, QStringLiteral("%1: opened read-only").arg(path));
        return false;
    }
    return markDirtyOnDisk();
}

void IndexFile::Impl::reset()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    path.clear();
    readOnly = false;
    defsOk = usable = diskDirty = false;
    fatalKind = IndexError::NotOpen;
    fatalText = QStringLiteral("index file not open");
    pageSize = IndexFile::kDefaultPageSize;
    counter = stamp = 0;
    pageCount = kFirstTreePage;
    freeTrunk = freeCount = 0;
    nextTagId = 1;
    collVersion.clear();
    icuVersion.clear();
    keyFormat = 0;
    tags.clear();
    diskHeader.clear();
    cache.clear();
    dirtyPages.clear();
    loaded = dirtyCount = 0;
    graveyard.clear();
    ++generation;
}

// ---------------------------------------------------------------- Impl: file I/O

bool IndexFile::Impl::readAt(std::uint64_t offset, std::uint8_t* buf, std::size_t n, bool* shortRead)
{
    std::size_t done = 0;
    if (shortRead)
        *shortRead = false;
    while (done < n) {
        const ssize_t r = ::pread(fd, buf + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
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

bool IndexFile::Impl::sync()
{
    if (!durable)
        return true;
    if (::fdatasync(fd) != 0)
        return fail(IndexError::Io, QStringLiteral("sync failed: %1").arg(sysError()));
    return true;
}

// ---------------------------------------------------------------- Impl: header

bool IndexFile::Impl::serializeHeader(std::vector<std::uint8_t>& page, bool dirtyFlag) const
{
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
        const std::size_t need = kDirEntryFixed + static_cast<std::size_t>(name.size() + key.size() + filter.size());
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
    sealPage(p, pageSize, 0);
    return true;
}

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
    for (const TagState& t : parsed)
        nextTagId = std::max(nextTagId, t.id + 1);
    collVersion = QByteArray(reinterpret_cast<const char*>(p + 56), 4);
    keyFormat = v1 ? 0 : rd32(p + 68);
    icuVersion = v1 ? QByteArray() : QByteArray(reinterpret_cast<const char*>(p + 72), 4);
    tags = std::move(parsed);
    return true;
}

// Reads page 0 into `page`, checking magic, version and page size. Reports through fail()/setError.
bool IndexFile::Impl::readHeader(std::vector<std::uint8_t>& page)
{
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
        sealPage(copy.data(), pageSize, 0);
        page = std::move(copy);
        return true;
    }
    if (errKind == IndexError::None)
        setError(IndexError::Corrupt, QStringLiteral("%1: %2").arg(path, why));
    return false;
}

// The copy first, synced together with the pages written before, then page 0.
bool IndexFile::Impl::writeHeader(const std::vector<std::uint8_t>& page, bool withShadow)
{
    if (withShadow) {
        std::vector<std::uint8_t> copy = page;
        sealPage(copy.data(), static_cast<int>(copy.size()), kShadowPage);
        if (!writeAt(copy.size(), copy.data(), copy.size()) || !sync())
            return false;
    }
    return writeAt(0, page.data(), page.size()) && sync();
}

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
    if (!writeAt(0, page.data(), page.size()) || !sync())
        return false;
    diskHeader = std::move(page);
    diskDirty = true;
    return true;
}

bool IndexFile::Impl::writeDirtyPages(bool evict)
{
    if (dirtyCount == 0)
        return true;
    // Runs of consecutive dirty pages go out in one write.
    std::vector<std::uint8_t> run;
    std::uint32_t runStart = 0;
    auto flushRun = [&]() -> bool {
        if (run.empty())
            return true;
        const bool ok = writeAt(std::uint64_t(runStart) * static_cast<std::uint64_t>(pageSize), run.data(), run.size());
        run.clear();
        return ok;
    };
    const std::size_t maxRun = 64;
    std::sort(dirtyPages.begin(), dirtyPages.end());
    dirtyPages.erase(std::unique(dirtyPages.begin(), dirtyPages.end()), dirtyPages.end());
    for (const std::uint32_t no : dirtyPages) {
        Slot* slot = cache.find(no);
        if (!slot || !slot->data || !slot->dirty)
            continue;
        Slot& s = *slot;
        if (!run.empty() && no != runStart + run.size() / static_cast<std::size_t>(pageSize) && !flushRun())
            return false;
        sealPage(s.data.get(), pageSize, no);
        if (run.empty())
            runStart = no;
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
    const off_t want = static_cast<off_t>(pageCount) * pageSize;
    if (::fstat(fd, &st) == 0 && st.st_size > want) {
        if (::ftruncate(fd, want) != 0) {
            // harmless: the tail beyond pageCount is never read
        }
    }
    return true;
}

void IndexFile::Impl::beginOp()
{
    graveyard.clear();
    if (fd < 0)
        return;
    const std::size_t dirtyCap = kDirtyCacheBytes / static_cast<std::size_t>(pageSize);
    if (dirtyCount > dirtyCap && usable && diskDirty)
        writeDirtyPages(true);
    const std::size_t cleanCap = kCleanCacheBytes / static_cast<std::size_t>(pageSize);
    if (loaded - dirtyCount <= cleanCap)
        return;
    // Leaves first: internal pages are few and on every path.
    for (int pass = 0; pass < 2 && loaded - dirtyCount > cleanCap / 2; ++pass) {
        cache.forEach([&](std::uint32_t no, Slot& s) {
            if (no >= 1 && s.data && !s.dirty && (pass == 1 || s.data[5] == 0)) {
                s.data.reset();
                --loaded;
            }
        });
    }
}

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

// ---------------------------------------------------------------- Impl: pages

void IndexFile::Impl::dropCached(std::uint32_t no)
{
    Slot* slot = cache.find(no);
    if (!slot || !slot->data)
        return;
    Slot& s = *slot;
    if (s.dirty)
        --dirtyCount;
    s.dirty = false;
    graveyard.push_back(std::move(s.data));
    --loaded;
}

void IndexFile::Impl::dropAllCached()
{
    cache.clear();
    dirtyPages.clear();
    loaded = dirtyCount = 0;
    ++generation;
}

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
        if (kl > mk || s + entrySizeFor(leaf, kl) > pageSize) {
            why = QStringLiteral("page %1: bad entry").arg(no);
            return false;
        }
        if (!leaf) {
            const std::uint32_t c = n.entryChild(i);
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
    return true;
}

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
        if (rd16(buf.get() + 6) > (pageSize - kPageHeader) / 4 || next >= pageCount || next == kShadowPage) {
            fail(IndexError::Corrupt, QStringLiteral("page %1: bad free-list page").arg(no));
            return nullptr;
        }
    }
    s.data = std::move(buf);
    ++loaded;
    return s.data.get();
}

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

Node IndexFile::Impl::writableNode(std::uint32_t no, int level, std::uint32_t owner)
{
    Node n = node(no, level, owner);
    if (n.p)
        markDirty(no);
    return n;
}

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
    std::uint8_t* p = newPage(no);
    p[4] = kTrunk;
    wr32(p + 8, freeTrunk);
    freeTrunk = no;
    return true;
}

// ---------------------------------------------------------------- IndexFile

IndexFile::IndexFile() : d_(std::make_shared<Impl>()) { d_->reset(); }

IndexFile::~IndexFile()
{
    close();
}

// A moved-from file is a closed file.
IndexFile::IndexFile(IndexFile&& o) noexcept : d_(std::move(o.d_))
{
    o.d_ = std::make_shared<Impl>();
    o.d_->reset();
}

IndexFile& IndexFile::operator=(IndexFile&& o) noexcept
{
    if (this != &o) {
        close();
        d_ = std::move(o.d_);
        o.d_ = std::make_shared<Impl>();
        o.d_->reset();
    }
    return *this;
}

bool IndexFile::create(const QString& path, int pageSize)
{
    close();
    Impl& d = *d_;
    if (!validPageSize(pageSize)) {
        d.setError(IndexError::Version, QStringLiteral("unsupported page size %1").arg(pageSize));
        return false;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        d.setError(IndexError::Io, QStringLiteral("%1: cannot create: %2").arg(path, sysError()));
        return false;
    }
    d.fd = fd;
    d.path = path;
    d.pageSize = pageSize;
    // A fresh random counter, so that a process holding the old file sees a change.
    d.counter = QRandomGenerator::system()->generate64();
    d.collVersion = currentCollatorVersion();
    d.icuVersion = currentIcuVersion();
    d.defsOk = true;
    d.usable = true;
    std::vector<std::uint8_t> page;
    d.serializeHeader(page, false);
    if (!d.writeHeader(page, true)) {
        const IndexError k = d.errKind;
        const QString t = d.errText;
        d.reset();
        d.setError(k, t);
        return false;
    }
    d.diskHeader = std::move(page);
    d.clearError();
    return true;
}

bool IndexFile::open(const QString& path, bool readOnly)
{
    close();
    Impl& d = *d_;
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) {
        d.setError(IndexError::Io, QStringLiteral("%1: cannot open: %2").arg(path, sysError()));
        return false;
    }
    d.fd = fd;
    d.path = path;
    d.readOnly = readOnly;
    std::vector<std::uint8_t> page;
    if (!d.readHeader(page))
        return false;
    d.pageSize = static_cast<int>(page.size());
    if (!d.readValidHeader(page, true))
        return false;
    d.defsOk = true;
    d.diskHeader = page;
    auto refuse = [&](IndexError kind, const QString& text) {
        d.fatalKind = kind;
        d.fatalText = QStringLiteral("%1: %2").arg(path, text);
        d.setError(kind, d.fatalText);
        return false;
    };
    if (rd32(page.data() + 20) & kFlagDirty)
        return refuse(IndexError::Dirty, QStringLiteral("an update of the index did not finish"));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(d.pageCount) * d.pageSize)
        return refuse(IndexError::Corrupt, QStringLiteral("file is shorter than its header says"));
    if (!collatorMatches(d.collVersion, d.icuVersion))
        return refuse(IndexError::Collation,
                      QStringLiteral("written with collator version %1, this build has %2")
                          .arg(Collation::versionText(d.collVersion),
                               Collation::versionText(currentCollatorVersion())));
    d.usable = true;
    d.clearError();
    return true;
}

bool IndexFile::close()
{
    Impl& d = *d_;
    bool ok = true;
    if (d.fd >= 0 && d.diskDirty && !d.readOnly)
        ok = d.flush();
    const IndexError k = d.errKind;
    const QString t = d.errText;
    d.reset();
    if (!ok)
        d.setError(k, t);
    return ok;
}

bool IndexFile::isOpen() const { return d_->fd >= 0; }
bool IndexFile::isReadOnly() const { return d_->readOnly; }
bool IndexFile::definitionsAvailable() const { return d_->fd >= 0 && d_->defsOk; }
QString IndexFile::path() const { return d_->path; }
IndexError IndexFile::errorKind() const { return d_->errKind; }
QString IndexFile::errorText() const { return d_->errText; }
std::uint64_t IndexFile::stamp() const { return d_->stamp; }
int IndexFile::pageSize() const { return d_->pageSize; }
int IndexFile::maxKeyLength() const { return d_->maxKey(); }
QByteArray IndexFile::collatorVersion() const { return d_->collVersion; }
std::uint64_t IndexFile::changeCounter() const { return d_->counter; }
std::uint32_t IndexFile::keyFormat() const { return d_->keyFormat; }

bool IndexFile::setKeyFormat(std::uint32_t format)
{
    d_->beginOp();
    if (d_->keyFormat == format)
        return d_->requireUsable();
    if (!d_->requireWritable())
        return false;
    d_->keyFormat = format;
    return true;
}
void IndexFile::setDurable(bool durable) { d_->durable = durable; }

bool IndexFile::setStamp(std::uint64_t stamp)
{
    d_->beginOp();
    if (!d_->requireWritable())
        return false;
    d_->stamp = stamp;
    return true;
}

std::vector<TagDef> IndexFile::tags() const
{
    std::vector<TagDef> out;
    if (d_->fd < 0 || !d_->defsOk)
        return out;
    out.reserve(d_->tags.size());
    for (const TagState& t : d_->tags)
        out.push_back(t.def);
    return out;
}

std::size_t IndexFile::tagCount() const
{
    return d_->fd < 0 || !d_->defsOk ? 0 : d_->tags.size();
}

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
    if (!d.requireWritable() || !d.freeTree(*t))
        return false;
    const std::uint32_t id = t->id;
    d.tags.erase(std::remove_if(d.tags.begin(), d.tags.end(), [id](const TagState& s) { return s.id == id; }),
                 d.tags.end());
    ++d.generation;
    return true;
}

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
    if (!d.markDirtyOnDisk())
        return false;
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

bool IndexFile::beginWrite()
{
    d_->beginOp();
    return d_->requireWritable();
}

bool IndexFile::flush()
{
    d_->beginOp();
    d_->clearError();
    return d_->flush();
}

bool IndexFile::refresh()
{
    Impl& d = *d_;
    d.beginOp();
    if (d.fd < 0) {
        d.setError(IndexError::NotOpen, QStringLiteral("index file not open"));
        return false;
    }
    d.clearError();
    if (d.diskDirty)
        return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
    // The fixed fields first: the checksum of the whole page and the change counter are among
    // them. Every header write either bumps the counter or sets the dirty flag, so unchanged
    // fixed fields mean an unchanged page.
    if (d.diskHeader.size() >= kProbeBytes) {
        std::uint8_t head[kProbeBytes];
        bool shortRead = false;
        if (d.readAt(0, head, kProbeBytes, &shortRead) && std::memcmp(head, d.diskHeader.data(), kProbeBytes) == 0)
            return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
        d.clearError();
    }
    std::vector<std::uint8_t> page;
    if (!d.readHeader(page)) {
        d.usable = false;
        d.fatalKind = d.errKind;
        d.fatalText = d.errText;
        return false;
    }
    if (page == d.diskHeader)
        return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
    d.pageSize = static_cast<int>(page.size());  // another process may have recreated the file
    if (!d.readValidHeader(page, true)) {
        d.usable = false;
        d.fatalKind = d.errKind;
        d.fatalText = d.errText;
        d.dropAllCached();
        return false;
    }
    d.diskHeader = page;
    d.dropAllCached();
    d.usable = false;
    struct stat st {};
    if (rd32(page.data() + 20) & kFlagDirty) {
        d.fatalKind = IndexError::Dirty;
        d.fatalText = QStringLiteral("%1: an update of the index did not finish").arg(d.path);
    } else if (::fstat(d.fd, &st) != 0 || st.st_size < static_cast<off_t>(d.pageCount) * d.pageSize) {
        d.fatalKind = IndexError::Corrupt;
        d.fatalText = QStringLiteral("%1: file is shorter than its header says").arg(d.path);
    } else if (!collatorMatches(d.collVersion, d.icuVersion)) {
        d.fatalKind = IndexError::Collation;
        d.fatalText = QStringLiteral("%1: written with another collator version").arg(d.path);
    } else {
        d.usable = true;
        d.fatalKind = IndexError::None;
        d.fatalText.clear();
        return true;
    }
    d.setError(d.fatalKind, d.fatalText);
    return false;
}

}  // namespace dufo
