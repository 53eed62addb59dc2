// DbfFile: records read, written and appended, with the exclusive cache and pending appends.
#include "platform/table/file/dbf_impl.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace dufo {

using namespace dbfimpl;

namespace {

constexpr qsizetype kPendingLimit = 1 << 20;   // exclusive appends buffered up to 1 MB
constexpr qsizetype kCacheBytes = 64 * 1024;   // exclusive read cache block, reading onwards
constexpr qsizetype kSmallCacheBytes = 2048;   // the same after a jump (random access)
constexpr qsizetype kScanBytes = 256 * 1024;   // scan block

}  // namespace

// ---------------------------------------------------------------------------------------------
// Impl: records

bool DbfFile::Impl::checkRecno(std::uint32_t recno)
{
    // Every record number passes here before it becomes an offset. Numbers start at 1, and those
    // above count up to totalRows are rows that are still in memory.
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (recno >= 1 && recno <= totalRows())
        return true;
    // Another process may have appended since the count was last read, so a shared open reads it
    // again before it refuses the number. Nobody else can append to an exclusive table, and record
    // 0 is refused without a look at the file.
    if (recno >= 1 && !exclusive) {
        if (!refresh())
            return false;
        if (recno <= count)
            return true;
    }
    return fail(QStringLiteral("record %1 out of range (1..%2)").arg(recno).arg(totalRows()), DbfError::NotFound);
}

// Copies recordLength bytes to out, which must have room for them. An exclusive open looks in the
// pending rows, then the cache, then the file. A shared one tries the copy kept under the table
// lock, then the mapping, then the file.
bool DbfFile::Impl::readRecord(std::uint32_t recno, char* out)
{
    if (!checkRecno(recno))
        return false;
    DUFO_ASSERT(recno >= 1 && recno <= totalRows(), "a record read lies within the table");
    QString err;
    if (exclusive) {
        if (recno > count) {
            DUFO_ASSERT(qsizetype(recno - count) * recordLength <= pending.size(),
                        "an appended row not yet written is in the pending rows");
            // The first pending row has number count + 1 and sits at the start of the buffer. With
            // count 10, record 12 begins one record length in.
            std::memcpy(out, pending.constData() + qsizetype(recno - count - 1) * recordLength,
                        std::size_t(recordLength));
            return true;
        }
        if (cacheRows == 0 || recno < cacheFirst || recno >= cacheFirst + cacheRows) {
            // Reading on from the cached rows: a large block; a jump elsewhere: a small one.
            const bool onward = cacheRows != 0 && recno == cacheFirst + cacheRows;
            const qsizetype blockBytes = onward ? kCacheBytes : kSmallCacheBytes;
            // At least one row is read even when a record is larger than the block. With records
            // of 100 bytes a jump loads 20 rows and reading onwards 655, never past the last
            // written row.
            const std::uint32_t perBlock = std::uint32_t(std::max<qsizetype>(1, blockBytes / recordLength));
            const std::uint32_t rows = std::min(perBlock, count - recno + 1);
            cache.resize(qsizetype(rows) * recordLength);
            // Set to zero before the read, so that a failed read leaves no half-filled buffer that
            // later calls would take for rows.
            cacheRows = 0;
            if (!readAt(fd, cache.data(), std::size_t(cache.size()), recordOffset(recno), &err))
                return fail(QStringLiteral("record %1: %2").arg(recno).arg(err));
            cacheFirst = recno;
            cacheRows = rows;
        }
        DUFO_ASSERT(recno >= cacheFirst && recno - cacheFirst < cacheRows
                        && qsizetype(cacheRows) * recordLength <= cache.size(),
                    "a cached row lies within the cache");
        std::memcpy(out, cache.constData() + qsizetype(recno - cacheFirst) * recordLength,
                    std::size_t(recordLength));
        return true;
    }
    // While the table lock is held no other opener may change the record, so the copy stays true.
    // Without that lock it could be out of date.
    if (tableLocked && lockedRecno == recno) {
        std::memcpy(out, lockedRecord.constData(), std::size_t(recordLength));
        return true;
    }
    if (mapActive && recno <= mapRows) {
        std::memcpy(out, map + recordOffset(recno), std::size_t(recordLength));
        return true;
    }
    if (!readAt(fd, out, std::size_t(recordLength), recordOffset(recno), &err))
        return fail(QStringLiteral("record %1: %2").arg(recno).arg(err));
    // Kept only under the table lock. A lockedRecno of 0 means that no copy is held, as no record
    // has that number.
    if (tableLocked) {
        lockedRecord = QByteArray(out, recordLength);
        lockedRecno = recno;
    }
    return true;
}

