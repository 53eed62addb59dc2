#pragma once
// Internals of DbfFile shared by its source files. Not part of the public interface.

#include "platform/value/checks.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/dbf_io.h"
#include "platform/table/file/dbf_memo.h"
#include "platform/table/file/dbf_number_text.h"

#include <QDate>
#include <QHash>
#include <array>
#include <vector>
#include <set>

namespace dufo::dbfimpl {

enum class Kind : std::uint8_t {
    Char, Numeric, Date, Logical, Integer, DateTime, Currency, Double, Memo,
    Var,  // V and Q of the visual format: shorter values keep their length in the last byte
    Raw
};

struct FieldInfo {
    FieldDef def;
    int offset = 0;
    Kind kind = Kind::Raw;
    int nullBit = -1;            // bit in _NullFlags, -1 when not nullable
    int lengthBit = -1;          // V and Q: bit in _NullFlags set when the value is shorter
    bool memoBinaryPointer = false;  // 4-byte little-endian pointer (else 10 ASCII digits)
    bool memoBinary = false;     // memo contents are bytes, not text
};

// Single-byte code page as lookup tables, built from the code-page library.
struct CodePageTable {
    std::array<char16_t, 256> toUnicode{};
    // Unicode -> byte in pages of 256 characters by the high byte (most pages are the shared
    // page of -1: the code page lacks those characters).
    std::array<const std::int16_t*, 256> pages{};
    std::vector<std::array<std::int16_t, 256>> storage;
    std::int16_t fromUnicode(char16_t c) const { return pages[c >> 8][c & 0xff]; }
    // A multi-byte code page: the tables cover ASCII only; text goes through decodeText and
    // encodeText below.
    bool multiByte = false;
    CodePage page = CodePage::Windows1250;
};
// Bytes of a field or memo as text in the table's code page.
QString decodeText(const CodePageTable& table, const char* p, int n);
// Text into at most `width` bytes (whole characters; "?" for what the code page lacks); the
// number of bytes written.
int encodeText(const CodePageTable& table, QStringView s, char* p, int width);
const CodePageTable& codePageTable(CodePage cp);
// Latin-1: bytes as the characters U+0000..U+00FF.
const CodePageTable& latin1Table();

// Field codec (dbf_codec.cpp).
// Fast readers of field bytes in the form this layer and the dBase tools write them. Each gives
// false for any other form; decodeField reads those (to the same value wherever both read).
// N/F: blanks or NULs around, an optional "-", digits with an optional point, no more decimals
// than `decimals` (0..18) and at most 18 digits at that scale; blank is zero. The value as its
// mantissa at `decimals`.
bool plainNumber(const char* p, int width, int decimals, std::int64_t& mantissa);
// D (8 bytes): blank (spaces or NULs) is 0, else a valid date as yyyymmdd.
bool plainDate(const char* p, int& yyyymmdd);
// L: the byte of a true value.
inline bool plainLogical(char c)
{
    return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}
// Whether the n bytes are all blanks or NULs.
bool allBlank(const char* p, int n);
// Numbers in any form of an N or F field (blanks, sign, digits, point, exponent of other
// programs; garbage ends the number, nothing readable is 0) at scale max(decimals, written).
Decimal parseNumber(const char* p, int n, int decimals);
// A number into an N or F field, rounded half away from zero to its decimals; the reason when it
// does not fit.
std::optional<QString> encodeNumber(const FieldInfo& f, char* p, const Value& v);
// The len bytes of text right-aligned in a field of width bytes, blanks before.
void writeDigits(char* p, int width, const char* text, int len);
// "type mismatch: <expected> expected, got <type of v>"
std::optional<QString> typeMismatch(const char* expected, const Value& v);
Value decodeField(const FieldInfo& f, const char* p, const CodePageTable& cp);
// Encodes into p (the field's bytes). On failure returns the reason (without table/field names).
std::optional<QString> encodeField(const FieldInfo& f, char* p, const Value& v, const CodePageTable& cp);
void blankField(const FieldInfo& f, char* p);
std::uint32_t memoPointer(const FieldInfo& f, const char* p);
void putMemoPointer(const FieldInfo& f, char* p, std::uint32_t block);
Kind kindOf(char type, int width, bool visual);
QString typeText(const FieldDef& f);  // "N(12,2)" for messages

// Versions
bool isVisualVersion(std::uint8_t v);
bool isKnownVersion(std::uint8_t v);

// The change stamp lives in header bytes 12..19.
constexpr int kStampOffset = 12;
constexpr int kBacklinkSize = 263;

// Builds a complete header (count 0) for a field list of a format; fields must be valid.
QByteArray buildHeader(const QList<FieldDef>& fields, DbfFormat format, CodePage cp,
                       std::uint64_t stamp);
std::uint8_t versionFor(const QList<FieldDef>& fields, DbfFormat format);
bool formatHasMemo(const QList<FieldDef>& fields);
// Fields with their fixed widths filled in and names upper-cased.
QList<FieldDef> normalizedFields(const QList<FieldDef>& fields, DbfFormat format);

}  // namespace dufo::dbfimpl

