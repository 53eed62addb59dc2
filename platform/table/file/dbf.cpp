// DbfFile: the record count and stamp in the header, identity and structure, locks.
#include "platform/table/file/dbf_impl.h"

#include <ctime>

namespace dufo {

using namespace dbfimpl;

namespace {


// The local date for the header, looked up at most once a second (the lookup reads the zone).
QDate today()
{
    // Both values are per thread, so no locking is needed. The first call finds second still at 0
    // and does the lookup; later calls within the same second return the stored date.
    thread_local std::time_t second = 0;
    thread_local QDate date;
    const std::time_t now = std::time(nullptr);
    if (now != second) {
        second = now;
        date = QDate::currentDate();
    }
    return date;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Impl: header

bool DbfFile::Impl::readCount(std::uint32_t* out)
{
    // The count is four little-endian bytes at offset 4, the place where writeCount puts it after
    // the date.
    char b[4];
    QString err;
    if (!readAt(fd, b, 4, 4, &err))
        return fail(err);
    std::uint32_t n = le32(b);
    const auto size = fileSize(fd, &err);
    if (!size)
        return fail(err);
    // The count in the header is held to what the file can contain. With a 296-byte header,
    // 50-byte records and a 500-byte file, (500 - 296) / 50 gives 4, so a stored count of 10
    // becomes 4 and the trailing partial record is left out. A file no longer than its header
    // counts 0 rows.
    const std::int64_t avail = *size > headerLength ? (*size - headerLength) / recordLength : 0;
    if (std::int64_t(n) > avail)
        n = std::uint32_t(avail);
    *out = n;
    return true;
}

// Writes date and count together as one seven-byte write at offset 1: the year less 1900 (2025 is
// stored as 125), month, day, then the count at offset 4. headerDate follows only once the write
// has succeeded, so it does not run ahead of the file.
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

// A read-only open skips this, since redoing the journal means writing to the table.
bool DbfFile::Impl::checkJournal()
{
    QString err;
    if (!readOnly && journal.isOpen() && journal.pending(&err))
        return recoverJournal();
    return true;
}

bool DbfFile::Impl::refresh()
{
    // Nobody else can change the table during an exclusive open, so the count in memory stands and
    // the file is not read.
    if (exclusive)
        return true;
    // The journal comes first, so the count is read from a table whose interrupted write has been
    // redone. readCount assigns its result only on success, so a failed read leaves the old count
    // in place.
    return checkJournal() && readCount(&count);
}

// The gate for changes, and for the lock methods too: a read-only open cannot take record, header
// or table locks. The checks go from closed to read-only to an earlier failed write, and the first
// that applies decides the error.
bool DbfFile::Impl::writable()
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    if (readOnly)
        return fail(QStringLiteral("the table is open read-only"), DbfError::ReadOnly);
    if (!writeFailure.isEmpty())
        return fail(QStringLiteral("%1: an earlier write failed: %2").arg(tableName, writeFailure));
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
    // Locks do not nest: a second call succeeds at once, without re-reading the count, and a
    // single unlockRecord releases the record however often it was locked.
    if (recordLocks.count(recno))
        return true;
    // An exclusive open or a held table lock already covers this byte, so the record is just noted
    // in recordLocks. The note matters later: unlockTable keeps the bytes of noted records locked.
    if (!exclusive && !tableLocked) {
        QString reason;
        if (!ofdLock(fd, dbflock::recordByte(recno), 1, LockKind::Write, o, &reason))
            return fail(QStringLiteral("record %1 is locked: %2").arg(recno).arg(reason), DbfError::Locked);
    }
    recordLocks.insert(recno);
    if (exclusive)
        return true;
    // A lock taken for a single operation only makes sure no half-done write is pending; an
    // explicit lock also brings the record count up to date.
    return implicit ? checkJournal() : refresh();
}

bool DbfFile::Impl::unlockRecord(std::uint32_t recno)
{
    if (fd < 0)
        return fail(QStringLiteral("the table is closed"), DbfError::Closed);
    // Unlocking a record that is not held is a success and makes no system call.
    if (!recordLocks.erase(recno))
        return true;
    QString reason;
    // Under the table lock the byte must stay locked: releasing it would open a gap in the table's
    // range through which another process could lock this record.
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
    // An implicit header lock does neither the journal check nor the count read here; a caller
    // that depends on a current count must read it after the lock is granted.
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
    // The range includes the header byte and the record bytes, so single locks already held fall
    // inside it and remain noted in headerLocked and recordLocks.
    if (!exclusive) {
        QString reason;
        if (!ofdLock(fd, dbflock::kTableStart, dbflock::kTableLength, LockKind::Write, o, &reason))
            return fail(QStringLiteral("the table is locked: %1").arg(reason), DbfError::Locked);
    }
    tableLocked = true;
    // Zero is no valid record number, so it marks that no row is remembered. It is reset both here
    // and on release, because a remembered row can be relied on only while nobody else can write
    // it.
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
    // The loop below walks forward through the range, so these positions must be in ascending
    // order: the header byte goes first, and recordLocks has to yield its numbers in rising order.
    if (headerLocked)
        keep.push_back(dbflock::kHeader);
    for (std::uint32_t r : recordLocks)
        keep.push_back(dbflock::recordByte(r));
    std::int64_t start = dbflock::kTableStart;
    const std::int64_t end = dbflock::kTableStart + dbflock::kTableLength;
    QString reason;
    bool ok = true;
    // Releases the gaps between the kept bytes. With start at 100 and 100 and 105 kept, the first
    // pass releases nothing and moves start to 101, the second releases 101 to 104 and moves it to
    // 106, and the tail goes after the loop. The unlock stands left of && so that it still runs
    // after an earlier one failed.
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

QString DbfFile::path() const { return d->path; }
QString DbfFile::memoPath() const { return d->memo ? d->memo->path() : QString(); }
QString DbfFile::tableName() const { return d->tableName; }
std::uint8_t DbfFile::version() const { return d->version; }
CodePage DbfFile::codePage() const { return d->cp; }
std::uint8_t DbfFile::codePageMark() const { return d->cpMark; }
bool DbfFile::isExclusive() const { return d->exclusive; }
bool DbfFile::isReadOnly() const { return d->readOnly; }
bool DbfFile::isInMemory() const { return d->inMemory; }
// Just stores the limit; no rows move at this point.
void DbfFile::setMemoryLimit(std::int64_t bytes) { d->memoryLimit = bytes; }
bool DbfFile::hasMemo() const { return d->memo != nullptr; }
QStringList DbfFile::warnings() const { return d->warnings; }
const QList<FieldDef>& DbfFile::fields() const { return d->publicFields; }
int DbfFile::fieldCount() const { return int(d->publicFields.size()); }
int DbfFile::recordLength() const { return d->recordLength; }
int DbfFile::headerLength() const { return d->headerLength; }
const QString& DbfFile::lastError() const { return d->error; }
DbfError DbfFile::lastErrorKind() const { return d->errorKind; }
// Answers from memory without reading the file, so in a shared open it can lag behind other
// processes until a refresh or lock.
std::uint32_t DbfFile::recordCount() const { return d->totalRows(); }

namespace {

// Field names are ASCII: compared a byte at a time without regard to case; a name with another
// character goes through the full comparison.
bool sameFieldName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // Setting bit 0x20 folds ASCII case: "A" (0x41) and "a" (0x61) both become 0x61.
        if (x != y && (x | 0x20) != (y | 0x20))
            return false;
        // The same bit also pairs characters that are not letters, such as "[" (0x5B) and "{"
        // (0x7B), so a difference in that bit counts as equal only for a to z.
        if (x != y && !((x | 0x20) >= u'a' && (x | 0x20) <= u'z'))
            return false;
    }
    return true;
}

}  // namespace

// Tries the cheapest lookup first: the trimmed name as given, then its upper-case form, then a
// walk over the fields in which the first match wins. The result indexes publicFields, so system
// fields are not found.
int DbfFile::fieldIndex(QStringView name) const
{
    const QStringView n = name.trimmed();
    // by the upper-case name (as names are nearly always given, without a copy), confirmed
    const auto at = [&](const QString& key) {
        const auto it = d->fieldByName.constFind(key);
        return it != d->fieldByName.constEnd() && n.compare(d->publicFields[*it].name, Qt::CaseInsensitive) == 0
            ? *it : -1;
    };
    // The key borrows the caller's characters instead of copying them, which holds because it is
    // used only during this lookup.
    if (const int i = at(QString::fromRawData(n.data(), n.size())); i >= 0)
        return i;
    if (const int i = at(n.toString().toUpper()); i >= 0)
        return i;
    for (int i = 0; i < int(d->publicFields.size()); ++i) {
        if (sameFieldName(n, d->publicFields[i].name))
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

std::pair<int, int> DbfFile::nullFlagsSpan() const
{
    if (d->nullFlagsOffset < 0)
        return {-1, 0};
    return {d->nullFlagsOffset, d->nullFlagsWidth};
}

bool DbfFile::refresh()
{
    return guarded(*d, false, [&] {
        // Impl::refresh returns true for an exclusive open without looking at the file, so a
        // closed table has to be caught here.
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        return d->refresh();
    });
}

QString DbfFile::writeFailure() const { return d->writeFailure; }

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
        // Starts with the highest byte, as the stamp is little-endian: bytes 01 02 followed by
        // zeros give 0x0201, or 513. The cast to an unsigned byte keeps values from 0x80 up from
        // being sign-extended into the higher bits.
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
        // The reverse of stamp(): 513 is stored as 01 02 and six zeros, whatever the byte order of
        // the machine.
        char b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = char((stamp >> (8 * i)) & 0xFF);
        QString err;
        return writeAt(d->fd, b, 8, kStampOffset, &err) || d->fail(err);
    });
}