// Writes part of one record, with from counted from the deletion mark at byte 0. Rows not yet
// written are changed in memory; others go to the file, through the journal when the bytes cross a
// page border. The copies in the cache and in lockedRecord are kept in step.
bool DbfFile::Impl::writeRecordSpan(std::uint32_t recno, int from, QByteArrayView bytes)
{
    DUFO_ASSERT(from >= 0 && from + bytes.size() <= recordLength, "a record write stays within its record");
    DUFO_ASSERT(recno >= 1 && recno <= totalRows(), "a record write lies within the table");
    DUFO_ASSERT(!readOnly, "a read-only open never writes");
    DUFO_ASSERT(holdsRecord(recno), "a record write of a shared open holds the record or table lock");
    // Stands before the first change of any byte, whether that is in the pending rows or in the
    // file.
    settleOwed();
    if (exclusive && recno > count) {
        std::memcpy(pending.data() + qsizetype(recno - count - 1) * recordLength + from,
                    bytes.data(), std::size_t(bytes.size()));
        return true;
    }
    // The cached row is changed before the file is. If the write then fails, the whole cache is
    // dropped, so it cannot show bytes that the file may not have.
    if (exclusive && cacheRows && recno >= cacheFirst && recno < cacheFirst + cacheRows) {
        std::memcpy(cache.data() + qsizetype(recno - cacheFirst) * recordLength + from,
                    bytes.data(), std::size_t(bytes.size()));
    }
    const std::int64_t offset = recordOffset(recno) + from;
    QString err;
    // A write that crosses a page border can be cut short with one page new and the other old; the
    // journal lets the next open complete it. With pages of 4096 bytes, 10 bytes at offset 4090
    // take this way, while the same bytes at 4000 are written directly.
    const bool spans = spansPages(offset, std::size_t(bytes.size()));
    if (spans && !journal.isOpen() && journalAllowed && !journal.open(path, true, &err))
        return fail(err);
    if (spans && journal.isOpen()) {
        // The journal is shared by everyone who has the table open, so shared opens take turns
        // with it. The lock is released before the result is examined, so an error does not keep
        // it.
        if (!exclusive && !ofdLockWait(fd, dbflock::kJournal, 1, LockKind::Write, &err))
            return fail(err);
        const bool ok = journal.write(fd, offset, bytes, &err);
        if (!exclusive)
            ofdUnlock(fd, dbflock::kJournal, 1);
        if (!ok) {
            // Part of the span may have reached the file, so the cached rows can no longer be
            // relied on.
            invalidateCache();
            return fail(QStringLiteral("record %1: %2").arg(recno).arg(err));
        }
        if (lockedRecno == recno)
            std::memcpy(lockedRecord.data() + from, bytes.data(), std::size_t(bytes.size()));
        return true;
    }
    if (!writeAt(fd, bytes.data(), std::size_t(bytes.size()), offset, &err)) {
        invalidateCache();
        return fail(QStringLiteral("record %1: %2").arg(recno).arg(err));
    }
    // Without this, a later readRecord under the table lock would return the row as it was before
    // the write.
    if (lockedRecno == recno)
        std::memcpy(lockedRecord.data() + from, bytes.data(), std::size_t(bytes.size()));
    return true;
}

// Makes sure that the disk has room up to the byte offset end. False means there is no room and
// error says why. True with reserved left false means that the file system cannot set space aside,
// and the caller must write the rows at once.
bool DbfFile::Impl::reserveFor(std::int64_t end, bool* reserved)
{
    *reserved = false;
    if (!canReserve)
        return true;
    // An earlier call reserved beyond what its rows needed, so most appends should end here
    // without a system call.
    if (end <= reservedEnd) {
        *reserved = true;
        return true;
    }
    // A reservation that keeps the size is not held to the process's file size limit; the
    // write into it would be.
    rlimit limit{};
    std::int64_t cap = std::numeric_limits<std::int64_t>::max();
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        cap = std::int64_t(limit.rlim_cur);
    if (end > cap)
        return fail(QStringLiteral("%1: %2").arg(tableName, QString::fromLocal8Bit(std::strerror(EFBIG))));
    // Starts where the last reservation ended, or just behind the written rows when there is none,
    // so no stretch is asked for twice.
    const std::int64_t from = std::max<std::int64_t>(reservedEnd, recordOffset(count + 1));
    auto allocate = [&](std::int64_t to) { return reserveSpace(fd, from, to - from); };
    // room for the rows of the next flush too, or, on a nearly full disk, for these rows only
    std::int64_t to = std::min(cap, end + std::int64_t(kPendingLimit));
    bool ok = allocate(to);
    // The extra room is only a convenience. When it does not fit, the call is repeated for exactly
    // the bytes these rows need, and only a second refusal fails the append.
    if (!ok && (errno == ENOSPC || errno == EDQUOT) && to > end) {
        to = end;
        ok = allocate(to);
    }
    if (!ok) {
        if (errno == EOPNOTSUPP || errno == ENOSYS) {
            // Holds until the next attach, so later appends do not repeat a call this file system
            // does not support.
            canReserve = false;  // the appends that follow are written through
            return true;
        }
        return fail(QStringLiteral("%1: %2").arg(tableName, errnoText()));
    }
    reservedEnd = to;
    *reserved = true;
    return true;
}

