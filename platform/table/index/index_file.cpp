// IndexFile: the key batch, errors and state, the public calls of the file.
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
using namespace indeximpl;

namespace {

// What refresh() reads first: the fixed header fields.
constexpr std::size_t kProbeBytes = 64;

}  // namespace

namespace indeximpl {

// Runs the life cycle of an index file (create, open, refresh, flush, close) and keeps the error
// state that gates access to it. requireUsable() and requireWritable() either let a call through
// or report why not; the first fail() on a usable file shuts it and records the reason. open() and
// refresh() judge a file by the same checks in the same order: header, dirty flag, length,
// collator version. IndexKeyBatch gathers keys in one buffer, each with a numeric head for quick
// comparison.
bool validPageSize(int size)
{
    return size >= 4096 && size <= 32768 && (size & (size - 1)) == 0;
}

// Reads errno as it stands now, so call it straight after the failed system call, before anything
// else can change it.
QString sysError() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool validTagName(const QString& name)
{
    if (name.isEmpty() || name.size() > 10)
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // ASCII letters only, so accented ones are refused. Digits pass from the second character
        // on: "A1" is valid, "1A" is not.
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

// The ICU version is tried first because it needs no collator. A stored one that is absent, all
// zero or different decides nothing: the collator versions are then compared, so an index from
// another ICU build still matches if its collator version is the same.
bool collatorMatches(const QByteArray& stored, const QByteArray& storedIcu)
{
    static const QByteArray zero(U_MAX_VERSION_LENGTH, '\0');
    if (storedIcu.size() == U_MAX_VERSION_LENGTH && storedIcu != zero && storedIcu == currentIcuVersion())
        return true;
    return stored == currentCollatorVersion();
}

}  // namespace indeximpl

// ---------------------------------------------------------------- IndexKeyBatch

void IndexKeyBatch::reserve(std::size_t entries, std::size_t keyBytes)
{
    items_.reserve(entries);
    bytes_.reserve(keyBytes);
}

void IndexKeyBatch::add(QByteArrayView key, std::uint32_t recno)
{
    // Keys longer than 65535 bytes are cut to that length.
    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(key.size()), 0xffff);
    // Starts at zero so that a short key is padded on the right: "AB" gives the head
    // 0x4142000000000000. Different heads order two keys as their bytes do; equal heads decide
    // nothing, since "A" and "A" followed by a zero byte share one, and the full keys must be
    // compared.
    std::uint64_t raw = 0;
    if (len)
        std::memcpy(&raw, key.data(), std::min<std::size_t>(len, 8));
    // the first eight bytes as a big-endian number
    const std::uint64_t head = std::endian::native == std::endian::little ? __builtin_bswap64(raw) : raw;
    const std::size_t at = bytes_.size();
    // The item keeps an offset, not a pointer, because the resize below may move the buffer.
    items_.push_back(Item{head, at, static_cast<std::uint32_t>(len), recno});
    bytes_.resize(at + len);
    if (len)
        std::memcpy(bytes_.data() + at, key.data(), len);
}

void IndexKeyBatch::clear()
{
    // vector::clear() would keep the capacity; swapping with an empty temporary gives the memory
    // back.
    std::vector<Item>().swap(items_);
    std::vector<char>().swap(bytes_);
}

// ---------------------------------------------------------------- Impl: errors and state

IndexFile::Impl::~Impl()
{
    // Only the descriptor is released here. Pending changes are written by IndexFile::close(),
    // which has to run before the last owner lets go.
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
    // Only the first failure of a usable file becomes the fatal one. Later failures change just
    // the current error, and requireUsable() goes on reporting the first.
    if (usable) {
        usable = false;
        fatalKind = kind;
        fatalText = full;
    }
    return false;
}

// Gate for calls that need a sound file. A refusal restores the recorded reason as the current
// error, whatever other calls have set since; success clears the error left by an earlier call.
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
    // The mark comes last, so a closed, damaged or read-only file is refused before anything is
    // written. Callers change their state only after this returns true.
    return markDirtyOnDisk();
}

// Turns the object into a closed file without flushing, so pending changes are dropped. The
// durable setting is not touched and holds for the next file opened through this object.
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
    // Counts on instead of restarting, so a position remembered before the reset cannot pass for a
    // current one.
    ++generation;
}

// ---------------------------------------------------------------- IndexFile

IndexFile::IndexFile() : d_(std::make_shared<Impl>()) { d_->reset(); }

IndexFile::~IndexFile()
{
    static_cast<void>(close());  // errors are lost here: callers that care close first
}

// A moved-from file is a closed file.
IndexFile::IndexFile(IndexFile&& o) noexcept : d_(std::move(o.d_))
{
    // The other methods dereference d_ unchecked, so the source needs a new Impl. Tag handles and
    // cursors share the old Impl and therefore follow the file to its new owner.
    o.d_ = std::make_shared<Impl>();
    o.d_->reset();
}

