// Byte-range locks between processes.
#include "platform/table/file/filelock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <chrono>

namespace dufo {

namespace {

// Offsets count from the start of the file. The lock bytes lie near the top of the 64-bit range,
// so off_t must be 64 bits wide here.
struct flock makeLock(short type, std::int64_t start, std::int64_t length)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(length);
    fl.l_pid = 0;  // required for OFD locks
    return fl;
}

void setReason(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
}

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

bool ofdLock(int fd, std::int64_t start, std::int64_t length, LockKind kind,
             const LockOptions& options, QString* reason)
{
    // Zero or negative attempts still mean one try.
    const int attempts = options.attempts < 1 ? 1 : options.attempts;
    for (int attempt = 1;; ++attempt) {
        struct flock fl = makeLock(kind == LockKind::Read ? F_RDLCK : F_WRLCK, start, length);
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        const int err = errno;
        // A signal is not a conflict: the decrement cancels the loop's increment, so the
        // interrupted call costs neither an attempt nor a pause.
        if (err == EINTR) {
            --attempt;
            continue;
        }
        // Both codes can report a conflicting lock, which may go away; any other error is final
        // and is not retried.
        if (err != EAGAIN && err != EACCES) {
            setReason(reason, QStringLiteral("lock failed: %1").arg(systemError(err)));
            return false;
        }
        // Tested before the pause, so the last failure returns at once: 3 attempts 300 ms apart
        // sleep twice, about 600 ms in all.
        if (attempt >= attempts) {
            setReason(reason, QStringLiteral("locked by another user"));
            return false;
        }
        if (options.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
    }
}

// The kernel does the waiting, without a time limit. It detects no deadlocks among OFD locks, so
// two holders must never wait for each other's ranges.
bool ofdLockWait(int fd, std::int64_t start, std::int64_t length, LockKind kind, QString* reason)
{
    for (;;) {
        struct flock fl = makeLock(kind == LockKind::Read ? F_RDLCK : F_WRLCK, start, length);
        if (::fcntl(fd, F_OFD_SETLKW, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        setReason(reason, QStringLiteral("lock failed: %1").arg(systemError(errno)));
        return false;
    }
}

// Unlocking a range that is not held also succeeds.
bool ofdUnlock(int fd, std::int64_t start, std::int64_t length, QString* reason)
{
    struct flock fl = makeLock(F_UNLCK, start, length);
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        setReason(reason, QStringLiteral("unlock failed: %1").arg(systemError(errno)));
        return false;
    }
}

std::optional<bool> ofdConflicts(int fd, std::int64_t start, std::int64_t length, LockKind kind,
                                 QString* reason)
{
    // Describes the lock to be tested; none is taken, so the answer may be outdated as soon as it
    // is returned.
    struct flock fl = makeLock(kind == LockKind::Read ? F_RDLCK : F_WRLCK, start, length);
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) {
        setReason(reason, QStringLiteral("lock test failed: %1").arg(systemError(errno)));
        return std::nullopt;
    }
    // The call overwrites fl: with a lock that stands in the way, or with F_UNLCK as the type when
    // the range could be locked. Locks of this same open file do not count as conflicts.
    return fl.l_type != F_UNLCK;
}

}  // namespace dufo
