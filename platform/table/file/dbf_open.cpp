// DbfFile: opening a table file, reading its header and structure, closing.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_stage.h"
#include "platform/table/file/paths.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

namespace dufo {

using namespace dbfimpl;

// ---------------------------------------------------------------------------------------------
// Impl: open, header

DbfFile::Impl::~Impl()
{
    closeAll();
}

// Replaces whatever error was stored before, so paths that clean up after a failure save and
// restore the text. The table name goes in front once attach has set it. It returns false so that
// a caller can report and leave in one statement.
bool DbfFile::Impl::fail(const QString& text, DbfError kind)
{
    error = tableName.isEmpty() ? text : QStringLiteral("%1: %2").arg(tableName, text);
    errorKind = kind;
    return false;
}

// The index counts public fields only, since info holds no system fields. It is not checked here,
// so the caller must pass one that lies within info.
bool DbfFile::Impl::failField(int field, const QString& text, DbfError kind)
{
    error = QStringLiteral("%1, field %2: %3").arg(tableName, info[std::size_t(field)].def.name, text);
    errorKind = kind;
    return false;
}

// Clears the row count and the active flag along with the pointer. Otherwise readRecord and
// scanRecords would still go to the mapping after its pages are gone.
void DbfFile::Impl::unmap()
{
    if (map)
        ::munmap(const_cast<char*>(map), mapLength);
    map = nullptr;
    mapLength = 0;
    mapRows = 0;
    mapActive = false;
}

// Writes no held-back rows: DbfFile::close flushes before it calls this. It may run twice, as it
// does when close is followed by the destructor, because with fd at -1 the second run finds no
// file to work on.
bool DbfFile::Impl::closeAll()
{
    unmap();
    owed.reset();  // a copy owed is made now
    // The buffer is handed on before the clear below would free it, so that a later large table
    // can pick it up through takeRowBuffer.
    if (holdRows)
        giveRowBuffer(std::move(pending));
    memo.reset();
    // rows still held back are lost with the open (their failure was reported); the space set
    // aside for them goes back to the disk
    pending.clear();
    // Must be zero before the next call, because releaseReserve keeps the reserved space as long
    // as rows are pending.
    pendingRows = 0;
    releaseReserve();
    // A journal that still has an entry pending stays on disk for the next open to recover. The
    // unlink comes before fd is closed, since closing gives up the exclusive open lock and another
    // opener could then be using the journal.
    if (journal.isOpen() && exclusive && !readOnly && fd >= 0 && !journal.pending(nullptr)) {
        // nobody else has the table open: a clean journal need not stay beside it
        journal.close();
        ::unlink(QFile::encodeName(WriteJournal::pathFor(path)).constData());
    }
    journal.close();
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    pending.clear();
    pendingRows = 0;
    writeFailure.clear();
    cacheRows = 0;
    recordLocks.clear();
    tableLocked = headerLocked = false;
    lockedRecno = 0;
    return true;
}

// Takes over the descriptor at once, so after a failure the destructor of Impl closes it and the
// caller must not. The steps build on each other: fixed header, field list, memo file, record
// count against the file size, then journal recovery. A false return leaves the reason in error
// and errorKind.
bool DbfFile::Impl::attach(int newFd, const QString& filePath, bool excl, bool ro, CodePage fallback,
                           const QString& memoOverride, bool useJournal)
{
    unmap();
    fd = newFd;
    path = filePath;
    tableName = paths::fileNameOf(filePath).toUpper();
    exclusive = excl;
    readOnly = ro;
    inMemory = false;
    holdRows = false;
    unnamedFile = false;
    warnings.clear();
    publicFields.clear();
    fieldByName.clear();
    info.clear();
    nullFlagsOffset = -1;
    nullFlagsWidth = 0;
    memo.reset();
    memoNextCache.reset();
    cacheRows = 0;
    pending.clear();
    pendingRows = 0;
    writeFailure.clear();
    reservedEnd = 0;
    canReserve = true;

    // The first 32 bytes are read alone because they hold the length of the whole header. A short
    // read is told apart from a failed one: fewer than 32 bytes means this is no table, a negative
    // result means the read itself failed.
    char h32[32];
    QString err;
    const std::int64_t got = readSomeAt(fd, h32, 32, 0, &err);
    if (got < 0)
        return fail(err);
    if (got < 32)
        return fail(QStringLiteral("not a table file (too short)"), DbfError::Damaged);
    version = std::uint8_t(h32[0]);
    if (!isKnownVersion(version))
        return fail(QStringLiteral("not a table file (version byte 0x%1)").arg(version, 2, 16, QLatin1Char('0')), DbfError::Damaged);
    visual = isVisualVersion(version);
    std::uint32_t headerCount = le32(h32 + 4);
    headerLength = le16(h32 + 8);
    recordLength = le16(h32 + 10);
    tableFlags = std::uint8_t(h32[28]);
    cpMark = std::uint8_t(h32[29]);
    switch (dbfMarkKind(cpMark)) {
    case DbfMarkKind::Unknown:
        warnings << QStringLiteral("%1: unknown code-page mark 0x%2; text read as code page %3")
                        .arg(tableName).arg(cpMark, 2, 16, QLatin1Char('0')).arg(codePageNumber(fallback));
        break;
    case DbfMarkKind::None:
    case DbfMarkKind::SingleByte:
    case DbfMarkKind::MultiByte:
        break;
    }
    cp = codePageFromDbfMark(cpMark, fallback);
    cpt = &codePageTable(cp);
    // The year byte counts from 1900, so 124 gives 2024. An impossible month or day makes an
    // invalid QDate and does not stop the open.
    headerDate = QDate(1900 + std::uint8_t(h32[1]), std::uint8_t(h32[2]), std::uint8_t(h32[3]));
    // The smallest header has the 32 fixed bytes, one 32-byte field descriptor and the end mark,
    // 65 bytes in all.
    if (headerLength < 32 + 32 + 1)
        return fail(QStringLiteral("damaged header (header length %1)").arg(headerLength), DbfError::Damaged);
    // A record needs its deletion mark and at least one byte of data. The check also keeps zero
    // out of the divisions by recordLength further on.
    if (recordLength < 2)
        return fail(QStringLiteral("damaged header (record length %1)").arg(recordLength), DbfError::Damaged);

    QByteArray header(headerLength, '\0');
    if (!readAt(fd, header.data(), std::size_t(headerLength), 0, &err))
        return fail(QStringLiteral("damaged header: %1").arg(err), DbfError::Damaged);

    // field descriptors up to the 0x0D terminator
    struct Raw {
        QString name;
        char type;
        int width;
        int decimals;
        std::uint8_t flags;
        std::uint32_t storedOffset;
    };
    std::vector<Raw> raw;
    bool terminated = false;
    // The end mark is looked for before the test for a full descriptor, because it may be the last
    // byte of the header. With a length of 65, position 32 holds a descriptor and position 64 the
    // mark. Bytes after the mark are not read as fields.
    for (int pos = 32; pos < headerLength; pos += 32) {
        if (header[pos] == 0x0D) {
            terminated = true;
            break;
        }
        if (pos + 32 > headerLength)
            break;
        const char* d = header.constData() + pos;
        // The name stops at the first zero byte or after 11 bytes, so leftovers behind the zero do
        // not become part of it.
        int nameLen = 0;
        while (nameLen < 11 && d[nameLen] != '\0')
            ++nameLen;
        Raw r;
        r.name = QString::fromLatin1(d, nameLen).trimmed().toUpper();
        r.type = d[11];
        r.width = std::uint8_t(d[16]);
        r.decimals = std::uint8_t(d[17]);
        // Outside the visual format this byte is not taken as flags. Such tables therefore get no
        // nullable or binary fields, and only type '0' makes a field a system one.
        r.flags = visual ? std::uint8_t(d[18]) : 0;
        r.storedOffset = le32(d + 12);
        raw.push_back(r);
    }
    if (!terminated)
        return fail(QStringLiteral("damaged header (the field list has no end mark within %1 bytes)").arg(headerLength),
                    DbfError::Damaged);
    if (raw.empty())
        return fail(QStringLiteral("damaged header (no fields)"), DbfError::Damaged);

    // The fields must cover the record exactly. Wide text fields of some dBase tools keep the
    // high byte of the width in the decimals byte.
    int narrow = 1;
    // Both sums start at 1 for the deletion mark. A single C field with width byte 44 and decimals
    // byte 1 gives narrow 45 and wide 301, and the record length decides which reading holds.
    int wide = 1;
    for (const Raw& r : raw) {
        narrow += r.width;
        wide += r.type == 'C' ? r.width + 256 * r.decimals : r.width;
    }
    if (narrow != recordLength && wide != recordLength)
        return fail(QStringLiteral("damaged header (the fields cover %1 bytes, the records have %2)")
                        .arg(narrow).arg(recordLength), DbfError::Damaged);
    for (Raw& r : raw) {
        if (r.type == 'C') {
            // The narrow reading wins when it fits, and the decimals byte of a text field is then
            // dropped. Only otherwise is it the high byte of the width: 44 + 256 * 1 = 300.
            if (narrow != recordLength)
                r.width += 256 * r.decimals;
            r.decimals = 0;
        }
    }
    const bool offsetsStored = std::any_of(raw.begin(), raw.end(), [](const Raw& r) { return r.storedOffset != 0; });
    if (visual && offsetsStored) {
        // the visual format stores each field's offset (a writer that leaves them all zero
        // stores none); they must follow from the widths
        int at = 1;
        for (const Raw& r : raw) {
            if (r.storedOffset != std::uint32_t(at))
                return fail(QStringLiteral("damaged header (field %1 is stored at offset %2, the widths put it at %3)")
                                .arg(r.name).arg(r.storedOffset).arg(at), DbfError::Damaged);
            at += r.width;
        }
    }

    int offset = 1;
    int nullBits = 0;
    bool memoFields = false;
    for (const Raw& r : raw) {
        // System fields move the offset on but enter neither info nor publicFields. Field numbers
        // therefore skip them while the offsets of later fields stay right.
        const bool system = r.type == '0' || (r.flags & 0x01);
        if (system) {
            if (r.type == '0' && r.name == QLatin1String("_NULLFLAGS")) {
                nullFlagsOffset = offset;
                nullFlagsWidth = r.width;
            }
            offset += r.width;
            continue;
        }
        FieldInfo f;
        f.def.name = r.name;
        f.def.type = r.type;
        f.def.width = r.width;
        f.def.decimals = r.decimals;
        f.def.nullable = (r.flags & 0x02) != 0;
        f.def.binary = (r.flags & 0x04) != 0 && (r.type == 'C' || r.type == 'M' || r.type == 'V');
        f.offset = offset;
        // Bit numbers run on across the fields in file order. A nullable variable-length field
        // that comes first takes bit 0 for its length and bit 1 for null, and the next nullable
        // field starts at bit 2. A change in this order would make existing flags be read for the
        // wrong field.
        f.kind = kindOf(r.type, r.width, visual);
        // V and Q take their length bit first, then (when nullable) the null bit
        if (f.kind == Kind::Var)
            f.lengthBit = nullBits++;
        if (f.def.nullable)
            f.nullBit = nullBits++;
        if (f.kind == Kind::Memo) {
            // A memo field of width 4 holds its block pointer as a binary number; other widths are
            // treated as not binary.
            f.memoBinaryPointer = r.width == 4;
            f.memoBinary = r.type != 'M' || f.def.binary;
            memoFields = true;
        }
        offset += r.width;
        fieldByName.insert(f.def.name.toUpper(), int(publicFields.size()));  // the first of a name
        publicFields.append(f.def);
        info.push_back(f);
    }
    // Without a flags field, or with one too small, no bit can be trusted to a place, so fields
    // are treated as not nullable. Nine bits, for example, do not fit a flags field one byte wide.
    if (nullFlagsOffset < 0 || nullFlagsWidth * 8 < nullBits) {
        for (FieldInfo& f : info)
            f.nullBit = f.lengthBit = -1;
        for (FieldDef& f : publicFields)
            f.nullable = false;
    }

    // memo file
    if (memoFields) {
        // The version byte picks the memo format and file extension, with fpt as the default. A
        // path given by the caller replaces only the search for the file, not the format.
        MemoFile::Format format = MemoFile::Format::Fpt;
        QString ext = QStringLiteral("fpt");
        if (version == 0x83) {
            format = MemoFile::Format::Dbt3;
            ext = QStringLiteral("dbt");
        } else if (version == 0x8B || version == 0xCB || version == 0x8E) {
            format = MemoFile::Format::Dbt4;
            ext = QStringLiteral("dbt");
        }
        std::optional<QString> memoPath;
        if (!memoOverride.isEmpty()) {
            memoPath = memoOverride;
        } else {
            memoPath = paths::sibling(filePath, ext);
            if (!memoPath && format == MemoFile::Format::Fpt && !visual) {
                // a plain version byte with memo fields: whichever memo file is there
                memoPath = paths::sibling(filePath, QStringLiteral("dbt"));
                format = MemoFile::Format::Dbt3;
            }
        }
        if (!memoPath)
            return fail(QStringLiteral("memo file missing"), DbfError::Damaged);
        // A table with memo fields does not open without its memo file. The memo file is opened
        // for writing only when the table is.
        memo = MemoFile::open(*memoPath, format, !readOnly, &err);
        if (!memo)
            return fail(err);
    }

    // record count against the file length
    const auto size = fileSize(fd, &err);
    if (!size)
        return fail(err);
    // Only whole records count, and a file no longer than its header holds none. With a header of
    // 65, records of 10 and a size of 100, the 35 bytes left hold 3 records.
    const std::int64_t avail = *size > headerLength ? (*size - headerLength) / recordLength : 0;
    count = headerCount;
    // Trusting a count that is too high would send reads past the end of the file. The lower
    // number is kept in memory only; the header on disk is not rewritten here.
    if (std::int64_t(headerCount) > avail) {
        warnings << QStringLiteral("%1: the header counts %2 records, the file holds %3; reading %3")
                        .arg(tableName).arg(headerCount).arg(avail);
        count = std::uint32_t(avail);
    } else {
        // One extra byte is normal, since the end mark 0x1A follows the last record. Anything
        // beyond that is reported but does not stop the open.
        const std::int64_t extra = *size - headerLength - std::int64_t(headerCount) * recordLength;
        if (extra > 1)
            warnings << QStringLiteral("%1: %2 bytes after the last record ignored").arg(tableName).arg(extra);
    }

    // Remembered for writeRecordSpan, which opens the journal of an exclusive table at the first
    // write that needs it.
    journalAllowed = useJournal && !readOnly;
    if (useJournal) {
        // shared opens keep the journal file (other openers look into it at every lock);
        // exclusive ones make it when the first write needs it and remove it on close
        if (!journal.open(filePath, !readOnly && !exclusive, &err))
            return fail(err);
        // A record write that was cut short is finished before anyone reads the table. The count
        // is then taken from the file again, because the value above was read before the recovery
        // wrote to it.
        if (!readOnly && journal.pending(&err)) {
            if (!recoverJournal())
                return false;
            if (!readCount(&count))
                return false;
        }
    }
    return true;
}

bool DbfFile::Impl::recoverJournal()
{
    QString err;
    // Shared opens take the same lock byte as writeRecordSpan does, so a recovery and a journaled
    // write cannot overlap. An exclusive open has no one to wait for.
    if (!exclusive && !ofdLockWait(fd, dbflock::kJournal, 1, LockKind::Write, &err))
        return fail(err);
    bool redone = false;
    // The lock is given back before the result is looked at, so a failed recovery does not leave
    // other openers waiting.
    const bool ok = journal.recover(fd, &redone, &err);
    if (!exclusive)
        ofdUnlock(fd, dbflock::kJournal, 1);
    if (!ok)
        return fail(err);
    if (redone) {
        warnings << QStringLiteral("%1: an interrupted record write was completed").arg(tableName);
        invalidateCache();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// DbfFile: open and close


DbfFile::DbfFile(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

// An exception that leaves a destructor ends the program, so whatever close throws is stopped
// here.
DbfFile::~DbfFile()
{
    if (d && d->fd >= 0) {
        try {
            static_cast<void>(close());  // errors are lost here: callers that care close first
        } catch (...) {
        }
    }
}

// Finds the file, locks it and checks that the path still leads to it, and starts over when the
// file was replaced meanwhile. On failure it returns null, with the text in error and the kind in
// kind where the caller passed them.
std::unique_ptr<DbfFile> DbfFile::open(const QString& name, const OpenMode& mode, QString* error,
                                       DbfError* kind)
{
    auto setKind = [&](DbfError k) {
        if (kind)
            *kind = k;
    };
    setKind(DbfError::None);
    try {
        const bool excl = mode.share == ShareMode::Exclusive;
        payCopiesOwedTo(name);
        std::optional<QString> resolved = paths::resolveExisting(name, {}, QStringLiteral("dbf"));
        if (!resolved) {
            // a replacement committed by a process that died before the last rename
            if (std::optional<QString> target = paths::resolveForCreate(name, {}, QStringLiteral("dbf"))) {
                QString err;
                if (dbfstage::recoverCommit(*target, &err) == dbfstage::Recovery::Done)
                    resolved = paths::resolveExisting(name, {}, QStringLiteral("dbf"));
            }
        }
        if (!resolved) {
            setOut(error, QStringLiteral("table %1 not found").arg(name));
            setKind(DbfError::NotFound);
            return nullptr;
        }
        const QString path = *resolved;
        const QByteArray native = QFile::encodeName(path);
        const QString label = paths::fileNameOf(path).toUpper();
        for (int attempt = 0; attempt < 50; ++attempt) {
            // An exclusive open needs a writable descriptor even for reading only, because the
            // system grants a write lock only on a file opened for writing.
            const bool writeFd = !mode.readOnly || excl;
            const int fd = ::open(native.constData(), (writeFd ? O_RDWR : O_RDONLY) | O_CLOEXEC);
            if (fd < 0) {
                setOut(error, QStringLiteral("cannot open %1: %2").arg(label, errnoText()));
                setKind(errno == EACCES || errno == EROFS ? DbfError::ReadOnly : DbfError::Io);
                return nullptr;
            }
            QString reason;
            // All openers lock the same byte: shared ones with a read lock, which they can hold
            // together, an exclusive one with a write lock, which shuts out the rest. The lock
            // goes away when the descriptor is closed.
            if (!ofdLock(fd, dbflock::kOpen, 1, excl ? LockKind::Write : LockKind::Read, mode.openLock, &reason)) {
                ::close(fd);
                setOut(error, QStringLiteral("%1 is in use (%2)").arg(label, reason));
                setKind(DbfError::InUse);
                return nullptr;
            }
            // the path may have been replaced (pack, copy) between open and lock
            struct stat a, b;
            // Inode and device together identify a file. If they differ, the lock sits on a file
            // that the path no longer reaches, and it would not keep out those who open the new
            // one.
            if (::fstat(fd, &a) != 0 || ::stat(native.constData(), &b) != 0 || a.st_ino != b.st_ino
                || a.st_dev != b.st_dev) {
                ::close(fd);
                continue;
            }
            QString err;
            const dbfstage::Recovery rec = dbfstage::recoverCommit(path, &err);
            if (rec == dbfstage::Recovery::Busy) {
                ::close(fd);
                setOut(error, QStringLiteral("%1 is in use (being replaced)").arg(label));
                setKind(DbfError::InUse);
                return nullptr;
            }
            if (rec == dbfstage::Recovery::Error) {
                ::close(fd);
                setOut(error, QStringLiteral("%1: %2").arg(label, err));
                setKind(DbfError::Io);
                return nullptr;
            }
            // After a completed replacement the path can lead to another file than the one locked
            // here, so the next attempt opens it afresh.
            if (rec == dbfstage::Recovery::Done) {
                ::close(fd);
                continue;
            }
            dbfstage::removeStale(path);
            auto impl = std::make_unique<Impl>();
            if (!impl->attach(fd, path, excl, mode.readOnly, mode.codePageFallback)) {
                setOut(error, impl->error);
                setKind(impl->errorKind);
                return nullptr;  // impl closes fd
            }
            return std::unique_ptr<DbfFile>(new DbfFile(std::move(impl)));
        }
        // Reached when all 50 attempts ended in a replaced file or a completed recovery.
        setOut(error, QStringLiteral("%1 keeps changing; cannot open it").arg(label));
        setKind(DbfError::InUse);
    } catch (const std::exception& e) {
        setOut(error, QStringLiteral("%1: internal error: %2").arg(name, QString::fromUtf8(e.what())));
        setKind(DbfError::Io);
    }
    return nullptr;
}

// Closes the table even when the flush fails, and the result then tells that rows were lost. Rows
// under holdRows are not written, because flushPending leaves them in memory. Closing a closed
// table succeeds.
bool DbfFile::close()
{
    if (d->fd < 0)
        return true;
    const bool ok = guarded(*d, false, [&] { return d->flushPending(); });
    const QString keep = d->error;
    d->closeAll();
    d->error = keep;
    return ok;
}

bool DbfFile::flush()
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        if (!d->flushPending())
            return false;
        // Comes after the flush, since the reserved space is released only when no rows are
        // pending.
        d->releaseReserve();
        return true;
    });
}

// A flush only hands the rows to the system; fdatasync then waits until they are on the disk. The
// memo file has its own sync, done after the table's. A read-only open has nothing to bring to the
// disk.
bool DbfFile::sync()
{
    return guarded(*d, false, [&] {
        if (!flush())
            return false;
        if (d->readOnly)
            return true;
        if (::fdatasync(d->fd) != 0)
            return d->fail(QStringLiteral("sync failed: %1").arg(errnoText()));
        QString err;
        if (d->memo && !d->memo->sync(&err))
            return d->fail(err);
        return true;
    });
}

}  // namespace dufo
