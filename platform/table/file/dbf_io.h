#pragma once
// Positioned file I/O with EINTR handling, and the write journal that keeps a record write that
// spans a page boundary all-or-nothing when the writing process is killed.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace dufo::dbfimpl {

// Little-endian fields of the headers and records.
inline std::uint16_t le16(const char* p)
{
    return std::uint16_t(std::uint8_t(p[0]) | (std::uint8_t(p[1]) << 8));
}
inline std::uint32_t le32(const char* p)
{
    return std::uint32_t(std::uint8_t(p[0])) | (std::uint32_t(std::uint8_t(p[1])) << 8)
        | (std::uint32_t(std::uint8_t(p[2])) << 16) | (std::uint32_t(std::uint8_t(p[3])) << 24);
}
inline void putLe32(char* p, std::uint32_t v)
{
    p[0] = char(v);
    p[1] = char(v >> 8);
    p[2] = char(v >> 16);
    p[3] = char(v >> 24);
}

QString errnoText();
// The mode a new file gets: 0666 less the process's umask.
unsigned newFileMode();
// Reads exactly n bytes; false (with *error) on an error or end of file.
bool readAt(int fd, void* buf, std::size_t n, std::int64_t offset, QString* error);
// Reads up to n bytes; the count read, or -1 on error.
std::int64_t readSomeAt(int fd, void* buf, std::size_t n, std::int64_t offset, QString* error);
bool writeAt(int fd, const void* buf, std::size_t n, std::int64_t offset, QString* error,
             std::size_t* written = nullptr);
std::optional<std::int64_t> fileSize(int fd, QString* error);
// Whether [offset, offset+n) crosses a 4 KiB page boundary (such a write may be cut short by a
// fatal signal).
inline bool spansPages(std::int64_t offset, std::size_t n)
{
    return n > 1 && (offset >> 12) != ((offset + std::int64_t(n) - 1) >> 12);
}
// Sets aside disk space for [offset, offset+n) of fd without changing the file's size; false
// with errno set when the file system refuses (ENOSPC, EOPNOTSUPP ...).
bool reserveSpace(int fd, std::int64_t offset, std::int64_t n);
bool syncDirectoryOf(const QString& path, QString* error);

// A full disk for tests, exact to the byte: while set, the writes and reservations of this layer
// get `bytes` of new space in all (space a file did not hold before); past that a write stops
// short and fails with ENOSPC, and a reservation fails whole. nullopt lifts it.
void setSpaceLimitForTests(std::optional<std::int64_t> bytes);
std::uint32_t crc32(const void* data, std::size_t n, std::uint32_t crc = 0);

// Layout: magic "DJN1", uint64 offset, uint32 length, uint64 identity of the table file (inode
// and device), uint32 crc32 of the fields before it and the data, then the data. A cleared
// journal has a zero magic; an entry for another file is never redone. The caller holds the
// journal lock.
class WriteJournal {
public:
    WriteJournal() = default;
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;

    static QString pathFor(const QString& tablePath);
    // Opens the journal beside the table; creates it only when `create`. Without a journal file
    // (read-only folder) writes go straight to the table.
    bool open(const QString& tablePath, bool create, QString* error);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // journal -> data -> clear
    bool write(int dataFd, std::int64_t offset, QByteArrayView bytes, QString* error);
    // Whether the journal holds an entry (a cheap check before taking the lock).
    bool pending(QString* error);
    // Redoes a complete entry on dataFd and clears it; an incomplete one is dropped.
    bool recover(int dataFd, bool* redone, QString* error);

private:
    int fd_ = -1;
};

}  // namespace dufo::dbfimpl