namespace dufo {

struct DbfFile::Impl {
    using FieldInfo = dbfimpl::FieldInfo;

    // --- identity
    QString path;
    QString tableName;
    int fd = -1;
    std::unique_ptr<dbfimpl::MemoFile> memo;
    dbfimpl::WriteJournal journal;
    bool journalAllowed = false;  // staged tables being filled go without
    bool exclusive = false;
    bool readOnly = false;
    bool inMemory = false;        // an anonymous memory file (private tables); moves to `path`
    bool unnamedFile = false;     // that file is an unnamed file of path's folder: moved by a link
    std::int64_t memoryLimit = 0; // past this size
    // An in-memory table's rows are held in `pending` (the file has the header only) until they
    // pass memoryLimit; then they are written to the file and the table goes on in it.
    bool holdRows = false;
    // A copy of the held rows owed to another table file (DbfFile::oweCopy).
    std::shared_ptr<OwedCopy::State> owed;
    // Pays a copy owed before the rows change.
    void settleOwed()
    {
        if (owed)
            payOwed();
    }
    void payOwed();

    // --- structure
    std::uint8_t version = 0;
    bool visual = false;
    std::uint8_t tableFlags = 0;
    CodePage cp = CodePage::Windows1250;
    std::uint8_t cpMark = 0;
    const dbfimpl::CodePageTable* cpt = nullptr;
    QList<FieldDef> publicFields;
    QHash<QString, int> fieldByName;  // upper-case name -> its first field
    std::vector<FieldInfo> info;  // parallel to publicFields
    int nullFlagsOffset = -1;
    int nullFlagsWidth = 0;
    int headerLength = 0;
    int recordLength = 0;
    QStringList warnings;

    // --- state
    std::uint32_t count = 0;      // rows on disk as last read (exclusive: written)
    QString error;
    DbfError errorKind = DbfError::None;
    LockOptions implicitLock{1, 0};
    bool tableLocked = false;
    bool headerLocked = false;
    std::set<std::uint32_t> recordLocks;
    QDate headerDate;             // the last-update date as last written

    // shared opens under the table lock: the last row read (nobody else writes rows meanwhile)
    std::uint32_t lockedRecno = 0;
    QByteArray lockedRecord;

    // exclusive only
    QByteArray pending;           // appended rows not yet written; they follow `count`
    std::uint32_t pendingRows = 0;
    QByteArray cache;             // rows [cacheFirst, cacheFirst + cacheRows)
    std::uint32_t cacheFirst = 0;
    std::uint32_t cacheRows = 0;
    std::optional<std::uint32_t> memoNextCache;
    // A write of held-back rows that failed (a full disk): the rows written whole are kept and
    // counted, every later write and flush reports this until the table is closed.
    QString writeFailure;
    // Space the file system has set aside beyond the file's end for the held-back rows, so that
    // writing them cannot run out of disk: rows are taken only into space reserved for them
    // (fallocate, keeping the size). Where the file system cannot reserve, each append is
    // written through at once and fails itself when the disk is full.
    std::int64_t reservedEnd = 0;
    bool canReserve = true;

    // shared only: a read-only mapping of the rows (beginMappedReads)
    const char* map = nullptr;
    std::size_t mapLength = 0;
    std::uint32_t mapRows = 0;  // rows the mapping covers
    bool mapActive = false;
    void unmap();

    ~Impl();

    // --- open / attach (dbf.cpp)
    // Parses the header of an open, locked descriptor. memoOverride names the memo file when it
    // is not the sibling of `path` (staged files).
    bool attach(int fd, const QString& path, bool exclusive, bool readOnly, CodePage fallback,
                const QString& memoOverride = {}, bool useJournal = true);
    bool recoverJournal();
    bool closeAll();
    bool fail(const QString& text, DbfError kind = DbfError::Io);
    bool failField(int field, const QString& text, DbfError kind = DbfError::BadValue);
    std::uint32_t totalRows() const { return count + pendingRows; }
    qint64 recordOffset(std::uint32_t recno) const
    {
        return qint64(headerLength) + qint64(recno - 1) * recordLength;
    }

    // --- header
    bool readCount(std::uint32_t* out);
    bool writeCount(std::uint32_t n);
    bool refresh();  // re-reads the count (shared), redoes a left-over journal entry
    bool checkJournal();

