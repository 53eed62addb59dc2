#pragma once
// One table file in the dBase format (.dbf) with its memo file (.fpt, or .dbt for dBase III),
// opened by one process: the file layer of the table engine. Work areas, buffering and index
// tags live above it.
//
// Formats
//   read : dBase III (0x03, 0x83 with .dbt), dBase IV memo (0x8B), FoxPro 2 (0xF5, 0x03, .fpt),
//          the visual format (0x30/0x31/0x32, .fpt, 263-byte backlink area after the fields).
//   write: Visual (0x30, the default), FoxPro2 (0xF5 with memo, else 0x03), DBase3 (0x03, no
//          memo; types C N D L only).
//   Files we create carry the mark of CreateOptions::codePage (0xC8, windows-1250, by
//   default); the mark of a file decides how its text decodes: every mark of the
//   FoxPro code-page table (0x64 = CP852, 0x03 = windows-1252 ...); no mark =
//   OpenMode::codePageFallback; an unknown mark reads with the
//   fallback and says so in warnings(). Multi-byte code pages (932, 936, 949, 950) read and
//   write whole characters (a sequence cut by the field end reads as U+FFFD).
//   Headers are checked: the field list ends with 0x0D inside the header, the widths add up to
//   the record length (a C field's decimals byte holding the high byte of a width over 255
//   counts), and in the visual format the stored field offsets (unless all zero) follow from
//   the widths; any other header is refused (DbfError::Damaged, naming the table).
//
// Field types and their values (Value types in brackets)
//   C  text 1..254            [Text] the whole width, trailing blanks kept. binary = no code
//                             page: the bytes as Latin-1 characters.
//   N, F width 1..20, dec 0..18 (dec <= width-2 when dec > 0)
//                             [Number] scale = the field's decimals; blank = 0. Stored rounded
//                             half away from zero to the decimals, right-aligned; a value
//                             whose whole part does not fit is refused (never asterisks, never
//                             cut); the leading zero goes when only it is too much (-0.5 in
//                             N4.2 is "-.50").
//   D  8 bytes "YYYYMMDD"     [Date] blank = the null QDate. A DateTime stores its date.
//   L  1 byte "T"/"F"         [Logical] blank or "?" = .F.
//   I  int32 little-endian    [Integer]; a Number is rounded half away, outside int32 refused.
//   T  8 bytes: int32 Julian day, int32 ms since midnight
//                             [DateTime] local time; both zero = the null QDateTime. A Date
//                             stores its midnight.
//   Y  int64 x 10000          [Number, scale 4]
//   B  double little-endian   [Number] converted at the edge: its shortest decimal text (at
//                             most 18 decimals, never fewer than the field's); NaN,
//                             infinity and magnitudes from 1e36 read as 0.
//   M  memo pointer           [Text] decoded from the code page (binary = Latin-1); "" = none.
//                             Width 4 binary pointer (visual format) or 10 digits (older ones).
//   G, P, and B of width 10 in the older formats: binary memos [Text, bytes as Latin-1].
//   V, Q (visual format)      [Text] V decoded from the code page (binary: Latin-1), Q as bytes
//                             in Latin-1. A V or Q field has a length bit in _NullFlags: when
//                             set the value is shorter and its length is the field's last
//                             byte, else it fills the field. Read only.
//   W  (visual format)        [Text] blob: the memo's bytes in Latin-1. Read only.
//   Other types (0, ...): raw fields, read as their bytes in Latin-1, not writable.
//   nullable (visual format only): the _NullFlags system field holds bits in field order: a V
//   or Q field's length bit, then a nullable field's null bit; a set null bit reads as Null. A
//   Null stored into a field that is not nullable is refused.
//
// Header bytes this layer defines
//   bytes 12..19 (reserved in the formats, ignored by other tools): the change stamp, a
//   little-endian uint64, read and written only by stamp()/setStamp(). create(), pack(), zap()
//   and alterStructure() give it a new random non-zero value, so that an index built before
//   them no longer matches. (dBase IV read bytes 14 and 15 as transaction and encryption flags;
//   no tool of the formats we write does.)
//
// Sharing and locks (see filelock.h for the lock bytes)
//   Shared open: read lock on the open byte while open. Exclusive open: write lock on it; fails
//   while anyone has the file open, keeps everyone else out. Read-only opens hold the shared
//   lock too. Record, header and table locks are write locks on bytes beyond the data; several
//   may be held at once; in an exclusive open they always succeed.
//   In a shared open nothing is cached: recordCount() is re-read by refresh(), by every lock and
//   append, and when a record beyond it is asked for; records are read from the file, except
//   that under this open's table lock (when nobody else can write a row) the last row read is
//   kept. In an
//   exclusive open rows are cached and appends are buffered: they reach the file (and become
//   durable against a crash of this process) on flush(), on close(), on any operation other than
//   append/read, and every 1 MB.
//   A write in a shared open takes the record lock for its duration unless this open holds it
//   or the table lock; an append takes the header lock unless held. The implicit locks use
//   setLockOptions() (default 1 attempt).
//
// Crash safety
//   Appends write the record and the end mark, then the count: the count never covers a record
//   that is not written. A record write is one pwrite; when it spans a page boundary (where a
//   killed process can leave it half done) it goes through the write journal, "<table>.jnl"
//   beside the table, redone by the next open, lock or refresh, so that a process killed
//   mid-write leaves the old or the new record, never a mix. Shared opens keep the journal file;
//   exclusive ones make it when first needed and remove it on close. Memos are
//   written to new blocks, then the memo header's next-free pointer, then the record's pointer;
//   replaced blocks become garbage until pack(). pack(), alterStructure(), copyTo() and create()
//   write new files beside the target and commit them by renames that the next open completes
//   or discards. On open, bytes beyond the last counted record are ignored and a count larger
//   than the file is clamped (both reported in warnings()).
//
// Errors: every call that can fail returns bool/optional and sets lastError(); value errors name
// the table and the field. Malformed files give an error, never a crash.
// Not thread-safe: one DbfFile per thread (a RowCopy of it may work on another: see there).

