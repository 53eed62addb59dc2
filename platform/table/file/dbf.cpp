// DbfFile: opening, the header, records, values, memos and locks.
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
#include <unistd.h>

namespace dufo {

using namespace dbfimpl;

namespace {

constexpr qsizetype kPendingLimit = 1 << 20;   // exclusive appends buffered up to 1 MB
constexpr qsizetype kCacheBytes = 64 * 1024;   // exclusive read cache block, reading onwards
constexpr qsizetype kSmallCacheBytes = 2048;   // the same after a jump (random access)
constexpr qsizetype kScanBytes = 256 * 1024;   // scan block

using dbfimpl::le16;
using dbfimpl::le32;
using dbfimpl::putLe32;

// The local date for the header, looked up at most once a second (the lookup reads the zone).
QDate today()
{
    thread_local std::time_t second = 0;
    thread_local QDate date;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        second = now;
        date = QDate::currentDate();
    }
    return date;
}

void setOut(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

// Runs a public call, turning exceptions into an error.
template <typename R, typename F>
R guarded(DbfFile::Impl& d, R failed, F&& f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        d.error = QStringLiteral("%1: internal error: %2").arg(d.tableName, QString::fromUtf8(e.what()));
    } catch (...) {
        d.error = QStringLiteral("%1: internal error").arg(d.tableName);
    }
    return failed;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Impl: open, header

DbfFile::Impl::~Impl()
{
    closeAll();
}

bool DbfFile::Impl::fail(const QString& text, DbfError kind)
{
    error = tableName.isEmpty() ? text : QStringLiteral("%1: %2").arg(tableName, text);
    errorKind = kind;
    return false;
}

bool DbfFile::Impl::failField(int field, const QString& text, DbfError kind)
{
    error = QStringLiteral("%1, field %2: %3").arg(tableName, info[std::size_t(field)].def.name, text);
    errorKind = kind;
    return false;
}

bool DbfFile::Impl::closeAll()
{
    memo.reset();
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
    cacheRows = 0;
    recordLocks.clear();
    tableLocked = headerLocked = false;
    lockedRecno = 0;
    return true;
}

bool DbfFile::Impl::attach(int newFd, const QString& filePath, bool excl, bool ro, CodePage fallback,
                           const QString& memoOverride, bool useJournal)
{
    fd = newFd;
    path = filePath;
    tableName = paths::fileNameOf(filePath).toUpper();
    exclusive = excl;
    readOnly = ro;
    inMemory = false;
    warnings.clear();
    publicFields.clear();
    info.clear();
    nullFlagsOffset = -1;
    nullFlagsWidth = 0;
    memo.reset();
    memoNextCache.reset();
    cacheRows = 0;
    pending.clear();
    pendingRows = 0;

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
    cp = codePageFromDbfMark(cpMark, fallback);
    cpt = &codePageTable(cp);
    headerDate = QDate(1900 + std::uint8_t(h32[1]), std::uint8_t(h32[2]), std::uint8_t(h32[3]));
    if (headerLength < 32 + 32 + 1)
        return fail(QStringLiteral("damaged header (header length %1)").arg(headerLength), DbfError::Damaged);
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
    };
    std::vector<Raw> raw;
    for (int pos = 32; pos + 32 <= headerLength && header[pos] != 0x0D; pos += 32) {
        const char* d = header.constData() + pos;
        int nameLen = 0;
        while (nameLen < 11 && d[nameLen] != '\0')
            ++nameLen;
        Raw r;
        r.name = QString::fromLatin1(d, nameLen).trimmed().toUpper();
        r.type = d[11];
        r.width = std::uint8_t(d[16]);
        r.decimals = std::uint8_t(d[17]);
        r.flags = visual ? std::uint8_t(d[18]) : 0;
        raw.push_back(r);
    }
    if (raw.empty())
        return fail(QStringLiteral("damaged header (no fields)"), DbfError::Damaged);

    int sum = 1;
    for (const Raw& r : raw)
        sum += r.width;
    if (sum > recordLength) {
        // wide text fields of some dBase tools keep the high byte of the width in the decimals
        int wide = 1;
        for (const Raw& r : raw)
            wide += r.type == 'C' ? r.width + 256 * r.decimals : r.width;
        if (wide != recordLength)
            return fail(QStringLiteral("damaged header (fields need %1 bytes, records have %2)").arg(sum).arg(recordLength), DbfError::Damaged);
        for (Raw& r : raw) {
            if (r.type == 'C') {
                r.width += 256 * r.decimals;
                r.decimals = 0;
            }
        }
    }

    int offset = 1;
    int nullBits = 0;
    bool memoFields = false;
    for (const Raw& r : raw) {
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
        f.def.binary = (r.flags & 0x04) != 0 && (r.type == 'C' || r.type == 'M');
        f.offset = offset;
        f.kind = kindOf(r.type, r.width, visual);
        if (f.def.nullable)
            f.nullBit = nullBits++;
        if (r.type == 'V' || r.type == 'Q')
            ++nullBits;  // their length bit
        if (f.kind == Kind::Memo) {
            f.memoBinaryPointer = r.width == 4;
            f.memoBinary = r.type != 'M' || f.def.binary;
            memoFields = true;
        }
        offset += r.width;
        publicFields.append(f.def);
        info.push_back(f);
    }
    if (nullFlagsOffset < 0 || nullFlagsWidth * 8 < nullBits) {
        for (FieldInfo& f : info)
            f.nullBit = -1;
        for (FieldDef& f : publicFields)
            f.nullable = false;
    }

    // memo file
    if (memoFields) {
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
        memo = MemoFile::open(*memoPath, format, !readOnly, &err);
        if (!memo)
            return fail(err);
    }

    // record count against the file length
    const auto size = fileSize(fd, &err);
    if (!size)
        return fail(err);
    const std::int64_t avail = *size > headerLength ? (*size - headerLength) / recordLength : 0;
    count = headerCount;
    if (std::int64_t(headerCount) > avail) {
        warnings << QStringLiteral("%1: the header counts %2 records, the file holds %3; reading %3")
                        .arg(tableName).arg(headerCount).arg(avail);
        count = std::uint32_t(avail);
    } else {
        const std::int64_t extra = *size - headerLength - std::int64_t(headerCount) * recordLength;
        if (extra > 1)
            warnings << QStringLiteral("%1: %2 bytes after the last record ignored").arg(tableName).arg(extra);
    }

    journalAllowed = useJournal && !readOnly;
    if (useJournal) {
        // shared opens keep the journal file (other openers look into it at every lock);
        // exclusive ones make it when the first write needs it and remove it on close
        if (!journal.open(filePath, !readOnly && !exclusive, &err))
            return fail(err);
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
    if (!exclusive && !ofdLockWait(fd, dbflock::kJournal, 1, LockKind::Write, &err))
        return fail(err);
    bool redone = false;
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

bool DbfFile::Impl::readCount(std::uint32_t* out)
{
    char b[4];
    QString err;
    if (!readAt(fd, b, 4, 4, &err))
        return fail(err);
    std::uint32_t n = le32(b);
    const auto size = fileSize(fd, &err);
    if (!size)
        return fail(err);
    const std::int64_t avail = *size > headerLength ? (*size - headerLength) / recordLength : 0;
    if (std::int64_t(n) > avail)
        n = std::uint32_t(avail);
    *out = n;
    return true;
}

bool DbfFile::Impl::writeCount(std::uint32_t n)
{
    DUFO_ASSERT(exclusive || headerLocked || tableLocked, "the record count is written under the header lock");
    char b[7];
    const QDate now = today();
    b[0] = char(now.year() - 1900);
    b[1] = char(now.month());
    b[2] = char(now.day());
    putLe32(b + 3, n);
    QString err;
    if (!writeAt(fd, b, 7, 1, &err))
        return fail(err);
    headerDate = now;
    return true;
}

bool DbfFile::Impl::checkJournal()
{
    QString err;
    if (!readOnly && journal.isOpen() && journal.pending(&err))
        return recoverJournal();
    return true;
}

bool DbfFile::Impl::refresh()
{
    if (exclusive)
        return true;
    return checkJournal() && readCount(&count);
}

bool DbfFile::Impl::writable()
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (readOnly)
        return fail(QStringLiteral("the table is open read-only"), DbfError::ReadOnly);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Impl: records

bool DbfFile::Impl::checkRecno(std::uint32_t recno)
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (recno >= 1 && recno <= totalRows())
        return true;
    if (recno >= 1 && !exclusive) {
        if (!refresh())
            return false;
        if (recno <= count)
            return true;
    }
    return fail(QStringLiteral("record %1 out of range (1..%2)").arg(recno).arg(totalRows()), DbfError::NotFound);
}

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
            std::memcpy(out, pending.constData() + qsizetype(recno - count - 1) * recordLength,
                        std::size_t(recordLength));
            return true;
        }
        if (cacheRows == 0 || recno < cacheFirst || recno >= cacheFirst + cacheRows) {
            // Reading on from the cached rows: a large block; a jump elsewhere: a small one.
            const bool onward = cacheRows != 0 && recno == cacheFirst + cacheRows;
            const qsizetype blockBytes = onward ? kCacheBytes : kSmallCacheBytes;
            const std::uint32_t perBlock = std::uint32_t(std::max<qsizetype>(1, blockBytes / recordLength));
            const std::uint32_t rows = std::min(perBlock, count - recno + 1);
            cache.resize(qsizetype(rows) * recordLength);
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
    if (tableLocked && lockedRecno == recno) {
        std::memcpy(out, lockedRecord.constData(), std::size_t(recordLength));
        return true;
    }
    if (!readAt(fd, out, std::size_t(recordLength), recordOffset(recno), &err))
        return fail(QStringLiteral("record %1: %2").arg(recno).arg(err));
    if (tableLocked) {
        lockedRecord = QByteArray(out, recordLength);
        lockedRecno = recno;
    }
    return true;
}

bool DbfFile::Impl::writeRecordSpan(std::uint32_t recno, int from, QByteArrayView bytes)
{
    DUFO_ASSERT(from >= 0 && from + bytes.size() <= recordLength, "a record write stays within its record");
    DUFO_ASSERT(recno >= 1 && recno <= totalRows(), "a record write lies within the table");
    DUFO_ASSERT(!readOnly, "a read-only open never writes");
    DUFO_ASSERT(holdsRecord(recno), "a record write of a shared open holds the record or table lock");
    if (exclusive && recno > count) {
        std::memcpy(pending.data() + qsizetype(recno - count - 1) * recordLength + from,
                    bytes.data(), std::size_t(bytes.size()));
        return true;
    }
    if (exclusive && cacheRows && recno >= cacheFirst && recno < cacheFirst + cacheRows) {
        std::memcpy(cache.data() + qsizetype(recno - cacheFirst) * recordLength + from,
                    bytes.data(), std::size_t(bytes.size()));
    }
    const std::int64_t offset = recordOffset(recno) + from;
    QString err;
    const bool spans = spansPages(offset, std::size_t(bytes.size()));
    if (spans && !journal.isOpen() && journalAllowed && !journal.open(path, true, &err))
        return fail(err);
    if (spans && journal.isOpen()) {
        if (!exclusive && !ofdLockWait(fd, dbflock::kJournal, 1, LockKind::Write, &err))
            return fail(err);
        const bool ok = journal.write(fd, offset, bytes, &err);
        if (!exclusive)
            ofdUnlock(fd, dbflock::kJournal, 1);
        if (!ok) {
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
    if (lockedRecno == recno)
        std::memcpy(lockedRecord.data() + from, bytes.data(), std::size_t(bytes.size()));
    return true;
}

bool DbfFile::Impl::flushPending()
{
    if (pendingRows == 0)
        return true;
    DUFO_ASSERT(exclusive && pending.size() == qsizetype(pendingRows) * recordLength,
                "only an exclusive open holds appended rows back, whole rows");
    pending.append(char(0x1A));
    QString err;
    const bool ok = writeAt(fd, pending.constData(), std::size_t(pending.size()), recordOffset(count + 1), &err);
    pending.chop(1);
    if (!ok)
        return fail(err);
    if (!writeCount(count + pendingRows))
        return false;
    if (inMemory && recordOffset(count + pendingRows + 1) > memoryLimit && !moveToFile())
        return false;
    // What was just written serves the reads that follow (a result set read after filling it).
    if (pending.size() <= kCacheBytes) {
        cache.swap(pending);
        cacheFirst = count + 1;
        cacheRows = pendingRows;
    }
    count += pendingRows;
    pending.clear();
    pendingRows = 0;
    return true;
}

bool DbfFile::Impl::moveToFile()
{
    const QByteArray native = QFile::encodeName(path);
    const int nfd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (nfd < 0)
        return fail(QStringLiteral("cannot create %1: %2").arg(tableName, errnoText()));
    QString err;
    bool ok = ofdLock(nfd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &err);
    const auto size = ok ? fileSize(fd, &err) : std::nullopt;
    ok = ok && size.has_value();
    QByteArray buf(1 << 20, Qt::Uninitialized);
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
    inMemory = false;
    return true;
}

bool DbfFile::Impl::appendRecords(const char* rows, std::uint32_t n, std::uint32_t* firstRecno)
{
    if (!writable())
        return false;
    if (n == 0)
        return true;
    if (exclusive) {
        if (std::uint64_t(totalRows()) + n > 0xFFFFFFFEull)
            return fail(QStringLiteral("too many records"));
        *firstRecno = totalRows() + 1;
        pending.append(rows, qsizetype(n) * recordLength);
        pendingRows += n;
        if (pending.size() >= kPendingLimit)
            return flushPending();
        return true;
    }
    const bool implicit = !tableLocked && !headerLocked;
    if (implicit && !lockHeader(implicitLock, true))
        return false;
    DUFO_ASSERT(headerLocked || tableLocked, "an append of a shared open holds the header or table lock");
    bool ok = false;
    std::uint32_t now = 0;
    if (readCount(&now)) {
        if (std::uint64_t(now) + n > 0xFFFFFFFEull) {
            fail(QStringLiteral("too many records"));
        } else {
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
        const QString keep = error;
        unlockHeader();
        error = keep;
    }
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Impl: values

std::optional<Value> DbfFile::Impl::value(const char* rec, int field)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (f.nullBit >= 0 && (std::uint8_t(rec[nullFlagsOffset + f.nullBit / 8]) >> (f.nullBit % 8)) & 1)
        return Value();
    if (f.kind != Kind::Memo)
        return decodeField(f, rec + f.offset, *cpt);
    const std::optional<QByteArray> bytes = memoBytes(rec, field);
    if (!bytes)
        return std::nullopt;
    const CodePageTable& table = f.memoBinary ? latin1Table() : *cpt;
    QString s(bytes->size(), Qt::Uninitialized);
    QChar* out = s.data();
    const char* in = bytes->constData();
    for (qsizetype i = 0; i < bytes->size(); ++i)
        out[i] = QChar(table.toUnicode[std::uint8_t(in[i])]);
    return Value(s);
}

std::optional<QByteArray> DbfFile::Impl::memoBytes(const char* rec, int field, std::uint32_t* type)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (f.kind != Kind::Memo) {
        failField(field, QStringLiteral("not a memo field"));
        return std::nullopt;
    }
    if (type)
        *type = MemoFile::kTypeText;
    const std::uint32_t block = memoPointer(f, rec + f.offset);
    if (block == 0)
        return QByteArray();
    if (!memo) {
        failField(field, QStringLiteral("memo file missing"), DbfError::Damaged);
        return std::nullopt;
    }
    QString err;
    std::optional<QByteArray> data = memo->read(block, type, &err);
    if (!data)
        failField(field, err, DbfError::Damaged);
    return data;
}

bool DbfFile::Impl::setValue(char* rec, int field, const Value& v)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (v.isNull()) {
        if (f.nullBit < 0)
            return failField(field, QStringLiteral("the field does not accept null"));
        rec[nullFlagsOffset + f.nullBit / 8] = char(rec[nullFlagsOffset + f.nullBit / 8] | (1 << (f.nullBit % 8)));
        blankField(f, rec + f.offset);
        return true;
    }
    if (f.kind == Kind::Memo) {
        if (v.type() != Value::Type::Text)
            return failField(field, QStringLiteral("type mismatch: text expected, got %1")
                                        .arg(QLatin1String(typeName(v.type()))));
        const QString s = v.text();
        const CodePageTable& table = f.memoBinary ? latin1Table() : *cpt;
        QByteArray bytes(s.size(), Qt::Uninitialized);
        char* out = bytes.data();
        qsizetype n = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
                ++i;
            const std::int16_t b = table.fromUnicode(c);
            out[n++] = b < 0 ? '?' : char(b);
        }
        bytes.truncate(n);
        if (!setMemo(rec, field, bytes, MemoFile::kTypeText))
            return false;
    } else {
        if (std::optional<QString> err = encodeField(f, rec + f.offset, v, *cpt))
            return failField(field, *err);
    }
    if (f.nullBit >= 0)
        rec[nullFlagsOffset + f.nullBit / 8] = char(rec[nullFlagsOffset + f.nullBit / 8] & ~(1 << (f.nullBit % 8)));
    return true;
}

bool DbfFile::Impl::setMemo(char* rec, int field, QByteArrayView bytes, std::uint32_t type)
{
    const FieldInfo& f = info[std::size_t(field)];
    if (f.kind != Kind::Memo)
        return failField(field, QStringLiteral("not a memo field"));
    if (!writable())
        return false;
    if (bytes.isEmpty()) {
        putMemoPointer(f, rec + f.offset, 0);
        return true;
    }
    if (!memo)
        return failField(field, QStringLiteral("memo file missing"));
    QString err;
    if (!exclusive && !ofdLockWait(fd, dbflock::kMemo, 1, LockKind::Write, &err))
        return failField(field, err);
    const std::optional<std::uint32_t> block = memo->write(bytes, type, exclusive ? &memoNextCache : nullptr, &err);
    if (!exclusive)
        ofdUnlock(fd, dbflock::kMemo, 1);
    if (!block)
        return failField(field, err);
    if (!f.memoBinaryPointer && *block > 999999999u && f.def.width < 10)
        return failField(field, QStringLiteral("memo file too large for the pointer"));
    putMemoPointer(f, rec + f.offset, *block);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Impl: locks

bool DbfFile::Impl::lockRecord(std::uint32_t recno, const LockOptions& o, bool implicit)
{
    if (!writable())
        return false;
    if (recno == 0)
        return fail(QStringLiteral("record 0 cannot be locked"), DbfError::NotFound);
    if (recordLocks.count(recno))
        return true;
    if (!exclusive && !tableLocked) {
        QString reason;
        if (!ofdLock(fd, dbflock::recordByte(recno), 1, LockKind::Write, o, &reason))
            return fail(QStringLiteral("record %1 is locked: %2").arg(recno).arg(reason), DbfError::Locked);
    }
    recordLocks.insert(recno);
    if (exclusive)
        return true;
    return implicit ? checkJournal() : refresh();
}

bool DbfFile::Impl::unlockRecord(std::uint32_t recno)
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (!recordLocks.erase(recno))
        return true;
    QString reason;
    if (!exclusive && !tableLocked && !ofdUnlock(fd, dbflock::recordByte(recno), 1, &reason))
        return fail(reason);
    return true;
}

bool DbfFile::Impl::lockHeader(const LockOptions& o, bool implicit)
{
    if (!writable())
        return false;
    if (headerLocked)
        return true;
    if (!exclusive && !tableLocked) {
        QString reason;
        if (!ofdLock(fd, dbflock::kHeader, 1, LockKind::Write, o, &reason))
            return fail(QStringLiteral("the header is locked: %1").arg(reason), DbfError::Locked);
    }
    headerLocked = true;
    return implicit || refresh();
}

bool DbfFile::Impl::unlockHeader()
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (!headerLocked)
        return true;
    headerLocked = false;
    QString reason;
    if (!exclusive && !tableLocked && !ofdUnlock(fd, dbflock::kHeader, 1, &reason))
        return fail(reason);
    return true;
}

