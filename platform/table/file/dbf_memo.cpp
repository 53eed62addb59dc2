// Memo files.
#include "platform/table/file/dbf_memo.h"

#include "platform/table/file/dbf_io.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace dufo::dbfimpl {

namespace {

// Stores memos as runs of fixed-size blocks and addresses each by the number of its first block.
// open takes the block size from the header, and read and write turn block numbers into byte
// offsets with it. write places a memo at the end of the file, or at the caller's cached position,
// and only then moves the header's next-free pointer. The three formats share this path and differ
// in byte order, in the memo's prefix and in how its end is found.
constexpr int kHeaderSize = 512;

// Each byte is made unsigned before shifting, since a negative char would set the bits above it.
std::uint32_t be32(const char* p)
{
    return (std::uint32_t(std::uint8_t(p[0])) << 24) | (std::uint32_t(std::uint8_t(p[1])) << 16)
        | (std::uint32_t(std::uint8_t(p[2])) << 8) | std::uint32_t(std::uint8_t(p[3]));
}
void putBe32(char* p, std::uint32_t v)
{
    p[0] = char(v >> 24);
    p[1] = char(v >> 16);
    p[2] = char(v >> 8);
    p[3] = char(v);
}
using dbfimpl::le32;
using dbfimpl::putLe32;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

// Reads the header only for the block size; the next-free pointer is left to write. On failure the
// result is null, and the destructor closes a descriptor that was already open.
std::unique_ptr<MemoFile> MemoFile::open(const QString& path, Format format, bool writable,
                                         QString* error)
{
    std::unique_ptr<MemoFile> m(new MemoFile);
    m->path_ = path;
    m->format_ = format;
    const QByteArray p = QFile::encodeName(path);
    m->fd_ = ::open(p.constData(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (m->fd_ < 0) {
        setError(error, QStringLiteral("cannot open memo file %1: %2").arg(path, errnoText()));
        return nullptr;
    }
    char head[kHeaderSize];
    // Zeroed first, so header bytes that a short file lacks read as 0.
    std::memset(head, 0, sizeof head);
    const std::int64_t got = readSomeAt(m->fd_, head, sizeof head, 0, error);
    if (got < 0)
        return nullptr;
    // Eight bytes are the least that hold the .fpt block size at offsets 6 and 7.
    if (got < 8) {
        setError(error, QStringLiteral("memo file %1 is damaged (no header)").arg(path));
        return nullptr;
    }
    switch (format) {
    case Format::Fpt: {
        // High byte first: 0x00 0x40 is 64.
        const int bs = (std::uint8_t(head[6]) << 8) | std::uint8_t(head[7]);
        m->blockSize_ = bs == 0 ? 1 : bs;  // block size 0 stands for single bytes
        break;
    }
    case Format::Dbt3:
        m->blockSize_ = 512;
        break;
    case Format::Dbt4: {
        // Low byte first, at offsets 20 and 21, so 22 bytes must have been read. A missing or zero
        // size becomes 512.
        const int bs = got >= 22 ? (std::uint8_t(head[20]) | (std::uint8_t(head[21]) << 8)) : 0;
        m->blockSize_ = bs == 0 ? 512 : bs;
        break;
    }
    }
    return m;
}

// blockSize matters only for .fpt, where it must be above 0 because it divides, and must fit the
// two bytes that hold it. The .dbt formats always get 512-byte blocks.
bool MemoFile::initialize(int fd, Format format, int blockSize, QString* error)
{
    if (::ftruncate(fd, 0) != 0) {
        setError(error, QStringLiteral("cannot truncate memo file: %1").arg(errnoText()));
        return false;
    }
    char head[kHeaderSize];
    std::memset(head, 0, sizeof head);
    switch (format) {
    case Format::Fpt: {
        // The header's 512 bytes rounded up to whole blocks: size 64 gives first block 8, and size
        // 1024 gives (512 + 1023) / 1024 = 1.
        const std::uint32_t first = std::uint32_t((kHeaderSize + blockSize - 1) / blockSize);
        putBe32(head, first);
        head[6] = char((blockSize >> 8) & 0xFF);
        head[7] = char(blockSize & 0xFF);
        break;
    }
    case Format::Dbt3:
        putLe32(head, 1);
        head[16] = 0x03;  // dBase III version mark
        break;
    case Format::Dbt4:
        putLe32(head, 1);
        head[20] = char(512 & 0xFF);
        head[21] = char(512 >> 8);
        break;
    }
    return writeAt(fd, head, sizeof head, 0, error);
}

MemoFile::~MemoFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The same rounding as in initialize. The result is at least 1, so block 0 is never a memo.
std::uint32_t MemoFile::firstBlock() const
{
    return std::uint32_t((kHeaderSize + blockSize_ - 1) / blockSize_);
}

std::optional<QByteArray> MemoFile::read(std::uint32_t block, std::uint32_t* type, QString* error)
{
    // Asked for on every read, so memos appended since the file was opened are within bounds.
    const auto size = fileSize(fd_, error);
    if (!size)
        return std::nullopt;
    // Widened before multiplying: a large block number times the block size can exceed 32 bits.
    const std::int64_t offset = std::int64_t(block) * blockSize_;
    if (block < firstBlock()) {
        setError(error, QStringLiteral("memo pointer %1 points into the header of memo file %2 (data starts at block %3)")
                            .arg(block).arg(path_).arg(firstBlock()));
        return std::nullopt;
    }
    if (offset >= *size) {
        setError(error, QStringLiteral("memo pointer %1 outside memo file %2").arg(block).arg(path_));
        return std::nullopt;
    }
    // The default for .dbt memos, which store no type; the .fpt branch replaces it.
    if (type)
        *type = kTypeText;
    char head[8];
    const std::int64_t got = readSomeAt(fd_, head, 8, offset, error);
    if (got < 0)
        return std::nullopt;

    if (format_ == Format::Fpt) {
        if (got < 8) {
            setError(error, QStringLiteral("memo block %1 of %2 is cut short").arg(block).arg(path_));
            return std::nullopt;
        }
        const std::uint32_t length = be32(head + 4);
        if (type)
            *type = be32(head);
        // The length comes from the file, so it is checked against the bytes after the 8-byte
        // prefix before anything is allocated. In a 1024-byte file, a memo at offset 512 can hold
        // at most 504 bytes.
        if (std::int64_t(length) > *size - offset - 8 || length > 0x7FFFFF00u) {
            setError(error, QStringLiteral("memo block %1 of %2 is damaged (length %3)")
                                .arg(block).arg(path_).arg(length));
            return std::nullopt;
        }
        // Left unfilled because readAt either fills the whole length or fails.
        QByteArray data(qsizetype(length), Qt::Uninitialized);
        if (!readAt(fd_, data.data(), length, offset + 8, error))
            return std::nullopt;
        return data;
    }

    // Only a block with this exact prefix is read by length. In a Dbt4 file, a block without it
    // falls through to the search for an end mark.
    if (format_ == Format::Dbt4 && got == 8 && std::uint8_t(head[0]) == 0xFF
        && std::uint8_t(head[1]) == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
        const std::uint32_t total = le32(head + 4);
        // The stored total includes the 8-byte prefix, so 8 is an empty memo and anything less is
        // damage.
        if (total < 8 || std::int64_t(total) > *size - offset || total > 0x7FFFFF00u) {
            setError(error, QStringLiteral("memo block %1 of %2 is damaged").arg(block).arg(path_));
            return std::nullopt;
        }
        QByteArray data(qsizetype(total - 8), Qt::Uninitialized);
        if (!readAt(fd_, data.data(), total - 8, offset + 8, error))
            return std::nullopt;
        return data;
    }

    // dBase III: up to the end mark, within kMaxDbt3Length
    QByteArray data;
    char buf[4096];
    std::int64_t at = offset;
    for (;;) {
        const std::int64_t n = readSomeAt(fd_, buf, sizeof buf, at, error);
        if (n < 0)
            return std::nullopt;
        // A memo that runs to the end of the file without a mark is accepted as it stands.
        if (n == 0)
            break;
        // The first 0x1A ends the memo, and the bytes after it in the buffer are ignored.
        const void* end = std::memchr(buf, 0x1A, std::size_t(n));
        if (end) {
            data.append(buf, static_cast<const char*>(end) - buf);
            break;
        }
        data.append(buf, qsizetype(n));
        // Checked after each chunk, so a missing mark cannot pull the rest of a large file into
        // memory.
        if (data.size() > kMaxDbt3Length) {
            setError(error, QStringLiteral("memo block %1 of %2 has no end mark").arg(block).arg(path_));
            return std::nullopt;
        }
        at += n;
    }
    // Needed again because the loop can end on a chunk that was appended without passing the check
    // inside it.
    if (data.size() > kMaxDbt3Length) {
        setError(error, QStringLiteral("memo block %1 of %2 has no end mark").arg(block).arg(path_));
        return std::nullopt;
    }
    return data;
}

std::optional<std::uint32_t> MemoFile::write(QByteArrayView data, std::uint32_t type,
                                             std::optional<std::uint32_t>* nextCache, QString* error)
{
    // The .dbt limit is the one read applies, so a memo accepted here is not refused later for its
    // length.
    if (data.size() > (format_ == Format::Dbt3 ? kMaxDbt3Length : 0x7FFF0000)) {
        setError(error, QStringLiteral("memo too long"));
        return std::nullopt;
    }
    std::uint32_t next = 0;
    // A cached position is used without looking at the file, so it is right only while nobody else
    // appends.
    if (nextCache && *nextCache) {
        next = **nextCache;
    } else {
        char head[4];
        if (!readAt(fd_, head, 4, 0, error))
            return std::nullopt;
        next = format_ == Format::Fpt ? be32(head) : le32(head);
        // never below the end of the file: blocks past the pointer may be in use by a writer
        // that died before updating it, or the pointer may be wrong; never past it either: a
        // pointer beyond the end would grow the file by the gap
        const auto size = fileSize(fd_, error);
        if (!size)
            return std::nullopt;
        // File size rounded up to a block: 700 bytes with blocks of 64 give (700 + 63) / 64 = 11,
        // so the memo starts at byte 704.
        const std::int64_t endBlock = (*size + blockSize_ - 1) / blockSize_;
        if (std::int64_t(next) != endBlock) {
            if (endBlock > 0xFFFFFFFFll) {
                setError(error, QStringLiteral("memo file %1 is full").arg(path_));
                return std::nullopt;
            }
            next = std::uint32_t(endBlock);
        }
    }
    // Keeps a memo out of the header area when the file is shorter than its header.
    if (next < firstBlock())
        next = firstBlock();

    QByteArray block;
    // dBase III adds two end marks, the others an 8-byte prefix. With blocks of 64, a 100-byte
    // .fpt memo needs 108 bytes, so 2 blocks.
    const qsizetype payload = data.size() + (format_ == Format::Dbt3 ? 2 : 8);
    const qsizetype blocks = (payload + blockSize_ - 1) / blockSize_;
    // The next-free pointer is 32 bits wide, so the block after this memo must still have a number
    // that fits.
    if (std::uint64_t(next) + std::uint64_t(blocks) > 0xFFFFFFFFull) {
        setError(error, QStringLiteral("memo file %1 is full").arg(path_));
        return std::nullopt;
    }
    // Whole blocks are written with zero padding, so the file ends on a block boundary and its
    // size agrees with the new pointer.
    block.resize(blocks * blockSize_);
    std::memset(block.data(), 0, std::size_t(block.size()));
    char* b = block.data();
    switch (format_) {
    case Format::Fpt:
        putBe32(b, type);
        putBe32(b + 4, std::uint32_t(data.size()));
        std::memcpy(b + 8, data.data(), std::size_t(data.size()));
        break;
    case Format::Dbt3:
        std::memcpy(b, data.data(), std::size_t(data.size()));
        b[data.size()] = 0x1A;
        b[data.size() + 1] = 0x1A;
        break;
    case Format::Dbt4:
        b[0] = char(0xFF);
        b[1] = char(0xFF);
        b[2] = 0x08;
        b[3] = 0x00;
        // The stored length counts the prefix, as read expects when it subtracts 8.
        putLe32(b + 4, std::uint32_t(data.size() + 8));
        std::memcpy(b + 8, data.data(), std::size_t(data.size()));
        break;
    }
    // The memo goes first. If the process dies before the pointer is updated, an uncached write
    // sees the longer file and starts after these blocks.
    if (!writeAt(fd_, block.constData(), std::size_t(block.size()), std::int64_t(next) * blockSize_, error))
        return std::nullopt;
    const std::uint32_t newNext = next + std::uint32_t(blocks);
    char head[4];
    if (format_ == Format::Fpt)
        putBe32(head, newNext);
    else
        putLe32(head, newNext);
    // Only the first 4 bytes change; the block size further on in the header stays.
    if (!writeAt(fd_, head, 4, 0, error))
        return std::nullopt;
    // Updated only after both writes have succeeded.
    if (nextCache)
        *nextCache = newNext;
    return next;
}

// The pointer is set back before the file is cut, and the block size in the header is kept. A
// caller's nextCache is not touched here, so it must be cleared too, or the next memo would land
// at the old position.
bool MemoFile::reset(QString* error)
{
    char head[4];
    const std::uint32_t first = firstBlock();
    if (format_ == Format::Fpt)
        putBe32(head, first);
    else
        putLe32(head, first);
    if (!writeAt(fd_, head, 4, 0, error))
        return false;
    // Cuts at the first data block rather than at 512: with 1024-byte blocks the file ends at
    // 1024.
    if (::ftruncate(fd_, off_t(first) * blockSize_) != 0) {
        setError(error, QStringLiteral("cannot truncate memo file: %1").arg(errnoText()));
        return false;
    }
    return true;
}

// write does not flush by itself; memos that must survive a power cut need this call afterwards.
bool MemoFile::sync(QString* error)
{
    if (::fdatasync(fd_) != 0) {
        setError(error, QStringLiteral("memo sync failed: %1").arg(errnoText()));
        return false;
    }
    return true;
}

}  // namespace dufo::dbfimpl