#include "platform/codepage/codepage.h"
#include "platform/table/file/filelock.h"
#include "platform/value/value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dufo {

struct FieldDef {
    QString name;       // upper-case, 1..10 of A-Z 0-9 _, starting with a letter
    char type = 'C';
    int width = 0;      // 0 for fixed-width types: D 8, L 1, M 4 (10 in older formats), I 4, T 8, Y 8, B 8
    int decimals = 0;
    bool nullable = false;
    bool binary = false;  // C and M: stored without code-page translation
    friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

enum class DbfFormat { Visual, FoxPro2, DBase3 };

enum class ShareMode { Shared, Exclusive };

struct CreateOptions {
    DbfFormat format = DbfFormat::Visual;
    CodePage codePage = CodePage::Windows1250;
    int memoBlockSize = 64;                 // .fpt block size, 32..16384
    ShareMode share = ShareMode::Exclusive; // how the new table stays open
    bool replace = false;                   // replace an existing table (not open elsewhere)
    // false: for a private table under a name of the caller's own making (temporary result
    // sets): the path is taken as given and must not exist; the files are written in place with
    // no syncs and no write journal, and the table stays open exclusively.
    bool durable = true;
    // With durable false and no memo fields: the table is held in memory, its rows in this
    // process and its header in an unnamed file of path's folder (or, where the file system has
    // none, in an anonymous memory file): nothing at `path` until it grows past memoryLimit
    // bytes; then the rows are written to that file, which takes the name `path` (the unnamed
    // file by a link, the memory file by a copy) and goes on there. path() names it either way.
    // Rows the file does not take (a full disk) stay in memory.
    bool inMemory = false;
    std::int64_t memoryLimit = std::int64_t(32) << 20;
};

struct OpenMode {
    ShareMode share = ShareMode::Shared;
    bool readOnly = false;
    LockOptions openLock{};                         // attempts for the open lock
    CodePage codePageFallback = CodePage::Windows1250;  // for a file without a code-page mark
};

// What kind of failure lastError() describes.
enum class DbfError {
    None,
    Io,              // a system call failed
    Closed,          // the table is closed
    ReadOnly,        // a write on a read-only open
    NeedsExclusive,  // pack, zap, alter need an exclusive open
    Locked,          // a record, header or table lock was not granted
    InUse,           // the open lock was not granted (exclusive elsewhere, or being replaced)
    NotFound,        // no such file, or a record number outside the table
    BadField,        // no such field, or a field list that is not valid
    BadValue,        // a value the field refuses (type, too wide, null)
    Damaged,         // a malformed table or memo file
};

using FieldValues = std::vector<std::pair<int, Value>>;  // field index -> value
// Called with a record number and the record's bytes (byte 0 is the deleted mark).
using RecordFilter = std::function<bool(std::uint32_t recno, QByteArrayView record)>;
// Return false to stop a scan.
using RecordVisitor = std::function<bool(std::uint32_t recno, QByteArrayView record)>;

struct CopyOptions {
    RecordFilter filter;        // all rows when empty (deleted ones with their mark)
    QStringList fields;         // a subset by name, in this order; all when empty
    std::optional<DbfFormat> format;      // the source's when empty (visual for foreign formats)
    std::optional<CodePage> codePage;     // the source's when empty
    bool replace = true;                  // replace an existing target (not open elsewhere)
    // false: the copy is committed by its renames without syncing it first. It is whole (or the
    // old one is there) however the process ends; after a failure of the system it is only as
    // whole as the file system keeps a file's data ahead of its rename.
    bool durable = true;
};

// A copy of a table's rows owed to a table file (DbfFile::oweCopy). It is made once: by pay(),
// or when the last one holding it lets it go, unless forget() or a later debt to the same file
// cancelled it first. This process sees the file as if it were made: opening, creating,
// copying onto or removing that table file through this layer pays the debt first.
class OwedCopy {
public:
    struct State;
    OwedCopy();
    explicit OwedCopy(std::shared_ptr<State> state);
    ~OwedCopy();  // pays what is still owed (an error is lost)
    OwedCopy(OwedCopy&& other) noexcept;
    OwedCopy& operator=(OwedCopy&& other) noexcept;  // pays what this one still owed
    explicit operator bool() const;                  // something is owed
    // The copy made now; true when it was made (or nothing was owed), else the error.
    bool pay(QString* error = nullptr);
    // Nothing owed any more; the copy is not made.
    void forget();

private:
    std::shared_ptr<State> s_;
};

// The Value type a field of this type reads as (see the table at the top); nullopt for a raw
// field type this layer does not know.
std::optional<Value::Type> valueTypeOf(char fieldType);

class DbfFile {
public:
    struct Impl;

