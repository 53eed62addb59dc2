// Positioned file I/O, and the write journal that keeps a record write across a page boundary all-
// or-nothing.
#include "platform/table/file/dbf_io.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo::dbfimpl {

// Reads and writes byte ranges at explicit offsets, so nothing here depends on a shared file
// position, and reports failures as text through an optional error pointer. writeAt and
// reserveSpace first ask spaceFor, which can imitate a nearly full disk. WriteJournal builds on
// the same calls: write stores a checksummed copy of the bytes, then writes the table, then clears
// the copy, and recover replays a copy left by a process that died in between.
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

unsigned newFileMode()
{
    // The umask is read from the kernel's status file: setting it to read it back would race
    // with other threads creating files.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        // A blank line still carries its newline, so an empty array means there is nothing more to
        // read.
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The mask is printed in octal: 0022 gives 0666 & ~022 = 0644.
                const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666u & ~mask;
            }
        }
    }
    // The fallback has to change the mask to learn it. It sets 022 rather than 0, so a file
    // another thread creates in that moment does not become writable by everyone.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

static void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

namespace {

// The test's full disk: the space left, and how far each file already holds space.
struct SpaceLimit {
    // Checked before the mutex is taken, so writes cost no lock while no limit is set.
    std::atomic<bool> active{false};
    std::mutex mutex;
    std::int64_t left = 0;
    // Keyed by device and inode, so several descriptors of one file share one entry and its space
    // is charged once.
    std::map<std::pair<dev_t, ino_t>, std::int64_t> held;
};
SpaceLimit& spaceLimit()
{
    static SpaceLimit s;
    return s;
}

// How many of the n bytes at offset the test's disk takes (all of them when no limit is set);
// the space they need is taken from it.
std::size_t spaceFor(int fd, std::int64_t offset, std::size_t n, bool whole)
{
    SpaceLimit& s = spaceLimit();
    if (!s.active.load(std::memory_order_relaxed))
        return n;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return n;
    const std::lock_guard<std::mutex> lock(s.mutex);
    std::int64_t& held = s.held[{st.st_dev, st.st_ino}];
    // The file may have grown since the last call, while space reserved past its end does not show
    // in st_size; the larger of the two is what it already holds.
    held = std::max<std::int64_t>(held, st.st_size);
    const std::int64_t end = offset + std::int64_t(n);
    if (end <= held)
        return n;
    // Only the part past the held space is charged: with 100 bytes held, 30 bytes at offset 90 end
    // at 120 and need 20.
    const std::int64_t need = end - std::max(held, offset);
    if (need <= s.left) {
        s.left -= need;
        held = end;
        return n;
    }
    // A reservation gets everything or nothing. A write gets nothing when even the remaining space
    // ends at or before its offset.
    if (whole || held + s.left <= offset)
        return 0;
    // With 100 held, 10 left and a write at offset 90, 100 + 10 - 90 = 20 bytes fit: 10 over old
    // space and 10 new.
    const std::size_t fits = std::size_t(held + s.left - offset);
    held += s.left;
    s.left = 0;
    return fits;
}

}  // namespace

void setSpaceLimitForTests(std::optional<std::int64_t> bytes)
{
    SpaceLimit& s = spaceLimit();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.held.clear();
    s.left = bytes.value_or(0);
    // Stored last, after the counters are set, and still under the lock that spaceFor takes before
    // using them.
    s.active.store(bytes.has_value());
}

bool reserveSpace(int fd, std::int64_t offset, std::int64_t n)
{
    // With whole set, the answer is 0 or n, so 0 means refusal unless n itself is 0.
    if (spaceFor(fd, offset, std::size_t(n), true) == 0 && n > 0) {
        errno = ENOSPC;
        return false;
    }
    int r;
    do
        r = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(offset), off_t(n));
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool readAt(int fd, void* buf, std::size_t n, std::int64_t offset, QString* error)
{
    const std::int64_t got = readSomeAt(fd, buf, n, offset, error);
    if (got < 0)
        return false;
    // readSomeAt treats the end of the file as success with a smaller count; here a short count is
    // an error, and buf may already be partly filled.
    if (std::size_t(got) != n) {
        setError(error, QStringLiteral("unexpected end of file"));
        return false;
    }
    return true;
}