bool DbfFile::Impl::lockTable(const LockOptions& o)
{
    if (!writable())
        return false;
    if (tableLocked)
        return true;
    if (!exclusive) {
        QString reason;
        if (!ofdLock(fd, dbflock::kTableStart, dbflock::kTableLength, LockKind::Write, o, &reason))
            return fail(QStringLiteral("the table is locked: %1").arg(reason), DbfError::Locked);
    }
    tableLocked = true;
    lockedRecno = 0;
    return refresh();
}

bool DbfFile::Impl::unlockTable()
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (!tableLocked)
        return true;
    tableLocked = false;
    lockedRecno = 0;
    if (exclusive)
        return true;
    // release the range except the single locks still held
    std::vector<std::int64_t> keep;
    if (headerLocked)
        keep.push_back(dbflock::kHeader);
    for (std::uint32_t r : recordLocks)
        keep.push_back(dbflock::recordByte(r));
    std::int64_t start = dbflock::kTableStart;
    const std::int64_t end = dbflock::kTableStart + dbflock::kTableLength;
    QString reason;
    bool ok = true;
    for (std::int64_t p : keep) {
        if (p > start)
            ok = ofdUnlock(fd, start, p - start, &reason) && ok;
        start = p + 1;
    }
    if (end > start)
        ok = ofdUnlock(fd, start, end - start, &reason) && ok;
    return ok || fail(reason);
}