    // Creates a table (and its memo file when it has memo fields) and returns it open.
    static std::unique_ptr<DbfFile> create(const QString& path, const QList<FieldDef>& fields,
                                           const CreateOptions& options = {},
                                           QString* error = nullptr, DbfError* kind = nullptr);
    // `path` is resolved with paths::resolveExisting (any case, "\" or "/", default ".dbf").
    static std::unique_ptr<DbfFile> open(const QString& path, const OpenMode& mode = {},
                                         QString* error = nullptr, DbfError* kind = nullptr);
    // Deletes a table with its memo file and journal; fails while it is open anywhere.
    static bool remove(const QString& path, QString* error = nullptr, DbfError* kind = nullptr);
    // Checks a field list for a format: names, types, widths; nullopt when good, else the error.
    static std::optional<QString> validateFields(const QList<FieldDef>& fields, DbfFormat format);

    ~DbfFile();  // flushes and closes; errors are lost (call close() to see them)
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    [[nodiscard]] bool close();
    [[nodiscard]] bool flush();  // buffered appends to the file (exclusive opens)
    [[nodiscard]] bool sync();   // flush() and fdatasync of the table and memo files

    // --- identity and structure
    QString path() const;
    QString memoPath() const;  // empty without memo file
    QString tableName() const; // the file name, upper-case, for messages
    std::uint8_t version() const;
    CodePage codePage() const;
    std::uint8_t codePageMark() const;
    bool isExclusive() const;
    bool isReadOnly() const;
    bool isInMemory() const;  // held in memory (CreateOptions::inMemory), nothing at path() yet
    // A table in memory: the size past which it goes to its file, from the next append on.
    void setMemoryLimit(std::int64_t bytes);
    bool hasMemo() const;
    QStringList warnings() const;  // what open tolerated (trailing bytes, clamped count)