void DbfFile::setLockOptions(const LockOptions& options) { d->implicitLock = options; }
LockOptions DbfFile::lockOptions() const { return d->implicitLock; }

bool DbfFile::lockRecord(std::uint32_t recno, const LockOptions& options)
{
    return guarded(*d, false, [&] { return d->lockRecord(recno, options); });
}

// Takes the locks in list order and gives back those it took when one is refused. If 3 is already
// held and 9 is refused in the list 3, 7, 9, then 7 is released and 3 stays locked. A number
// listed twice is skipped the second time, and an empty list succeeds.
bool DbfFile::lockRecords(const QList<std::uint32_t>& recnos, const LockOptions& options)
{
    return guarded(*d, false, [&] {
        std::vector<std::uint32_t> taken;
        for (std::uint32_t r : recnos) {
            if (d->recordLocks.count(r))
                continue;
            if (!d->lockRecord(r, options)) {
                // Releasing the others may overwrite the error text, so the message of the refused
                // lock is saved and put back.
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
        // One call over the whole range drops table, header and record locks together. An
        // exclusive open took no such byte locks, so it has just the notes below to clear.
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
    // The table lock makes this true for any number, while lockedRecords() lists just the records
    // locked one by one.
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
    // The letter alone decides, upper case as stored in the field list; width and the binary flag
    // play no part. Memo and blob letters answer Text because their contents, not their pointers,
    // are the value.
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