// Does nothing while rows are pending, because they were accepted on the strength of this space. A
// reservedEnd of 0 means that nothing is set aside.
void DbfFile::Impl::releaseReserve()
{
    if (reservedEnd == 0 || pendingRows != 0 || fd < 0)
        return;
    // cutting a file to its own size frees the blocks set aside beyond its end
    const auto size = fileSize(fd, nullptr);
    if (size && reservedEnd > *size)
        static_cast<void>(::ftruncate(fd, off_t(*size)));
    reservedEnd = 0;
}

// Takes the rows from the end, so the latest appended go first and the numbers of the others stay
// the same. With 5 rows pending, dropping 2 leaves count + 1 to count + 3.
void DbfFile::Impl::dropHeldRows(std::uint32_t n)
{
    DUFO_ASSERT(n <= pendingRows, "only held-back rows are dropped");
    pendingRows -= n;
    pending.chop(qsizetype(n) * recordLength);
}

bool DbfFile::Impl::writeThrough()
{
    // the held-back rows are the rows of this append only
    pending.append(char(0x1A));
    QString err;
    // The rows and the end mark go out before the count. If the process dies in between, the
    // header still counts the old rows and the new bytes lie beyond them.
    const bool ok = writeAt(fd, pending.constData(), std::size_t(pending.size()), recordOffset(count + 1), &err);
    // Takes the end mark off again, because the rest of the code expects whole rows in the buffer.
    pending.chop(1);
    if (ok && writeCount(count + pendingRows)) {
        count += pendingRows;
        pending.resize(0);
        pendingRows = 0;
        return true;
    }
    // the count still ends before them: what was written of them lies beyond it; the end mark
    // goes back over the first byte they took
    const std::uint32_t n = pendingRows;
    dropHeldRows(n);
    const char eof = 0x1A;
    static_cast<void>(writeAt(fd, &eof, 1, recordOffset(count + 1), nullptr));
    // When the rows were written and only the count failed, the error set by writeCount stands and
    // is not replaced.
    return ok ? false : fail(QStringLiteral("%1: %2").arg(tableName, err));
}

// Writes the pending rows and then raises the count in the header. After one failed write it
// refuses until the table is closed, so that no later rows land behind a gap. Rows under holdRows
// stay in memory, and that counts as success.
bool DbfFile::Impl::flushPending()
{
    if (!writeFailure.isEmpty())
        return fail(QStringLiteral("%1: an earlier write failed: %2").arg(tableName, writeFailure));
    if (pendingRows == 0 || holdRows)
        return true;
    DUFO_ASSERT(exclusive && pending.size() == qsizetype(pendingRows) * recordLength,
                "only an exclusive open holds appended rows back, whole rows");
    pending.append(char(0x1A));
    QString err;
    std::size_t written = 0;
    // written tells how far a failed write came, so that keepWrittenRows can save the rows that
    // did arrive whole.
    const bool ok = writeAt(fd, pending.constData(), std::size_t(pending.size()), recordOffset(count + 1), &err, &written);
    pending.chop(1);
    if (!ok)
        return keepWrittenRows(written, err);
    if (!writeCount(count + pendingRows))
        return false;
    // A table in memory that has outgrown its limit moves to a real file. The rows just written go
    // along, because moveToFile copies by file size and not by count.
    if (inMemory && recordOffset(count + pendingRows + 1) > memoryLimit && !moveToFile())
        return false;
    // What was just written serves the reads that follow (a result set read after filling it).
    if (pending.size() <= kCacheBytes) {
        // Swapping avoids a copy and gives pending the old cache buffer to fill next. It has to
        // come before count is raised, as count + 1 is still the number of the first of these
        // rows. After a larger flush the cache keeps its earlier rows, which are still valid.
        cache.swap(pending);
        cacheFirst = count + 1;
        cacheRows = pendingRows;
    }
    count += pendingRows;
    pending.resize(0);  // keeps its capacity for the rows that follow
    pendingRows = 0;
    return true;
}

