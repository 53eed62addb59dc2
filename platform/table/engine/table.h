#pragma once
// One opening of a table: the table file (DbfFile) with its compound index (IndexFile, "<table>.tix"
// beside it) whose tags are kept in step with every write. Work areas (workarea.h) navigate it;
// temporary result sets are Tables too (private, in memory while small; deleted on close).
//
// Keys
//   Each tag's key expression and FOR filter are compiled once (dufo::expr) against the record:
//   bare field names, "<ALIAS>.FIELD" with the table's alias, DELETED(), RECNO(). The key is
//   keys::encodeValue of the expression's value (text -> Czech collation sort key, trailing
//   blanks kept; numbers and dates order-preserving), except that a key built only of STR() of
//   numeric fields (joined by "+", as "str(DOBD,6)+str(DPRAC,10)") keeps its text as the bytes
//   it is: digits, blanks, "-" and "." order as the characters do. Such a tag is told from its
//   expression when it is compiled; seekKey() and work-area seeks encode a value the same way.
//   An index written before this key format (IndexFile::keyFormat) is rebuilt on the first
//   check of a writable open. A bare field and the STR() form are read straight from the
//   record bytes; other keys are evaluated. A row is in a tag when its FOR filter is
//   true (or there is none). A write of a row encodes the keys only of the tags that read a
//   field whose bytes changed (for a nullable field: or its null flag; for DELETED(): the mark);
//   the other tags keep their entries untouched. A unique tag (TagDef::unique, a candidate key) refuses a second row
//   with its key: the write is not done and fails with TableError::DuplicateKey, deleted rows
//   included (they keep their key until pack).
//
// The index agrees with the table
//   The index header stamp is tied to the table: indexStamp(table stamp, record count), rewritten
//   at each flush of the index. Pack, zap and alter bump the table stamp; an append through a
//   plain DbfFile changes the count. On open, at every write and whenever another opening changed
//   the index, the index is checked: a mismatched stamp, an unfinished write (Dirty), another
//   collator version (Collation) or damage (Corrupt) rebuilds it from the definitions stored in
//   its header; a missing or unreadable index is rebuilt from the definitions the caller passed
//   (TableOptions::tags). Rebuilt = every tag dropped and bulk-loaded from a scan of the table.
//   A change made by a plain DbfFile that keeps the count (a replace) is not detected: write
//   through Table.
//
// Sharing
//   Shared opens serialise index work between processes with OFD locks of their own on the index
//   file (bytes kIndexLockByte.., not on the data): a write lock around every modification
//   sequence (refresh table and index, check, beginWrite, change the row and the tags, set the
//   stamp, flush) and a read lock around every index navigation step (refresh, check, step). The
//   locks are never held between calls, except by a batch (beginReadBatch). createTag, dropTag and reindex take the table lock too,
//   so that an opening holding the table lock knows the tags and the index cannot change under
//   it: its reads of the index then take no index lock, and its changes of fields no tag reads
//   skip the index entirely. The index is written with durable=false: a killed process
//   leaves the page cache behind, and the dirty mark makes the next opener rebuild.
//   Exclusive opens (and temporary result sets) take no index locks and batch: one write
//   sequence from the first change to flush()/close(). The keys of appended rows wait in memory
//   and go into the trees (sorted, or by a bulk load when they are many) when anything reads a
//   tag, another row changes, or at flush; unique tags check them there too.
//   Read-only opens never write: a stale index there is an error for ordered access (record
//   order still works).
//
// Errors: functions return bool / optional and set errorKind() and lastError(); nothing throws.
// Not thread-safe: one Table per thread.

#include "platform/table/file/dbf.h"
#include "platform/table/index/index_file.h"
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
#include <vector>