    const QList<FieldDef>& fields() const;  // without system fields (_NullFlags)
    int fieldCount() const;
    int fieldIndex(QStringView name) const;  // case-insensitive; -1 when absent
    int recordLength() const;                // including the deleted mark
    int headerLength() const;
    int fieldOffset(int field) const;        // within the record
    // Offset and width of the null flags in a record ({-1, 0} when there are none).
    std::pair<int, int> nullFlagsSpan() const;

    // --- record count and stamp
    std::uint32_t recordCount() const;  // as of the last refresh, lock or append
    bool refresh();                     // re-reads the record count (and redoes a journal)
    // Shared opens: rows on disk are read through a read-only mapping of the file (no system
    // call a row) from beginMappedReads() to endMappedReads(); what other processes write is seen
    // as with read(). The mapping covers the rows counted at the call (later rows are read as
    // usual) and is kept for the next begin while the file still covers it. False, with rows read
    // as usual, when the file cannot be mapped. The file must not shrink meanwhile: every writer
    // that may shrink it opens it exclusive.
    bool beginMappedReads();
    void endMappedReads();
    std::optional<std::uint64_t> stamp();
    // Set when held-back rows could not be written (a full disk): the rows written whole are
    // kept and counted, and every later write and flush fails with this until the table is
    // closed. Empty while none.
    QString writeFailure() const;
    bool setStamp(std::uint64_t stamp);

    // --- reading
    bool readRecord(std::uint32_t recno, QByteArray& record);
    // Reads records [from, to] in large blocks; to = 0 means the last one. A shared open
    // re-reads the record count first when to is 0 or beyond the count it knows (as readRecord).
    bool scan(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit);
    // As scan, for a visitor that only reads: the rows of an active mapping (beginMappedReads)
    // are handed over where they lie, without a copy. The visitor must not change the table.
    bool scanReadOnly(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit);
    std::optional<Value> value(std::uint32_t recno, int field);
    std::optional<Value> value(QByteArrayView record, int field);  // memos are read from the file
    QByteArrayView fieldBytes(QByteArrayView record, int field) const;  // raw, no decoding
    static bool isDeleted(QByteArrayView record) { return !record.isEmpty() && record[0] == '*'; }
    std::optional<bool> isDeleted(std::uint32_t recno);
    std::optional<QByteArray> memoBytes(QByteArrayView record, int field);  // raw memo contents

    // --- writing (shared opens lock as described above)
    QByteArray blankRecord() const;
    // Encodes a value into a record buffer; for memo fields writes the memo blocks now and puts
    // the pointer into the buffer (it takes effect when the record is written).
    bool setValue(QByteArray& record, int field, const Value& value);
    bool setMemoBytes(QByteArray& record, int field, QByteArrayView bytes);
    bool writeRecord(std::uint32_t recno, QByteArrayView record);
    // Writes the record as writeRecord, given the stored bytes it replaces (`old`, as read
    // under the record or table lock): only the span from the first to the last differing byte
    // reaches the file. An `old` of another length writes the whole record.
    bool writeRecordOver(std::uint32_t recno, QByteArrayView old, QByteArrayView record);
    std::optional<std::uint32_t> appendRecord(QByteArrayView record);
    // Whole records one after another (a multiple of the record length), appended in one write
    // (shared opens: under one header lock). Returns the first new record number.
    std::optional<std::uint32_t> appendRecords(QByteArrayView records);
    // The same, taking the buffer: a table that holds its rows in memory and has none yet keeps
    // these bytes as its rows, without a copy (where they stay within its memory limit).
    std::optional<std::uint32_t> appendRecords(QByteArray&& records);
    bool writeValues(std::uint32_t recno, const FieldValues& values);
    std::optional<std::uint32_t> append(const FieldValues& values = {});
    bool setDeleted(std::uint32_t recno, bool deleted);

    // --- locks
    void setLockOptions(const LockOptions& options);  // for the implicit locks
    LockOptions lockOptions() const;
    bool lockRecord(std::uint32_t recno, const LockOptions& options = {});
    bool lockRecords(const QList<std::uint32_t>& recnos, const LockOptions& options = {});  // all or none
    bool unlockRecord(std::uint32_t recno);
    bool lockHeader(const LockOptions& options = {});
    bool unlockHeader();
    bool lockTable(const LockOptions& options = {});
    bool unlockTable();
    bool unlockAll();
    bool isRecordLocked(std::uint32_t recno) const;  // by this open
    bool isHeaderLocked() const;
    bool isTableLocked() const;
    QList<std::uint32_t> lockedRecords() const;