// Writes the rows kept under holdRows into the so far empty file and ends the holding. The first
// of them becomes record 1, which is why count must be 0. A table in memory that is then over its
// limit moves on to its file.
bool DbfFile::Impl::releaseHeldRows()
{
    DUFO_ASSERT(holdRows && count == 0, "held rows are all the table has");
    // the rows, then the end mark, then the count: a failure leaves the count at none
    QString err;
    const std::int64_t end = recordOffset(pendingRows + 1);
    const char eof = 0x1A;
    if (!writeAt(fd, pending.constData(), std::size_t(pending.size()), recordOffset(1), &err)
        || !writeAt(fd, &eof, 1, end, &err) || !writeCount(pendingRows)) {
        memoryLimit = std::numeric_limits<std::int64_t>::max();  // held in memory from now on
        // err is empty when both writes went well and the count failed; the reason is then in
        // error.
        return fail(QStringLiteral("%1: %2").arg(tableName, err.isEmpty() ? error : err));
    }
    holdRows = false;
    count = pendingRows;
    pendingRows = 0;
    // A new array lets go of the memory, which resize(0) would keep. The rows are in the file now
    // and the buffer may be large.
    pending = QByteArray();
    invalidateCache();
    if (inMemory && end > memoryLimit)
        return moveToFile();
    return true;
}

// Always returns false, but first rescues what it can. With records of 100 bytes and 5 rows
// pending, 250 bytes written means 2 whole rows: count rises by 2 and 3 rows stay in memory.
bool DbfFile::Impl::keepWrittenRows(std::size_t written, const QString& why)
{
    // The rows that reached the file whole stay, counted by the header; the rest stay held in
    // memory (readable here) and every later write fails fast with the first error.
    const std::uint32_t whole = std::uint32_t(std::min<std::size_t>(written / std::size_t(recordLength), pendingRows));
    writeFailure = why;
    if (whole > 0 && writeCount(count + whole)) {
        // Only when the write stopped exactly at the end of a row is the end mark still missing
        // there. In the example 200 bytes would qualify, and 250 would not, as part of the third
        // row follows.
        if (written == std::size_t(whole) * std::size_t(recordLength)) {
            // the end mark after them, where the disk still takes it
            const char eof = 0x1A;
            QString ignored;
            writeAt(fd, &eof, 1, recordOffset(count + whole + 1), &ignored);
        }
        count += whole;
        pendingRows -= whole;
        // The remaining rows move to the front while count grows by as many, so each row keeps its
        // record number and is still found at recno - count - 1.
        pending.remove(0, qsizetype(whole) * recordLength);
    }
    return fail(QStringLiteral("%1: %2 (%3 rows not written)").arg(tableName, why).arg(pendingRows));
}

// Gives a table in memory its place on disk. An unnamed file is linked under its path without a
// copy; otherwise the contents go into a new file that takes over the descriptor number. On
// success the code that uses fd goes on without noticing.
bool DbfFile::Impl::moveToFile()
{
    const QByteArray native = QFile::encodeName(path);
    if (unnamedFile) {
        // The unnamed file gets its name: nothing is copied (without /proc: copied below).
        QString err;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // The lock is taken before the name exists, so no other process can open the table between
        // the two steps.
        if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &err))
            return fail(QStringLiteral("cannot move to %1: %2").arg(path, err));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native.constData(), AT_SYMLINK_FOLLOW) == 0) {
            inMemory = false;
            unnamedFile = false;
            return true;
        }
        // ENOENT means that the link through /proc is not available, and the copy below takes
        // over. Other errors, such as a file that already has this name, end the move.
        if (errno != ENOENT)
            return fail(QStringLiteral("cannot create %1: %2").arg(tableName, errnoText()));
    }
    // O_EXCL makes the call fail when the file exists, so a table already there is not
    // overwritten.
    const int nfd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (nfd < 0)
        return fail(QStringLiteral("cannot create %1: %2").arg(tableName, errnoText()));
    QString err;
    // The lock belongs to the open file and not to the descriptor number. It therefore survives
    // when dup2 puts the file under fd and nfd is closed.
    bool ok = ofdLock(nfd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &err);
    const auto size = ok ? fileSize(fd, &err) : std::nullopt;
    ok = ok && size.has_value();
    QByteArray buf(1 << 20, Qt::Uninitialized);
    // Copies in pieces of 1 MB, the last one shorter: 2.5 MB takes three rounds. The first failure
    // clears ok and ends the loop.
    for (std::int64_t at = 0; ok && size && at < *size;) {
        const std::int64_t n = std::min<std::int64_t>(buf.size(), *size - at);
        ok = readAt(fd, buf.data(), std::size_t(n), at, &err) && writeAt(nfd, buf.constData(), std::size_t(n), at, &err);
        at += n;
    }
    // The file takes the descriptor's number: whatever holds it goes on with the file.
    if (ok && ::dup2(nfd, fd) < 0) {
        err = errnoText();
        ok = false;
    }
    ::close(nfd);
    if (!ok) {
        ::unlink(native.constData());
        return fail(QStringLiteral("cannot move to %1: %2").arg(path, err));
    }
    reservedEnd = 0;  // the space set aside stayed with the memory file
    inMemory = false;
    unnamedFile = false;
    return true;
}