// ---------------------------------------------------------------------------------------------
// DbfFile

DbfFile::DbfFile(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

DbfFile::~DbfFile()
{
    if (d && d->fd >= 0) {
        try {
            close();
        } catch (...) {
        }
    }
}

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
            const bool writeFd = !mode.readOnly || excl;
            const int fd = ::open(native.constData(), (writeFd ? O_RDWR : O_RDONLY) | O_CLOEXEC);
            if (fd < 0) {
                setOut(error, QStringLiteral("cannot open %1: %2").arg(label, errnoText()));
                setKind(errno == EACCES || errno == EROFS ? DbfError::ReadOnly : DbfError::Io);
                return nullptr;
            }
            QString reason;
            if (!ofdLock(fd, dbflock::kOpen, 1, excl ? LockKind::Write : LockKind::Read, mode.openLock, &reason)) {
                ::close(fd);
                setOut(error, QStringLiteral("%1 is in use (%2)").arg(label, reason));
                setKind(DbfError::InUse);
                return nullptr;
            }
            // the path may have been replaced (pack, copy) between open and lock
            struct stat a, b;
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
        setOut(error, QStringLiteral("%1 keeps changing; cannot open it").arg(label));
        setKind(DbfError::InUse);
    } catch (const std::exception& e) {
        setOut(error, QStringLiteral("%1: internal error: %2").arg(name, QString::fromUtf8(e.what())));
        setKind(DbfError::Io);
    }
    return nullptr;
}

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
        return d->flushPending();
    });
}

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