namespace dufo {

enum class TableError {
    None,
    NotOpen,
    Io,              // the file layer failed (its text in lastError())
    LockFailed,      // a record, header, table or open lock was not granted
    DuplicateKey,    // a unique tag already holds the key (conflictRecno(), conflictTag())
    UpdateConflict,  // a checked write found the stored row changed (conflictRecno())
    BadField,        // unknown field name or index
    BadValue,        // a value the field refuses (too wide, wrong type)
    BadTag,          // unknown tag, invalid or duplicate tag definition
    BadExpression,   // a key, filter or relation expression does not compile or evaluate
    IndexStale,      // the index does not match and cannot be rebuilt here (read-only open)
    ReadOnly,
    NeedsExclusive,  // pack, zap, reindex, alter need an exclusive open
    NotFound,        // a record number outside the table
    Other,
};

// The index stamp that ties an index to its table state.
std::uint64_t indexStamp(std::uint64_t tableStamp, std::uint32_t recordCount);

// OFD lock bytes in the index file (beyond any index page).
constexpr std::int64_t kIndexLockByte = 0x7FFFFFFE00000000LL;

struct TableOptions {
    ShareMode share = ShareMode::Shared;
    bool readOnly = false;
    LockOptions locks{};  // open lock and the implicit record/header locks of writes
    CodePage codePageFallback = CodePage::Windows1250;
    // Definitions the caller knows. When the table has no usable index (missing, not an index,
    // unreadable header), an index with these tags is built. An index that exists keeps its own
    // definitions (tags listed here and missing there are not added: see createTag()).
    std::vector<TagDef> tags;
    // The alias tag expressions may name ("PRAC.CPRI"); the file's stem when empty.
    QString alias;
};

struct TableCreateOptions {
    DbfFormat format = DbfFormat::Visual;
    CodePage codePage = CodePage::Windows1250;
    ShareMode share = ShareMode::Exclusive;  // how the new table stays open
    bool replace = false;                    // replace an existing table and its index
    std::vector<TagDef> tags;                // tags to create (empty: no index file)
    QString alias;
};

class Table;

// A position in one tag of a Table, in ascending or descending order. Each step takes the index
// read lock (shared opens) and rechecks the index; after a rebuild, or after another process
// changed the tag, the order finds its place again by its key and record number.
class TableOrder {
public:
    TableOrder() = default;
    bool isValid() const { return table_ != nullptr; }
    QString tagName() const { return tag_; }
    bool isDescending() const { return desc_; }

    // Each returns whether the order is on an entry afterwards; false with the table's error
    // set when the index failed (check table.errorKind()).
    bool first();
    bool last();
    bool seek(QByteArrayView key);        // first entry in this order not before key
    bool seekExact(QByteArrayView key);   // first entry whose key equals key, else EOF
    bool seekEntry(QByteArrayView key, std::uint32_t recno);  // that entry or the next one
    bool next();
    bool prev();
    // Appends to `out` the record numbers of the entries whose keys lie in [low, high] (bytewise,
    // both included; low == high: the entries of one key), in ascending key order, under a single
    // look at the index (one read lock in shared opens). More than `limit` entries: stops there
    // and sets *more. The order's own position is left as it is. False when the index failed.
    bool collect(QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                 std::size_t limit = std::size_t(-1), bool* more = nullptr);

    bool atEnd() const { return cursor_.atEnd(); }
    bool isBof() const { return cursor_.isBof(); }
    bool isEof() const { return cursor_.isEof(); }
    std::uint32_t recno() const { return cursor_.recno(); }
    QByteArray key() const { return cursor_.key(); }

private:
    friend class Table;
    template <class F> bool step(F&& f);
    Table* table_ = nullptr;
    QString tag_;
    bool desc_ = false;
    std::uint64_t epoch_ = 0;
    IndexCursor cursor_;
};

class Table;

// A read or write batch of a Table for one scope (see Table::beginReadBatch): begun on
// construction, ended when the scope ends or by end().
class TableBatch {
public:
    enum class Kind { Read, Write };
    TableBatch(Table& table, Kind kind);
    ~TableBatch();
    TableBatch(const TableBatch&) = delete;
    TableBatch& operator=(const TableBatch&) = delete;
    bool ok() const { return open_; }  // false: the table's error says why
    bool revalidate();
    bool end();

private:
    Table* table_;
    bool open_;
};

class Table {
public:
    struct Impl;