// Adds n rows that lie one behind the other in rows. An exclusive open gathers them in memory
// where it can; a shared one writes them at once under the header lock. With n at 0 it succeeds
// and leaves firstRecno as it was, which the public callers allow for.
bool DbfFile::Impl::appendRecords(const char* rows, std::uint32_t n, std::uint32_t* firstRecno)
{
    if (!writable())
        return false;
    if (n == 0)
        return true;
    if (exclusive) {
        // The sum is made in 64 bits because it could wrap in 32. The limit of 0xFFFFFFFE leaves
        // room for totalRows() + 1, which is used as a record number and in offsets.
        if (std::uint64_t(totalRows()) + n > 0xFFFFFFFEull)
            return fail(QStringLiteral("too many records"));
        const qsizetype bytes = qsizetype(n) * recordLength;
        // Rows held in memory go to the file once they pass the limit (where it takes them).
        if (holdRows && recordOffset(totalRows() + n + 1) > memoryLimit)
            static_cast<void>(releaseHeldRows());
        // Asked again because the call above may have ended the holding. If that call failed, the
        // rows are still held and the new ones join them in memory.
        if (holdRows) {
            settleOwed();
            *firstRecno = totalRows() + 1;
            const qsizetype at = pending.size();
            if (at + bytes > pending.capacity()) {
                // a large table takes the memory a table before it left, where there is such
                QByteArray room = takeRowBuffer(at + bytes);
                // No capacity means that no buffer was on offer, and the resize below grows
                // pending in the usual way.
                if (room.capacity() > 0) {
                    room.resize(at);
                    std::memcpy(room.data(), pending.constData(), std::size_t(at));
                    pending.swap(room);
                }
            }
            pending.resize(at + bytes);
            std::memcpy(pending.data() + at, rows, std::size_t(bytes));
            pendingRows += n;
            return true;
        }
        // A row is taken only where the disk has room for it (and the end mark after it): an
        // append that returns a record number is never lost to a full disk later.
        bool reserved = false;
        // recordOffset of the row after the last new one is where the end mark goes, and one more
        // byte covers it. With a header of 65, records of 10, 3 rows present and 2 to add, that is
        // offset 115, so space up to 116 is asked for.
        if (!reserveFor(recordOffset(totalRows() + n + 1) + 1, &reserved))
            return false;
        // Older rows go out first, because writeThrough drops all pending rows when it fails and
        // must not take rows that an earlier append already reported as stored.
        if (!reserved && pendingRows != 0 && !flushPending())
            return false;
        *firstRecno = totalRows() + 1;
        // resize and copy: the buffer keeps its capacity between flushes, and a plain copy is
        // cheaper than append's general insert
        const qsizetype at = pending.size();
        pending.resize(at + bytes);
        std::memcpy(pending.data() + at, rows, std::size_t(bytes));
        pendingRows += n;
        // Without reserved space a full disk could show up later, so the rows are written now and
        // a failure belongs to this append.
        if (!reserved)
            return writeThrough();
        // With records of 100 bytes the limit of 1 MB is reached at the 10486th row.
        if (pending.size() >= kPendingLimit)
            return flushPending();
        return true;
    }
    // A caller that already holds the header or table lock keeps it. Otherwise the lock covers
    // just this append and is released at the end.
    const bool implicit = !tableLocked && !headerLocked;
    if (implicit && !lockHeader(implicitLock, true))
        return false;
    DUFO_ASSERT(headerLocked || tableLocked, "an append of a shared open holds the header or table lock");
    bool ok = false;
    std::uint32_t now = 0;
    // The count is read from the file under the lock, since another process may have appended
    // since. Using the count in memory could overwrite its rows.
    if (readCount(&now)) {
        if (std::uint64_t(now) + n > 0xFFFFFFFEull) {
            fail(QStringLiteral("too many records"));
        } else {
            // Rows and end mark go out in one write, and the count follows only when that
            // succeeded. Other openers therefore do not count rows that are not there yet.
            QByteArray buf;
            buf.reserve(qsizetype(n) * recordLength + 1);
            buf.append(rows, qsizetype(n) * recordLength);
            buf.append(char(0x1A));
            QString err;
            if (!writeAt(fd, buf.constData(), std::size_t(buf.size()), recordOffset(now + 1), &err))
                fail(err);
            else if (writeCount(now + n))
                ok = true;
        }
    }
    if (ok) {
        count = now + n;
        *firstRecno = now + 1;
    }
    if (implicit) {
        // Unlocking may change error, and the caller should see why the append failed.
        const QString keep = error;
        unlockHeader();
        error = keep;
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// DbfFile: records

bool DbfFile::readRecord(std::uint32_t recno, QByteArray& record)
{
    return guarded(*d, false, [&] {
        // A buffer of the right size is used again as it is, so a loop over many records does not
        // allocate for each one.
        if (record.size() != d->recordLength)
            record.resize(d->recordLength);
        return d->readRecord(recno, record.data());
    });
}

// A to of 0 means up to the last row, and a from of 0 starts at record 1. A visitor that returns
// false ends the scan early, which still counts as success; false from here means that a read
// failed.
bool DbfFile::scan(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit)
{
    return scanRecords(from, to, visit, false);
}

// With mapped reads active the visitor gets views straight into the mapping. It must not write
// through them, as those pages are mapped for reading only, and must not keep them after the
// mapping ends.
bool DbfFile::scanReadOnly(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit)
{
    return scanRecords(from, to, visit, true);
}

bool DbfFile::scanRecords(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit, bool inPlace)
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        // A shared open re-reads the count unless the rows asked for are known to be there.
        if (d->exclusive ? !d->flushPending() : ((to == 0 || to > d->count) && !d->refresh()))
            return false;
        if (from == 0)
            from = 1;
        // Fixed before the first row, so rows that the visitor appends are not visited in this
        // scan.
        const std::uint32_t total = d->totalRows();  // rows held in memory follow the written ones
        const std::uint32_t last = to == 0 ? total : std::min(to, total);
        const std::uint32_t perBlock = std::uint32_t(std::max<qsizetype>(1, kScanBytes / d->recordLength));
        QByteArray block, held;
        QString err;
        // The held rows are shared with the visitor's blocks rather than copied, until a visitor
        // changes them (its change then went to a copy of them, and later blocks are copied).
        bool share = true;
        // A block holds either written rows or pending ones, not both. With 10 rows written and 5
        // pending, a scan from record 8 takes 8 to 10 first and then 11 to 15. The test for 0 ends
        // the loop should the number wrap.
        for (std::uint32_t r = from; r <= last && r != 0;) {
            // a block of written rows, or of held ones (as they were when the block began: the
            // visitor may change the table)
            const std::uint32_t rows = std::min(perBlock, r <= d->count ? std::min(last, d->count) - r + 1 : last - r + 1);
            // Taken only when the whole block lies within the mapping; otherwise the rows are
            // copied or read below.
            if (inPlace && r <= d->count && d->mapActive && r + rows - 1 <= d->mapRows) {
                const char* at = d->map + d->recordOffset(r);
                for (std::uint32_t i = 0; i < rows; ++i)
                    if (!visit(r + i, QByteArrayView(at + qsizetype(i) * d->recordLength, d->recordLength)))
                        return true;
                r += rows;
                continue;
            }
            // Checked for each block, because the visitor may have shortened the pending rows
            // since the last one.
            if (r > d->count && qsizetype(r - d->count - 1 + rows) * d->recordLength > d->pending.size())
                return d->fail(QStringLiteral("record %1 out of range (1..%2)").arg(r).arg(d->totalRows()),
                               DbfError::NotFound);
            const char* rowsAt = nullptr;
            if (r > d->count && share) {
                // The assignment shares the data and copies nothing. It also keeps these bytes
                // alive: if the visitor changes pending, Qt gives pending its own copy and the
                // views stay valid.
                held = d->pending;
                rowsAt = held.constData() + qsizetype(r - d->count - 1) * d->recordLength;
            } else {
                block.resize(qsizetype(rows) * d->recordLength);
                if (r > d->count)
                    std::memcpy(block.data(), d->pending.constData() + qsizetype(r - d->count - 1) * d->recordLength,
                                std::size_t(block.size()));
                else if (d->mapActive && r + rows - 1 <= d->mapRows)
                    std::memcpy(block.data(), d->map + d->recordOffset(r), std::size_t(block.size()));
                else if (!readAt(d->fd, block.data(), std::size_t(block.size()), d->recordOffset(r), &err))
                    return d->fail(QStringLiteral("record %1: %2").arg(r).arg(err));
                rowsAt = block.constData();
            }
            for (std::uint32_t i = 0; i < rows; ++i) {
                if (!visit(r + i, QByteArrayView(rowsAt + qsizetype(i) * d->recordLength, d->recordLength)))
                    return true;
            }
            // Equal addresses show that nobody changed the pending rows during the block. held is
            // then let go, as a second owner would force a full copy at the next change of
            // pending.
            if (!held.isNull()) {
                share = held.constData() == d->pending.constData();
                held = QByteArray();
            }
            r += rows;
        }
        return true;
    });
}