QString DbfFile::path() const { return d->path; }
QString DbfFile::memoPath() const { return d->memo ? d->memo->path() : QString(); }
QString DbfFile::tableName() const { return d->tableName; }
std::uint8_t DbfFile::version() const { return d->version; }
CodePage DbfFile::codePage() const { return d->cp; }
std::uint8_t DbfFile::codePageMark() const { return d->cpMark; }
bool DbfFile::isExclusive() const { return d->exclusive; }
bool DbfFile::isReadOnly() const { return d->readOnly; }
bool DbfFile::isInMemory() const { return d->inMemory; }
bool DbfFile::hasMemo() const { return d->memo != nullptr; }
QStringList DbfFile::warnings() const { return d->warnings; }
const QList<FieldDef>& DbfFile::fields() const { return d->publicFields; }
int DbfFile::fieldCount() const { return int(d->publicFields.size()); }
int DbfFile::recordLength() const { return d->recordLength; }
int DbfFile::headerLength() const { return d->headerLength; }
const QString& DbfFile::lastError() const { return d->error; }
DbfError DbfFile::lastErrorKind() const { return d->errorKind; }
std::uint32_t DbfFile::recordCount() const { return d->totalRows(); }

int DbfFile::fieldIndex(QStringView name) const
{
    const QStringView n = name.trimmed();
    for (int i = 0; i < int(d->publicFields.size()); ++i) {
        if (n.compare(d->publicFields[i].name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int DbfFile::fieldOffset(int field) const
{
    if (field < 0 || field >= fieldCount())
        return -1;
    return d->info[std::size_t(field)].offset;
}

bool DbfFile::refresh()
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        return d->refresh();
    });
}

std::optional<std::uint64_t> DbfFile::stamp()
{
    return guarded(*d, std::optional<std::uint64_t>(), [&]() -> std::optional<std::uint64_t> {
        if (d->fd < 0) {
            d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
            return std::nullopt;
        }
        char b[8];
        QString err;
        if (!readAt(d->fd, b, 8, kStampOffset, &err)) {
            d->fail(err);
            return std::nullopt;
        }
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | std::uint8_t(b[i]);
        return v;
    });
}

bool DbfFile::setStamp(std::uint64_t stamp)
{
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        char b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = char((stamp >> (8 * i)) & 0xFF);
        QString err;
        return writeAt(d->fd, b, 8, kStampOffset, &err) || d->fail(err);
    });
}