    // `path` resolves like DbfFile::open (any case, "\" or "/", default ".dbf").
    static std::unique_ptr<Table> open(const QString& path, const TableOptions& options = {},
                                       QString* error = nullptr);
    static std::unique_ptr<Table> create(const QString& path, const QList<FieldDef>& fields,
                                         const TableCreateOptions& options = {},
                                         QString* error = nullptr);
    // A temporary result set: a new table in `folder` under a unique name, opened exclusive,
    // removed with its memo and index files when closed. Without memo fields it has no name
    // until it grows past 32 MB (then it takes its name; see CreateOptions::inMemory).
    static std::unique_ptr<Table> createTemporary(const QString& folder, const QList<FieldDef>& fields,
                                                  const QString& alias, QString* error = nullptr);

    ~Table();  // close(); errors are lost
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    [[nodiscard]] bool close();
    // Exclusive opens: writes buffered rows and the index (ending the batch). Shared: no-op.
    [[nodiscard]] bool flush();

    // --- identity and structure
    QString path() const;
    QString indexPath() const;  // "<table>.tix" (whether or not it exists)
    QString alias() const;
    QString tableName() const;  // for messages
    bool isExclusive() const;
    bool isReadOnly() const;
    bool isTemporary() const;
    const QList<FieldDef>& fields() const;
    int fieldCount() const;
    int fieldIndex(QStringView name) const;  // case-insensitive; -1 when absent
    // The file layer, for reading and whole-file work (copyTo, copyStructure). Writes through it
    // bypass the tags (the stamp check then rebuilds the index when the count changed).
    DbfFile& file();

    // --- rows
    std::uint32_t recordCount();  // shared opens: re-read
    bool refresh();               // re-reads the count; rechecks the index
    bool readRecord(std::uint32_t recno, QByteArray& record);
    std::optional<Value> value(std::uint32_t recno, int field);
    std::optional<Value> value(QByteArrayView record, int field);
    std::optional<bool> isDeleted(std::uint32_t recno);
    // Reads [from, to] (to = 0: the last) in blocks; visit returns false to stop.
    bool scan(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit);
    // As scan, for a visitor that only reads (see DbfFile::scanReadOnly).
    bool scanReadOnly(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit);
    QByteArray blankRecord() const;
    bool setValue(QByteArray& record, int field, const Value& value);  // encode into a buffer

    // --- writes (tags maintained; DuplicateKey refuses the write)
    std::optional<std::uint32_t> append(const FieldValues& values = {});
    std::optional<std::uint32_t> appendRecord(QByteArrayView record);
    // Whole records one after another (a multiple of the record length), each appended as by
    // appendRecord; an exclusive open without tags takes them into its file in one call. Returns
    // the first new record number; on a failure the rows before the failing one stay appended.
    std::optional<std::uint32_t> appendRecords(QByteArrayView records);
    // The same, taking the buffer: an exclusive open without tags whose file holds its rows in
    // memory, and has none yet, keeps the bytes as its rows without a copy.
    std::optional<std::uint32_t> appendRecords(QByteArray&& records);
    bool replace(std::uint32_t recno, const FieldValues& values);
    bool writeRecord(std::uint32_t recno, QByteArrayView record);
    bool setDeleted(std::uint32_t recno, bool deleted);

    // A write for buffered edits: `values` onto the stored row recno (0 = a new row appended
    // from a blank record), the deleted mark set when `deleted` has a value. With `expected`
    // (the row's bytes as first read) the stored row must still equal it, else UpdateConflict
    // and nothing is written. Takes the record lock for the check and write (and releases it
    // unless it was held). Returns the record number written.
    std::optional<std::uint32_t> writeChecked(std::uint32_t recno, const FieldValues& values,
                                              std::optional<bool> deleted,
                                              const QByteArray* expected);

    // --- locks (session's attempts and delay in `options`)
    void setLockOptions(const LockOptions& options);
    LockOptions lockOptions() const;
    bool lockRecord(std::uint32_t recno, const LockOptions& options);
    bool unlockRecord(std::uint32_t recno);
    bool lockHeader(const LockOptions& options);
    bool unlockHeader();
    bool lockTable(const LockOptions& options);
    bool unlockTable();
    bool unlockAll();
    bool isRecordLocked(std::uint32_t recno) const;
    bool isTableLocked() const;  // by this opening
    QList<std::uint32_t> lockedRecords() const;