IndexFile& IndexFile::operator=(IndexFile&& o) noexcept
{
    if (this != &o) {
        // Closing resets the old Impl, so handles that still share it find no open file.
        static_cast<void>(close());  // the file given up; callers that care close first
        d_ = std::move(o.d_);
        o.d_ = std::make_shared<Impl>();
        o.d_->reset();
    }
    return *this;
}

bool IndexFile::create(const QString& path, int pageSize)
{
    static_cast<void>(close());  // a file still open is given up
    Impl& d = *d_;
    // Checked before the open below, whose O_TRUNC would already have emptied an existing file.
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
        // The object goes back to closed, though the file just created or emptied stays on disk.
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
    static_cast<void>(close());  // a file still open is given up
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
    // The length of the header page just read replaces the default set by reset().
    d.pageSize = static_cast<int>(page.size());
    if (!d.readValidHeader(page, true))
        return false;
    d.defsOk = true;
    // Kept even if a check below refuses the file: refresh() compares with it to see whether
    // another process has changed the header since.
    d.diskHeader = page;
    // A refused file stays open with its definitions readable, but usable remains false, so
    // requireUsable() reports this error. The descriptor is kept so that refresh() can judge the
    // file again.
    auto refuse = [&](IndexError kind, const QString& text) {
        d.fatalKind = kind;
        d.fatalText = QStringLiteral("%1: %2").arg(path, text);
        d.setError(kind, d.fatalText);
        return false;
    };
    // Tested before the length, so a file left both dirty and short by an unfinished update is
    // reported as Dirty.
    if (rd32(page.data() + 20) & kFlagDirty)
        return refuse(IndexError::Dirty, QStringLiteral("an update of the index did not finish"));
    struct stat st {};
    // The cast makes the product an off_t: 600000 pages of 8192 bytes are 4915200000, too much for
    // 32 bits. A file longer than its header says is accepted.
    if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(d.pageCount) * d.pageSize)
        return refuse(IndexError::Corrupt, QStringLiteral("file is shorter than its header says"));
    // Last, because it may have to open the collator, which the cheaper checks can spare.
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
    // The file is closed even when the flush failed. What was not written is lost, and the error
    // set again below is what the caller has left to act on.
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
    // Setting the format already held starts no write sequence and so also succeeds on a read-only
    // file, but it still fails on a closed or refused one.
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
    // Changed in memory only; it reaches the disk with the next flush(). Unlike setKeyFormat(), an
    // equal value still starts a write sequence.
    d_->stamp = stamp;
    return true;
}

std::vector<TagDef> IndexFile::tags() const
{
    std::vector<TagDef> out;
    // Asks for defsOk, not usable, so that the definitions of a Dirty or Collation file can be
    // read for a rebuild. An empty result may thus mean no tags or no readable definitions.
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
    // During a write sequence of our own, the changes in memory are newer than the disk and
    // reloading would drop them, so just the present state is reported.
    if (d.diskDirty)
        return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
    // The fixed fields first: the checksum of the whole page and the change counter are among
    // them. Every header write either bumps the counter or sets the dirty flag, so unchanged
    // fixed fields mean an unchanged page.
    if (d.diskHeader.size() >= kProbeBytes) {
        std::uint8_t head[kProbeBytes];
        bool shortRead = false;
        // An unchanged header means an unchanged verdict too: a file refused as Dirty is refused
        // again until its header changes.
        if (d.readAt(0, head, kProbeBytes, &shortRead) && std::memcmp(head, d.diskHeader.data(), kProbeBytes) == 0)
            return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
        // A failed or short probe is not yet an error; the full read below decides.
        d.clearError();
    }
    std::vector<std::uint8_t> page;
    if (!d.readHeader(page)) {
        d.usable = false;
        d.fatalKind = d.errKind;
        d.fatalText = d.errText;
        return false;
    }
    // The probe may have failed, or differed from a header whose copy stands in for it, while the
    // page as a whole is the one already known. The cached pages then stay.
    if (page == d.diskHeader)
        return d.usable ? true : (d.setError(d.fatalKind, d.fatalText), false);
    d.pageSize = static_cast<int>(page.size());  // another process may have recreated the file
    if (!d.readValidHeader(page, true)) {
        d.usable = false;
        d.fatalKind = d.errKind;
        d.fatalText = d.errText;
        // The cached pages belong to the previous header and must not be used with the new one.
        d.dropAllCached();
        return false;
    }
    // Stored before the checks, so that the next refresh() repeats their verdict instead of
    // reading everything again.
    d.diskHeader = page;
    d.dropAllCached();
    // The file has to earn usable again through the checks below. This is also how a file refused
    // earlier recovers once another process has finished or rebuilt it.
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
        // All checks passed: the fatal error of an earlier refusal is wiped, so it cannot be
        // reported later for a sound file.
        d.usable = true;
        d.fatalKind = IndexError::None;
        d.fatalText.clear();
        return true;
    }
    d.setError(d.fatalKind, d.fatalText);
    return false;
}

}  // namespace dufo