bool DbfFile::readRecord(std::uint32_t recno, QByteArray& record)
{
    return guarded(*d, false, [&] {
        if (record.size() != d->recordLength)
            record.resize(d->recordLength);
        return d->readRecord(recno, record.data());
    });
}

bool DbfFile::scan(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit)
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        // A shared open re-reads the count unless the rows asked for are known to be there.
        if (d->exclusive ? !d->flushPending() : ((to == 0 || to > d->count) && !d->refresh()))
            return false;
        if (from == 0)
            from = 1;
        const std::uint32_t last = to == 0 ? d->count : std::min(to, d->count);
        const std::uint32_t perBlock = std::uint32_t(std::max<qsizetype>(1, kScanBytes / d->recordLength));
        QByteArray block;
        QString err;
        for (std::uint32_t r = from; r <= last && r != 0;) {
            const std::uint32_t rows = std::min(perBlock, last - r + 1);
            block.resize(qsizetype(rows) * d->recordLength);
            if (!readAt(d->fd, block.data(), std::size_t(block.size()), d->recordOffset(r), &err))
                return d->fail(QStringLiteral("record %1: %2").arg(r).arg(err));
            for (std::uint32_t i = 0; i < rows; ++i) {
                if (!visit(r + i, QByteArrayView(block.constData() + qsizetype(i) * d->recordLength, d->recordLength)))
                    return true;
            }
            r += rows;
        }
        return true;
    });
}

