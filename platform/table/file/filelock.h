#pragma once
// Byte-range locks between processes: Linux open-file-description locks (F_OFD_SETLK).
//
// An OFD lock belongs to the open file (the descriptor returned by one open() and its dups), not
// to the process: two opens of one file in one process conflict with each other, closing one
// descriptor leaves the locks of the other alone, and a process that dies releases everything.
// Ranges of one open file merge: unlocking part of a range held by the same open file splits it.
//
// Table files lock bytes far beyond any data (see dbflock below), so locking never blocks a
// reader of the data itself.

#include <QString>
#include <cstdint>
#include <optional>

namespace dufo {

enum class LockKind { Read, Write };

// Attempts and the pause between them; the data session passes 3 attempts 300 ms apart.
struct LockOptions {
    int attempts = 1;
    int delayMs = 300;
};

// Takes [start, start+length) on fd without waiting, retrying as `options` say. On failure
// *reason says why ("locked by another user", or the system error).
bool ofdLock(int fd, std::int64_t start, std::int64_t length, LockKind kind,
             const LockOptions& options, QString* reason = nullptr);
// Takes the range, waiting as long as it takes (for short internal locks only).
bool ofdLockWait(int fd, std::int64_t start, std::int64_t length, LockKind kind,
                 QString* reason = nullptr);
bool ofdUnlock(int fd, std::int64_t start, std::int64_t length, QString* reason = nullptr);
// Whether another open file holds a lock conflicting with `kind` on the range; nullopt on error.
std::optional<bool> ofdConflicts(int fd, std::int64_t start, std::int64_t length, LockKind kind,
                                 QString* reason = nullptr);

// The lock bytes of a table file. Offsets lie in 0x7FFFFFFE00000000 .. 0x7FFFFFFF00000011,
// beyond any real file, so data bytes are never locked.
namespace dbflock {
constexpr std::int64_t kBase = 0x7FFFFFFE00000000LL;
constexpr std::int64_t kOpen = kBase;         // read lock while open shared, write lock exclusive
constexpr std::int64_t kMemo = kBase + 1;     // memo block allocation (internal, short)
constexpr std::int64_t kJournal = kBase + 2;  // the write journal (internal, short)
constexpr std::int64_t kHeader = kBase + 16;  // appends and record-count changes
// Record n (1-based) locks the byte kHeader + n; the table lock takes the header byte and
// every record byte at once, so it conflicts with any record or header lock of another open.
constexpr std::int64_t recordByte(std::uint32_t recno) { return kHeader + recno; }
constexpr std::int64_t kTableStart = kHeader;
constexpr std::int64_t kTableLength = (std::int64_t(1) << 32) + 1;
}  // namespace dbflock

}  // namespace dufo