std::int64_t readSomeAt(int fd, void* buf, std::size_t n, std::int64_t offset, QString* error)
{
    char* p = static_cast<char*>(buf);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pread(fd, p + done, n - done, off_t(offset + std::int64_t(done)));
        if (r < 0) {
            // A signal arrived before any byte was read; the same range is asked for again.
            if (errno == EINTR)
                continue;
            setError(error, QStringLiteral("read error: %1").arg(errnoText()));
            return -1;
        }
        // End of file: the loop stops, and the caller sees a count below n.
        if (r == 0)
            break;
        done += std::size_t(r);
    }
    return std::int64_t(done);
}

bool writeAt(int fd, const void* buf, std::size_t n, std::int64_t offset, QString* error,
             std::size_t* written)
{
    const char* p = static_cast<const char*>(buf);
    // Without a test limit room equals n, and the loop below simply runs until everything is
    // written.
    const std::size_t room = spaceFor(fd, offset, n, false);
    std::size_t done = 0;
    while (done < n) {
        // pwrite may take fewer bytes than asked, so each round continues at done. Once room is
        // used up, the comma expression sets errno and yields -1, which sends the simulated full
        // disk through the same error path as a real one.
        const ssize_t r = done < room ? ::pwrite(fd, p + done, room - done, off_t(offset + std::int64_t(done)))
                                      : (errno = ENOSPC, -1);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            // A failure can leave the first done bytes in the file; written tells the caller how
            // many.
            setError(error, QStringLiteral("write error: %1").arg(errnoText()));
            if (written)
                *written = done;
            return false;
        }
        done += std::size_t(r);
    }
    if (written)
        *written = done;
    return true;
}

std::optional<std::int64_t> fileSize(int fd, QString* error)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        setError(error, QStringLiteral("stat failed: %1").arg(errnoText()));
        return std::nullopt;
    }
    return std::int64_t(st.st_size);
}

// Syncing the folder makes a newly created or renamed entry in it durable, which syncing the file
// alone does not promise.
bool syncDirectoryOf(const QString& path, QString* error)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("cannot open folder: %1").arg(errnoText()));
        return false;
    }
    // EINVAL comes from file systems that cannot sync a folder, and counts as success.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok)
        setError(error, QStringLiteral("folder sync failed: %1").arg(errnoText()));
    ::close(fd);
    return ok;
}

// The inversion on entry and exit cancels out between calls, so passing an earlier result as crc
// continues it: crc32(b, crc32(a)) equals the checksum of a followed by b. The journal uses this
// to cover its header fields and data without joining them.
std::uint32_t crc32(const void* data, std::size_t n, std::uint32_t crc)
{
    // Built once, on first use; initialising a local static is thread-safe.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    const auto* p = static_cast<const std::uint8_t*>(data);
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// --- WriteJournal

namespace {
constexpr char kMagic[4] = {'D', 'J', 'N', '1'};
// Fields start at 0, 4, 12, 16 and 24, and the data at 28. write and recover both use these
// positions, so a change must be made in both.
constexpr int kHead = 28;  // magic, offset, length, inode of the table, crc

// Writes the low byte first whatever the host's byte order, so the journal's layout is fixed.
void put32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
void put64(char* p, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
std::uint32_t get32(const char* p)
{
    std::uint32_t v = 0;
    // The cast to an unsigned byte matters: a negative char would otherwise spread its sign bits
    // over the bytes already gathered.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::uint8_t(p[i]);
    return v;
}
std::uint64_t get64(const char* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | std::uint8_t(p[i]);
    return v;
}
std::uint64_t inodeOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return 0;
    // The device number is mixed into the top 16 bits, because inode numbers are unique only
    // within one file system.
    return std::uint64_t(st.st_ino) ^ (std::uint64_t(st.st_dev) << 48);
}
}  // namespace

WriteJournal::~WriteJournal()
{
    close();
}

QString WriteJournal::pathFor(const QString& tablePath)
{
    return tablePath + QStringLiteral(".jnl");
}

bool WriteJournal::open(const QString& tablePath, bool create, QString* error)
{
    // Lets one object be reopened for another table without leaking the earlier descriptor.
    close();
    const QByteArray p = QFile::encodeName(pathFor(tablePath));
    int flags = O_RDWR | O_CLOEXEC;
    if (create)
        flags |= O_CREAT;
    fd_ = ::open(p.constData(), flags, 0666);
    // A journal that may not be written can still be opened for reading, so pending can see an
    // entry in it.
    if (fd_ < 0 && !create)
        fd_ = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        // Success here leaves fd_ at -1; isOpen tells the two outcomes apart.
        if (errno == ENOENT || errno == EACCES || errno == EROFS || errno == EPERM)
            return true;  // no journal: nothing to redo, writes go straight to the table
        setError(error, QStringLiteral("cannot open the write journal: %1").arg(errnoText()));
        return false;
    }
    return true;
}