std::optional<Value> DbfFile::value(std::uint32_t recno, int field)
{
    return guarded(*d, std::optional<Value>(), [&]() -> std::optional<Value> {
        if (field < 0 || field >= fieldCount()) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        QByteArray rec(d->recordLength, Qt::Uninitialized);
        if (!d->readRecord(recno, rec.data()))
            return std::nullopt;
        return d->value(rec.constData(), field);
    });
}

std::optional<Value> DbfFile::value(QByteArrayView record, int field)
{
    return guarded(*d, std::optional<Value>(), [&]() -> std::optional<Value> {
        if (field < 0 || field >= fieldCount()) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        if (record.size() < d->recordLength) {
            d->fail(QStringLiteral("record buffer too short"), DbfError::BadValue);
            return std::nullopt;
        }
        return d->value(record.data(), field);
    });
}

QByteArrayView DbfFile::fieldBytes(QByteArrayView record, int field) const
{
    if (field < 0 || field >= fieldCount() || record.size() < d->recordLength)
        return {};
    const FieldInfo& f = d->info[std::size_t(field)];
    return QByteArrayView(record.data() + f.offset, f.def.width);
}

std::optional<bool> DbfFile::isDeleted(std::uint32_t recno)
{
    QByteArray rec;
    if (!readRecord(recno, rec))
        return std::nullopt;
    return isDeleted(rec);
}