namespace {

// Takes the record lock for one write unless this open holds it.
struct ImplicitRecordLock {
    DbfFile::Impl& d;
    std::uint32_t recno;
    bool taken = false;
    bool ok = true;
    // A lock on the record or table that is already held is left alone and not released later. The
    // user must look at ok before going on, since the constructor has no other way to report a
    // lock it did not get.
    ImplicitRecordLock(DbfFile::Impl& impl, std::uint32_t r) : d(impl), recno(r)
    {
        if (!d.holdsRecord(recno)) {
            ok = d.lockRecord(recno, d.implicitLock, true);
            taken = ok;
        }
    }
    // Runs when the caller's result is already decided, so the error text is kept across the
    // unlock.
    ~ImplicitRecordLock()
    {
        if (taken) {
            const QString keep = d.error;
            d.unlockRecord(recno);
            d.error = keep;
        }
    }
};

}  // namespace

bool DbfFile::writeRecord(std::uint32_t recno, QByteArrayView record)
{
    // An empty old row differs in size from the record, so no comparison takes place and the whole
    // record is written.
    return writeRecordOver(recno, {}, record);
}

// old must be the row as it is stored now: bytes that match it are taken as already in the file
// and may not be written. A row that is equal throughout causes no write.
bool DbfFile::writeRecordOver(std::uint32_t recno, QByteArrayView old, QByteArrayView record)
{
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        ImplicitRecordLock lock(*d, recno);
        // Comes after the lock, so the record is checked once it is reserved for this write.
        if (!lock.ok || !d->checkRecno(recno))
            return false;
        // with the stored row at hand only the span that differs is written
        qsizetype from = 0, to = record.size();
        if (old.size() == record.size()) {
            const char* a = old.data();
            const char* b = record.data();
            // Besides saving the write, this guarantees that at least one byte differs. The byte
            // loops below have no other limit and rely on it to stop.
            if (std::memcmp(a, b, std::size_t(to)) == 0)
                return true;
            // the first and the last differing byte, eight bytes at a time while they agree
            const auto same8 = [&](qsizetype at) {
                std::uint64_t x, y;
                std::memcpy(&x, a + at, 8);
                std::memcpy(&y, b + at, 8);
                return x == y;
            };
            // For rows of 20 bytes that differ in bytes 9 and 12, from jumps to 8 and then steps
            // to 9. From the other end the last eight bytes include byte 12, so to goes down
            // singly from 20 to 13. Four bytes are written, 9 to 12.
            while (to - from >= 8 && same8(from))
                from += 8;
            while (a[from] == b[from])
                ++from;
            while (to - from >= 8 && same8(to - 8))
                to -= 8;
            while (a[to - 1] == b[to - 1])
                --to;
        }
        return d->writeRecordSpan(recno, int(from), record.sliced(from, to - from));
    });
}