void WriteJournal::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool WriteJournal::write(int dataFd, std::int64_t offset, QByteArrayView bytes, QString* error)
{
    if (fd_ < 0)
        return writeAt(dataFd, bytes.data(), std::size_t(bytes.size()), offset, error);
    QByteArray entry(kHead + bytes.size(), '\0');
    char* e = entry.data();
    std::memcpy(e, kMagic, 4);
    put64(e + 4, std::uint64_t(offset));
    put32(e + 12, std::uint32_t(bytes.size()));
    put64(e + 16, inodeOf(dataFd));
    std::memcpy(e + kHead, bytes.data(), std::size_t(bytes.size()));
    // The checksum covers the 20 bytes of offset, length and identity, then the data. The magic
    // and the checksum itself stay outside.
    std::uint32_t crc = crc32(e + 4, 20);
    crc = crc32(e + kHead, std::size_t(bytes.size()), crc);
    put32(e + 24, crc);
    // The entry must be complete before the table is touched. A process killed during this step
    // leaves the table unchanged, and one killed during the next leaves an entry that recover can
    // replay.
    if (!writeAt(fd_, e, std::size_t(entry.size()), 0, error))
        return false;
    if (!writeAt(dataFd, bytes.data(), std::size_t(bytes.size()), offset, error))
        return false;
    // Zeroing the magic is enough to retire the entry. Its other bytes stay until the next entry
    // overwrites them, and the stored length keeps any older tail from being read.
    const char zero[4] = {0, 0, 0, 0};
    return writeAt(fd_, zero, 4, 0, error);
}

bool WriteJournal::pending(QString* error)
{
    if (fd_ < 0)
        return false;
    char magic[4] = {0, 0, 0, 0};
    const std::int64_t got = readSomeAt(fd_, magic, 4, 0, error);
    // A journal shorter than 4 bytes, such as one just created, holds no entry.
    return got == 4 && std::memcmp(magic, kMagic, 4) == 0;
}

bool WriteJournal::recover(int dataFd, bool* redone, QString* error)
{
    if (redone)
        *redone = false;
    if (fd_ < 0)
        return true;
    char head[kHead];
    const std::int64_t got = readSomeAt(fd_, head, kHead, 0, error);
    if (got < 0)
        return false;
    // Too short for a header, or already cleared: there is nothing to redo, and that is success.
    if (got < kHead || std::memcmp(head, kMagic, 4) != 0)
        return true;
    const std::uint64_t offset = get64(head + 4);
    const std::uint32_t length = get32(head + 12);
    const std::uint64_t inode = get64(head + 16);
    const std::uint32_t crc = get32(head + 24);
    bool complete = false;
    QByteArray data;
    // The stored length is compared with the real file size before memory is set aside for it, as
    // a torn header may hold any number.
    const auto size = fileSize(fd_, error);
    if (!size)
        return false;
    // an entry for another file (a copied journal, a table replaced since) is dropped
    if (inode == inodeOf(dataFd) && length <= 1u << 20 && std::int64_t(length) + kHead <= *size
        && offset < (1ull << 40)) {
        data.resize(qsizetype(length));
        if (!readAt(fd_, data.data(), length, kHead, error))
            return false;
        // The same two ranges in the same order as in write; a mismatch means the entry was not
        // fully written, so the table was not yet touched.
        std::uint32_t c = crc32(head + 4, 20);
        c = crc32(data.constData(), length, c);
        complete = c == crc;
    }
    if (complete) {
        // Replaying puts the same bytes at the same offset, so repeating it does no harm. If it
        // fails, the entry is kept for another attempt.
        if (!writeAt(dataFd, data.constData(), length, std::int64_t(offset), error))
            return false;
        if (redone)
            *redone = true;
    }
    // Reached for replayed and dropped entries alike, so a rejected one is not examined again.
    const char zero[4] = {0, 0, 0, 0};
    return writeAt(fd_, zero, 4, 0, error);
}

}  // namespace dufo::dbfimpl