    // --- records
    bool checkRecno(std::uint32_t recno);
    bool readRecord(std::uint32_t recno, char* out);
    bool writeRecordSpan(std::uint32_t recno, int from, QByteArrayView bytes);
    // Appended rows held back to the file; rows held in memory (holdRows) stay there.
    bool flushPending();
    // The held rows written to the file, which the table goes on in (taking its name when past
    // memoryLimit). When the file does not take them they stay held for good: false.
    bool releaseHeldRows();
    bool keepWrittenRows(std::size_t written, const QString& why);  // after a failed flushPending
    bool moveToFile();  // an in-memory table to a file at `path`
    void invalidateCache()
    {
        cacheRows = 0;
        lockedRecno = 0;
    }
    bool appendRecords(const char* rows, std::uint32_t n, std::uint32_t* firstRecno);
    // n rows in a buffer of their own, which becomes the held rows of a table that has none
    // (else they are copied as appendRecords copies them).
    bool takeRecords(QByteArray&& rows, std::uint32_t n, std::uint32_t* firstRecno);
    // Space for the file up to `end` (exclusive opens); false (with the error) when the disk has
    // none, or the process's file size limit is below it. *reserved: whether the space is now
    // set aside (else the caller writes through).
    bool reserveFor(std::int64_t end, bool* reserved);
    // Gives back the space reserved beyond the file's end (after the held-back rows are written).
    void releaseReserve();
    // Drops the last n held-back rows (an append that did not go through).
    void dropHeldRows(std::uint32_t n);
    // Writes the rows of one append at once (where nothing could be reserved); on a failure
    // they are dropped and the append fails.
    bool writeThrough();

    // --- fields
    std::optional<Value> value(const char* rec, int field);
    bool setValue(char* rec, int field, const Value& v);
    bool setMemo(char* rec, int field, QByteArrayView bytes, std::uint32_t type);
    std::optional<QByteArray> memoBytes(const char* rec, int field, std::uint32_t* type = nullptr);
    bool writable();

    // --- locks
    // The count is re-read after a lock unless `implicit` (a write taking its own lock reads
    // what it needs); a left-over journal entry is redone in both cases.
    bool lockRecord(std::uint32_t recno, const LockOptions& o, bool implicit = false);
    bool unlockRecord(std::uint32_t recno);
    bool lockHeader(const LockOptions& o, bool implicit = false);
    bool unlockHeader();
    bool lockTable(const LockOptions& o);
    bool unlockTable();
    bool holdsRecord(std::uint32_t recno) const
    {
        return exclusive || tableLocked || recordLocks.count(recno) != 0;
    }
};

}  // namespace dufo

namespace dufo::dbfstage {
struct Stage;
}

namespace dufo::dbfimpl {

inline void setOut(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

// A new random non-zero change stamp (dbf_create.cpp).
std::uint64_t newStamp();

// Rows carried between two layouts (dbf_rows.cpp). A field of the target takes the source's
// field of its name: its bytes (Raw), its memo's bytes (MemoRaw) or its value converted.
struct FieldMap {
    enum How { Raw, MemoRaw, Convert };
    int src;
    int dst;
    How how;
};
// Pairs the fields of dst with those of src by name (fields of dst without a partner stay
// blank); the error when a pair cannot be converted.
std::optional<QString> planMapping(const DbfFile::Impl& src, const DbfFile::Impl& dst, std::vector<FieldMap>& out);
// Fills dstRec (a blank record of dst) from srcRec.
bool convertRow(DbfFile::Impl& src, const char* srcRec, DbfFile::Impl& dst, char* dstRec,
                const std::vector<FieldMap>& plan);
// Visits rows 1..last of src read in large blocks (src has no pending appends).
bool forEachRow(DbfFile::Impl& src, std::uint32_t last, DbfFile::Impl& reportTo,
                const std::function<bool(std::uint32_t, const char*)>& visit);
// Rows of src through plan (null: the same layout, memos moved) appended to the writer w.
bool copyRows(DbfFile::Impl& src, DbfFile::Impl& w, const std::vector<FieldMap>* plan,
              const RecordFilter& filter, bool dropDeleted);

// Whole-table rewrites and copies (dbf_rewrite.cpp).
// The format to write a copy of a table in when none is asked for.
DbfFormat formatOf(const DbfFile::Impl& d);
// A field list carried over into another format: fixed widths recomputed, flags the format
// lacks dropped.
QList<FieldDef> fieldsFor(const QList<FieldDef>& fields, DbfFormat format);
// A staged table open for writing (exclusive, buffered) while it is filled.
std::unique_ptr<DbfFile::Impl> openWriter(dbfstage::Stage& s, const QByteArray& header,
                                          std::optional<MemoFile::Format> memoFormat, int blockSize,
                                          CodePage cp, const QString& label, QString* error);
// The staged table's rows written (and synced when durable); the writer closed.
bool finishWriter(DbfFile::Impl& w, QString* error, bool durable = true);
// The file a copy of d goes to: newPath resolved, and not d's own file. Null after the error
// (of kind `itself` when it is d's own file).
std::optional<QString> copyTarget(DbfFile::Impl& d, const QString& newPath, DbfError itself);

// Rows held in memory (dbf_held.cpp).
// The buffer of held rows of a table that closed, kept for the next table that grows large (its
// capacity, with its pages in place): empty when none is kept, or when it is smaller than
// `bytes`.
QByteArray takeRowBuffer(qsizetype bytes);
// The buffer of a table's held rows when it is done with them (kept when it is large and not
// shared, else freed).
void giveRowBuffer(QByteArray&& bytes);
// Pays the copies owed to the table file `path` (as the caller names it) before this process
// opens, creates, copies onto or removes it.
void payCopiesOwedTo(const QString& path);

// Runs a public call of DbfFile, turning exceptions into an error.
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

}  // namespace dufo::dbfimpl