std::optional<QByteArray> DbfFile::memoBytes(QByteArrayView record, int field)
{
    return guarded(*d, std::optional<QByteArray>(), [&]() -> std::optional<QByteArray> {
        if (field < 0 || field >= fieldCount() || record.size() < d->recordLength) {
            d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
            return std::nullopt;
        }
        return d->memoBytes(record.data(), field);
    });
}

QByteArray DbfFile::blankRecord() const
{
    QByteArray rec(d->recordLength, ' ');
    for (const FieldInfo& f : d->info)
        blankField(f, rec.data() + f.offset);
    if (d->nullFlagsOffset >= 0)
        std::memset(rec.data() + d->nullFlagsOffset, 0, std::size_t(d->nullFlagsWidth));
    return rec;
}

bool DbfFile::setValue(QByteArray& record, int field, const Value& value)
{
    return guarded(*d, false, [&] {
        if (field < 0 || field >= fieldCount())
            return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        return d->setValue(record.data(), field, value);
    });
}

bool DbfFile::setMemoBytes(QByteArray& record, int field, QByteArrayView bytes)
{
    return guarded(*d, false, [&] {
        if (field < 0 || field >= fieldCount())
            return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        const char t = d->info[std::size_t(field)].def.type;
        const std::uint32_t type = t == 'G' ? MemoFile::kTypeObject : t == 'P' ? MemoFile::kTypePicture : MemoFile::kTypeText;
        if (!d->setMemo(record.data(), field, bytes, type))
            return false;
        const FieldInfo& f = d->info[std::size_t(field)];
        if (f.nullBit >= 0)
            record[d->nullFlagsOffset + f.nullBit / 8] = char(record[d->nullFlagsOffset + f.nullBit / 8] & ~(1 << (f.nullBit % 8)));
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
    ImplicitRecordLock(DbfFile::Impl& impl, std::uint32_t r) : d(impl), recno(r)
    {
        if (!d.holdsRecord(recno)) {
            ok = d.lockRecord(recno, d.implicitLock, true);
            taken = ok;
        }
    }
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
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        if (record.size() != d->recordLength)
            return d->fail(QStringLiteral("record buffer of a wrong size"), DbfError::BadValue);
        ImplicitRecordLock lock(*d, recno);
        if (!lock.ok || !d->checkRecno(recno))
            return false;
        return d->writeRecordSpan(recno, 0, record);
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

bool DbfFile::writeValues(std::uint32_t recno, const FieldValues& values)
{
    return guarded(*d, false, [&] {
        if (!d->writable())
            return false;
        for (const auto& [field, v] : values) {
            if (field < 0 || field >= fieldCount())
                return d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
        }
        if (values.empty())
            return d->checkRecno(recno);
        ImplicitRecordLock lock(*d, recno);
        if (!lock.ok)
            return false;
        QByteArray rec(d->recordLength, Qt::Uninitialized);
        if (!d->readRecord(recno, rec.data()))
            return false;
        int from = d->recordLength;
        int to = 0;
        for (const auto& [field, v] : values) {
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

std::optional<std::uint32_t> DbfFile::append(const FieldValues& values)
{
    return guarded(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        if (!d->writable())
            return std::nullopt;
        QByteArray rec = blankRecord();
        for (const auto& [field, v] : values) {
            if (field < 0 || field >= fieldCount()) {
                d->fail(QStringLiteral("no field number %1").arg(field), DbfError::BadField);
                return std::nullopt;
            }
            if (!d->setValue(rec.data(), field, v))
                return std::nullopt;
        }
        std::uint32_t recno = 0;
        if (!d->appendRecords(rec.constData(), 1, &recno))
            return std::nullopt;
        return recno;
    });
}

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

void DbfFile::setLockOptions(const LockOptions& options) { d->implicitLock = options; }
LockOptions DbfFile::lockOptions() const { return d->implicitLock; }

bool DbfFile::lockRecord(std::uint32_t recno, const LockOptions& options)
{
    return guarded(*d, false, [&] { return d->lockRecord(recno, options); });
}

bool DbfFile::lockRecords(const QList<std::uint32_t>& recnos, const LockOptions& options)
{
    return guarded(*d, false, [&] {
        std::vector<std::uint32_t> taken;
        for (std::uint32_t r : recnos) {
            if (d->recordLocks.count(r))
                continue;
            if (!d->lockRecord(r, options)) {
                const QString keep = d->error;
                for (std::uint32_t t : taken)
                    d->unlockRecord(t);
                d->error = keep;
                return false;
            }
            taken.push_back(r);
        }
        return true;
    });
}

bool DbfFile::unlockRecord(std::uint32_t recno)
{
    return guarded(*d, false, [&] { return d->unlockRecord(recno); });
}
bool DbfFile::lockHeader(const LockOptions& options)
{
    return guarded(*d, false, [&] { return d->lockHeader(options); });
}
bool DbfFile::unlockHeader()
{
    return guarded(*d, false, [&] { return d->unlockHeader(); });
}
bool DbfFile::lockTable(const LockOptions& options)
{
    return guarded(*d, false, [&] { return d->lockTable(options); });
}
bool DbfFile::unlockTable()
{
    return guarded(*d, false, [&] { return d->unlockTable(); });
}

bool DbfFile::unlockAll()
{
    return guarded(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        bool ok = true;
        QString reason;
        if (!d->exclusive && (d->tableLocked || d->headerLocked || !d->recordLocks.empty()))
            ok = ofdUnlock(d->fd, dbflock::kTableStart, dbflock::kTableLength, &reason);
        d->tableLocked = false;
        d->lockedRecno = 0;
        d->headerLocked = false;
        d->recordLocks.clear();
        return ok || d->fail(reason);
    });
}

bool DbfFile::isRecordLocked(std::uint32_t recno) const
{
    return d->tableLocked || d->recordLocks.count(recno) != 0;
}
bool DbfFile::isHeaderLocked() const { return d->headerLocked || d->tableLocked; }
bool DbfFile::isTableLocked() const { return d->tableLocked; }

QList<std::uint32_t> DbfFile::lockedRecords() const
{
    return QList<std::uint32_t>(d->recordLocks.begin(), d->recordLocks.end());
}

std::optional<Value::Type> valueTypeOf(char type)
{
    switch (type) {
    case 'C':
    case 'M':
    case 'G':
    case 'P':
    case 'V':
    case 'Q':
    case 'W':
        return Value::Type::Text;
    case 'N':
    case 'F':
    case 'Y':
    case 'B':
        return Value::Type::Number;
    case 'I':
        return Value::Type::Integer;
    case 'D':
        return Value::Type::Date;
    case 'T':
        return Value::Type::DateTime;
    case 'L':
        return Value::Type::Logical;
    default:
        return std::nullopt;
    }
}

}  // namespace dufo