    // --- whole-table operations
    bool pack();  // exclusive; drops deleted rows, compacts the memo file
    bool zap();   // exclusive; removes every row
    // exclusive; removes every row through a staged replacement (dbf_stage.h): the old files
    // stay whole until the new empty pair is committed (for an undo journal that keeps them).
    bool zapStaged();
    // exclusive; keeps rows 1..rows (held-back rows included) and drops the rest: the count
    // first, then the file is cut. Memo blocks of dropped rows stay as garbage until pack().
    bool truncate(std::uint32_t rows);
    // exclusive; new structure, values kept by field name (converted where the types allow)
    bool alterStructure(const QList<FieldDef>& fields);
    // exclusive; the same fields in another code page through a staged replacement: every text
    // and memo (binary ones excepted) read in `from` (the table's own code page when empty) and
    // written in `to`, whose mark the header then carries. Characters `to` lacks become "?".
    bool recode(CodePage to, std::optional<CodePage> from = std::nullopt);
    bool copyTo(const QString& newPath, const CopyOptions& options = {});

    // A copy (as copyTo with these options makes it) that follows the rows while they are still
    // being appended: begun on an exclusive open of a table whose rows copy byte for byte (no
    // filter, all fields, the same format and code page, no memo fields, in a file rather than
    // anonymous memory), it takes the rows already written when asked, from another thread if the
    // caller likes, and finish() commits it whole; until then the old target stays. The rows it
    // is asked for must stay as they are meanwhile (appends only).
    class RowCopy {
    public:
        ~RowCopy();  // not finished: the staged copy is removed
        RowCopy(const RowCopy&) = delete;
        RowCopy& operator=(const RowCopy&) = delete;
        // Copies the rows up to `rows` (at most the source's writtenRows() as read by its owner).
        bool copyRows(std::uint32_t rows);
        // The rest up to `rows` (the source's final writtenRows()), the count, the commit.
        bool finish(std::uint32_t rows);
        const QString& lastError() const { return error_; }

    private:
        friend class DbfFile;
        RowCopy();
        struct State;
        std::unique_ptr<State> s_;
        QString error_;
    };
    // Null, with lastError(), when the table cannot be followed so (copyTo then).
    std::unique_ptr<RowCopy> beginRowCopy(const QString& newPath, const CopyOptions& options = {});

    // A copy of the rows as they are now owed to newPath, as copyTo(newPath, options) makes it
    // (see OwedCopy): made before the rows first change, when the table closes, or when asked
    // for. Only a table in memory whose rows copy byte for byte (no filter, all fields, the same
    // format and code page) defers it; any other is copied now. Checked now that the copy can be
    // written there (its folder, the staged file beside it, an old table there not open
    // elsewhere): false, with the error, when not, and nothing is owed. A debt owed before is
    // cancelled when it was to the same file, else paid.
    bool oweCopy(const QString& newPath, const CopyOptions& options = {});
    // The owed copy made now (true when nothing is owed).
    bool payCopy();
    // The debt handed to the caller: the table owes nothing from now on.
    OwedCopy takeOwedCopy();
    // Exclusive opens: the rows on disk (recordCount() without the rows held back).
    std::uint32_t writtenRows() const;
    bool copyStructure(const QString& newPath, const QStringList& fields = {},
                       std::optional<DbfFormat> format = std::nullopt);
    // Appends the rows of another table, fields matched by name, deleted marks kept.
    // Returns the number of rows appended.
    std::optional<std::uint32_t> appendFrom(DbfFile& source, const RecordFilter& filter = {});
    std::optional<std::uint32_t> appendFrom(const QString& sourcePath, const RecordFilter& filter = {});

    const QString& lastError() const;
    DbfError lastErrorKind() const;

private:
    explicit DbfFile(std::unique_ptr<Impl> impl);
    bool scanRecords(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit, bool inPlace);
    static std::unique_ptr<DbfFile> createInPlace(const QString& path, const QList<FieldDef>& fields,
                                                  const CreateOptions& options, QString* error);
    std::unique_ptr<Impl> d;
};

}  // namespace dufo