    // --- tags
    bool hasIndex() const;
    std::vector<TagDef> tags();  // current definitions (shared opens: as of the last check)
    std::optional<TagDef> tagDef(QStringView name);
    // Adds a tag built from every row (creates the index file when there is none). Shared opens
    // are allowed: the change is made under the index write lock and others pick it up.
    bool createTag(const TagDef& def);
    bool dropTag(QStringView name);
    // Drops every tag and rebuilds them from their definitions.
    bool reindex();
    // TableOrder::collect without an order: the record numbers of the tag's entries in [low, high].
    bool collect(QStringView tag, QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                 std::size_t limit = std::size_t(-1), bool* more = nullptr);
    // An order on a tag; nullopt (BadTag) when there is none.
    std::optional<TableOrder> order(QStringView tag, std::optional<bool> descending = std::nullopt);
    // The key of a value for seeking in a tag, encoded as the tag's keys are (text: Czech sort
    // key, or its bytes in a STR() tag). An unknown tag gives BadTag and the collated encoding.
    QByteArray seekKey(QStringView tag, const Value& value);
    // The tag's key value (not encoded) and encoded key of a record; nullopt on an error.
    std::optional<Value> keyValue(QStringView tag, std::uint32_t recno, QByteArrayView record);
    std::optional<QByteArray> keyOf(QStringView tag, std::uint32_t recno, QByteArrayView record);
    // Whether the record is in the tag (its FOR filter).
    std::optional<bool> inTag(QStringView tag, std::uint32_t recno, QByteArrayView record);
    // How many times the index was rebuilt by this opening (on open or at a check).
    int rebuildCount() const;

    // --- batches (shared opens; an exclusive open holds every lock already and only counts them)
    // A read batch holds the index read lock from beginReadBatch() to endBatch(): the count and
    // the index (by its change counter) are checked once at the start, and the seeks, order
    // steps, reads and counts inside take no lock and re-read no header. Writers of other
    // processes wait until the batch ends or revalidateBatch() lets them in; a write inside a
    // read batch fails (LockFailed). While a batch holds the lock, another opening of the same
    // file in this process that needs the index lock against it fails with LockFailed (it does
    // not wait for its own program).
    // A write batch holds the table lock and the index write lock: every write inside it takes
    // no lock, the dirty mark is set once and the index is flushed once, at endBatch().
    // Batches nest; an inner batch is part of the outer one (a write batch inside a read batch
    // fails with LockFailed). A read batch does not hold off an opening that holds the table
    // lock outside a write batch and changes fields no tag reads (those writes take no index
    // lock): its rows are seen as they are written.
    bool beginReadBatch();
    bool beginWriteBatch();
    bool endBatch();
    // Writes a write batch's index out, lets other processes in for a moment, then checks the
    // count and the index once more (the outermost batch; inner ones only re-read the count).
    bool revalidateBatch();
    bool inBatch() const;

    // --- whole-table operations (exclusive; tags rebuilt afterwards)
    bool pack();
    bool zap();  // in a transaction through a staged replacement (DbfFile::zapStaged)
    bool alterStructure(const QList<FieldDef>& fields);
    // The same fields in code page `to`, texts read in `from` (the table's own when empty): see
    // DbfFile::recode. In a transaction it is a staged replacement like alterStructure.
    bool recode(CodePage to, std::optional<CodePage> from = std::nullopt);
    // Keeps rows 1..rows and drops the rest, their tag entries with them (exclusive).
    bool truncate(std::uint32_t rows);

    // --- errors
    TableError errorKind() const;
    const QString& lastError() const;
    std::uint32_t conflictRecno() const;  // DuplicateKey: the stored row holding the key;
                                          // UpdateConflict: the row itself
    QString conflictTag() const;          // DuplicateKey: the unique tag

    Impl& impl() { return *d_; }

private:
    explicit Table(std::unique_ptr<Impl> d);
    // A Table over an open table file; indexPath given: a new table of ours without an index.
    static std::unique_ptr<Table> adopt(std::unique_ptr<DbfFile> dbf, const TableOptions& options,
                                        const QString& indexPath, QString* error);
    friend class TableOrder;
    friend class Transaction;
    std::unique_ptr<Impl> d_;
};

}  // namespace dufo