std::optional<std::uint32_t> DbfFile::appendRecord(QByteArrayView record)
{
    return guarded(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        if (record.size() != d->recordLength) {
            d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
            return std::nullopt;
        }
        std::uint32_t recno = 0;
        if (!d->appendRecords(record.data(), 1, &recno))
            return std::nullopt;
        return recno;
    });
}

// Rows for an empty table held in memory are taken over as they are, without a copy. That needs a
// buffer nobody else shares and a size within memoryLimit; otherwise appendRecords copies them. On
// this path the numbering starts at 1.
bool DbfFile::Impl::takeRecords(QByteArray&& rows, std::uint32_t n, std::uint32_t* firstRecno)
{
    if (!writable())
        return false;
    if (n == 0)
        return true;
    if (exclusive && holdRows && totalRows() == 0 && pending.isEmpty() && rows.isDetached()
        && recordOffset(n + 1) <= memoryLimit) {
        settleOwed();
        // The old pending buffer has no rows but may still have memory, so it is handed on and not
        // freed.
        giveRowBuffer(std::exchange(pending, std::move(rows)));
        pendingRows = n;
        *firstRecno = 1;
        return true;
    }
    const bool ok = appendRecords(rows.constData(), n, firstRecno);
    giveRowBuffer(std::move(rows));  // its pages for the next large table
    return ok;
}

namespace {

// The number of whole records in `bytes` of records (null after the error when it is none).
std::optional<std::uint32_t> recordsIn(DbfFile::Impl& d, qsizetype bytes)
{
    // The first test keeps the remainder from dividing by zero. With records of 100 bytes, 300
    // bytes are 3 rows and 250 are refused, as a part of a row would shift those after it.
    if (d.recordLength <= 0 || bytes % d.recordLength != 0) {
        d.fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        return std::nullopt;
    }
    const qsizetype n = bytes / d.recordLength;
    // Checked before the cast to 32 bits, which would silently turn a larger number into a small
    // one.
    if (n > qsizetype(0xFFFFFFFE)) {
        d.fail(QStringLiteral("too many records"));
        return std::nullopt;
    }
    return std::uint32_t(n);
}

}  // namespace

std::optional<std::uint32_t> DbfFile::appendRecords(QByteArrayView records)
{
    return guarded(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        const std::optional<std::uint32_t> n = recordsIn(*d, records.size());
        std::uint32_t recno = 0;
        if (!n || !d->appendRecords(records.data(), *n, &recno))
            return std::nullopt;
        // No rows leave recno at 0, so an empty append returns the number that the next row would
        // get.
        return *n == 0 ? d->totalRows() + 1 : recno;
    });
}

// The caller gives up the buffer: it may become the table's own row memory or be handed on for
// another table. It should not be relied on afterwards, even if the append fails.
std::optional<std::uint32_t> DbfFile::appendRecords(QByteArray&& records)
{
    return guarded(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        const std::optional<std::uint32_t> n = recordsIn(*d, records.size());
        std::uint32_t recno = 0;
        if (!n || !d->takeRecords(std::move(records), *n, &recno))
            return std::nullopt;
        return *n == 0 ? d->totalRows() + 1 : recno;
    });
}

bool DbfFile::writeValues(std::uint32_t recno, const FieldValues& values)
{
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        // All field numbers are checked before the lock is taken or a value is set, so one bad
        // number among many changes nothing in the record.
        for (const auto& [field, v] : values) {
            if (field < 0 || field >= fieldCount())
                return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        }
        if (values.empty())
            return d->checkRecno(recno);
        // The lock covers reading, changing and writing. If it were taken after the read, a change
        // by another process in between would be overwritten with the old values.
        ImplicitRecordLock lock(*d, recno);
        if (!lock.ok)
            return false;
        QByteArray rec(d->recordLength, Qt::Uninitialized);
        if (!d->readRecord(recno, rec.data()))
            return false;
        int from = d->recordLength;
        int to = 0;
        for (const auto& [field, v] : values) {
            // Values are set in a local copy of the record, so when one of them is refused the
            // stored record has not been touched.
            if (!d->setValue(rec.data(), field, v))
                return false;
            const FieldInfo& f = d->info[std::size_t(field)];
            from = std::min(from, f.offset);
            to = std::max(to, f.offset + f.def.width);
            if (f.nullBit >= 0) {
                const int nb = d->nullFlagsOffset + f.nullBit / 8;
                from = std::min(from, nb);
                to = std::max(to, nb + 1);
            }
        }
        return d->writeRecordSpan(recno, from, QByteArrayView(rec.constData() + from, to - from));
    });
}

// Marks the row or takes the mark off; the row keeps its place and number, and the count does not
// change. Only byte 0 of the record is written, and a single byte cannot cross a page border, so
// the journal is not needed.
bool DbfFile::setDeleted(std::uint32_t recno, bool deleted)
{
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        ImplicitRecordLock lock(*d, recno);
        if (!lock.ok || !d->checkRecno(recno))
            return false;
        const char mark = deleted ? '*' : ' ';
        return d->writeRecordSpan(recno, 0, QByteArrayView(&mark, 1));
    });
}

}  // namespace dufo

namespace dufo {

// Maps the written rows of a shared table so that reads need no system call. False is not an
// error: no error text is set, and readRecord and scan go on reading from the file.
bool DbfFile::beginMappedReads()
{
    Impl& m = *d;
    m.mapActive = false;
    if (m.fd < 0 || m.exclusive || m.inMemory || m.count == 0 || m.recordLength <= 0)
        return false;
    // The offset of the row after the last is also the end of the last row, so the end mark stays
    // outside the mapping.
    const qint64 need = m.recordOffset(m.count + 1);
    struct stat st;
    // Touching a mapped page that lies beyond the end of the file kills the process with SIGBUS,
    // so a file shorter than its count is not mapped.
    if (::fstat(m.fd, &st) != 0 || st.st_size < need) {
        m.unmap();
        return false;
    }
    // An earlier mapping is used again if it covers all rows and the file has not shrunk below it.
    // Its own length decides how many rows it can serve.
    if (m.map && qint64(m.mapLength) >= need && st.st_size >= qint64(m.mapLength)) {
        m.mapRows = std::uint32_t((qint64(m.mapLength) - m.headerLength) / m.recordLength);
        m.mapActive = true;
        return true;
    }
    m.unmap();
    // MAP_SHARED lets writes by other processes show up in the mapping, so its rows do not go
    // stale as a private copy would.
    void* p = ::mmap(nullptr, std::size_t(need), PROT_READ, MAP_SHARED, m.fd, 0);
    if (p == MAP_FAILED)
        return false;
    m.map = static_cast<const char*>(p);
    m.mapLength = std::size_t(need);
    m.mapRows = m.count;
    m.mapActive = true;
    return true;
}

// Only switches reading from the mapping off. The mapping itself stays for the next
// beginMappedReads and is released by unmap.
void DbfFile::endMappedReads()
{
    d->mapActive = false;
}

}  // namespace dufo
