#pragma once
// Internals of Table: compiled tags, the record context, the index locking protocol.

#include "platform/expr/context.h"
#include "platform/expr/expression.h"
#include "platform/value/checks.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf_impl.h"

#include <QByteArray>
#include <QString>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dufo {

// The expression context of one record: field values decoded from a record buffer.
class RecordContext : public expr::Context {
public:
    DbfFile* dbf = nullptr;
    QString alias;
    QByteArrayView record;
    std::uint32_t recnoNow = 0;

    int bind(const QString& alias, const QString& name) override;
    Value get(int slot) override;
    std::optional<Value::Type> typeOf(int slot) const override;
    int bindArea(const QString& alias) override;
    bool deleted(int area) override;
    qint64 recno(int area) override;
    bool exact() const override { return true; }
};

// Entries of rows appended in an exclusive open, not yet in the tree: they go in at once, in
// key order or by a bulk load, before anything reads the tag or at flush.
struct PendingEntries {
    IndexKeyBatch batch;          // handed to the tree as it is (bulk load)
    QSet<QByteArray> uniqueKeys;  // unique tags: the keys held here

    void add(QByteArrayView key, std::uint32_t recno, bool unique);
    bool empty() const { return batch.size() == 0; }
    void clear();
};

// How a tag's key is made from a record: by evaluating the expression, or for the common forms
// straight from the field bytes (the same key either way).
//   Field: a bare field (not nullable, not a memo): its decoded value, encoded.
//   Str:   STR(field[, width[, decimals]]) of numeric fields joined by "+": the texts' bytes.
struct KeyPlan {
    enum class Kind { Evaluate, Field, Str };
    struct Part {
        dbfimpl::FieldInfo field;
        int index = -1;  // the field's number
        int width = 10;
        int decimals = 0;
    };
    Kind kind = Kind::Evaluate;
    std::vector<Part> parts;
};

// Key format of the index (IndexFile::keyFormat): from 1 keys of STR() tags are their text's
// bytes, from 2 numbers take the compact form (keys::encodeNumber; before: encodeNumberFixed).
constexpr std::uint32_t kKeyFormat = 2;

// How the keys of one tag are encoded (from its expression and the index's key format).
struct KeyEncoding {
    bool rawText = false;        // text as its UTF-8 bytes (STR() keys)
    bool compactNumbers = true;  // keys::encodeNumber, else keys::encodeNumberFixed
};

// The plan for a key expression over a table with this alias; `raw` tells whether the key's
// text is kept as bytes (every term is STR() of a numeric field), which holds for Str plans and
// for evaluated ones too.
KeyPlan planKey(const QString& keyExpr, const DbfFile& dbf, const QString& alias, bool* raw);
// The key of a record by a Field or Str plan.
void planKeyBytes(const KeyPlan& plan, const KeyEncoding& enc, QByteArrayView record,
                  const dbfimpl::CodePageTable& cp, QByteArray& out);
// The key of an evaluated value: keys::encodeValue, with text and numbers as `enc` says.
QByteArray encodeKeyValue(const Value& v, const KeyEncoding& enc);

struct CompiledTag {
    TagDef def;
    std::unique_ptr<expr::Expression> key;  // null until needed for a Field or Str plan
    std::unique_ptr<expr::Expression> filter;  // null without FOR
    IndexTag handle;
    Value::Type keyType = Value::Type::Text;
    KeyEncoding enc;
    std::uint32_t keyFormat = 0;  // the index's key format the encoding follows
    KeyPlan plan;
    std::vector<int> fields;    // the fields the key and filter read
    bool usesDeleted = false;   // DELETED() in the key or filter
    bool usesRecno = false;     // RECNO()
    PendingEntries pending;
};

// One pending change of a tag for a row.
struct TagChange {
    CompiledTag* tag = nullptr;
    bool oldIn = false;
    bool newIn = false;
    QByteArray oldKey;
    QByteArray newKey;
};

// The changes of one write; entries past the count keep their key buffers for the next write.
struct TagChanges {
    std::vector<TagChange> items;
    std::size_t count = 0;

    const TagChange* begin() const { return items.data(); }
    const TagChange* end() const { return items.data() + count; }
    bool empty() const { return count == 0; }
    void clear() { count = 0; }
    TagChange& add()
    {
        if (count == items.size())
            items.emplace_back();
        return items[count++];
    }
    void dropLast() { --count; }
};

// What a transaction (transaction.h) sees of a table it writes: each call comes before the
// change it names reaches the files; false refuses the change (the reason in *why).
class TableWriteHook {
public:
    virtual ~TableWriteHook() = default;
    // Before the first change of any kind (rows, memo blocks, tags).
    virtual bool beforeChange(int id, QString* why) = 0;
    // Before the stored row recno, now `oldRec`, becomes `newRec`.
    virtual bool beforeRow(int id, std::uint32_t recno, QByteArrayView oldRec, QByteArrayView newRec,
                           QString* why) = 0;
    // Before rows from..to are dropped (truncate).
    virtual bool beforeDrop(int id, std::uint32_t from, std::uint32_t to, QString* why) = 0;
    // Before the table is replaced as a whole (pack, zap, a structure change).
    virtual bool beforeRewrite(int id, QString* why) = 0;
    // The table is being closed (its writes are flushed first).
    virtual void closing(int id) = 0;
};

struct Table::Impl {
    std::unique_ptr<DbfFile> dbf;
    TableWriteHook* hook = nullptr;  // the transaction writing this table
    int hookId = -1;
    IndexFile index;
    QString path;
    QString indexPath;
    QString alias;
    bool exclusive = false;
    bool readOnly = false;
    bool temporary = false;
    bool indexCreated = false;  // this opening made an index file (a temporary table's tags)
    bool indexJustOpened = false;  // the index header was just read (the next check needs no refresh)
    bool countJustRead = false;    // the table file was just opened (its count is fresh)
    LockOptions locks{};
    std::vector<TagDef> knownDefs;  // from the caller
    std::vector<CompiledTag> tags;
    bool indexUsable = false;  // index open, checked, tags compiled
    std::uint64_t seenCounter = 0;
    bool verified = false;           // the index matched the table at verifiedCounter
    std::uint64_t verifiedCounter = 0;
    std::uint64_t epoch = 1;   // bumped when tag handles are renewed
    int lockFd = -1;           // OFD locks on the index file (shared opens)
    int lockDepth = 0;
    LockKind lockKind = LockKind::Read;
    bool batchOpen = false;    // exclusive: a write sequence is open
    bool marked = false;       // shared: the dirty mark is set in this write sequence
    bool tableLockChecked = false;  // the table lock is held and the index was looked at since
    std::size_t pendingBytes = 0;
    std::uint32_t indexedCount = 0;  // exclusive: the rows the tags cover
    int batchDepth = 0;             // nested read and write batches
    bool batchWrite = false;        // the outermost batch is a write batch
    bool batchIndexLocked = false;  // the batch holds the index lock (one level of lockDepth)
    bool batchTableLocked = false;  // the batch took the table lock
    std::uint64_t lockFileId[2] = {0, 0};  // device and inode of the index file behind lockFd
    int rebuilds = 0;
    std::uint64_t tableStamp = 0;  // the table file's stamp (changes only in exclusive work)
    QStringList warnings;         // tags skipped at a rebuild, rows whose key failed
    RecordContext ctx;
    const dbfimpl::CodePageTable* codePage = nullptr;  // of the table's text fields
    std::vector<std::pair<int, int>> fieldSpans;  // offset and length of each field in a record
    bool hasNullable = false;
    std::vector<bool> nullableField;               // by field number
    std::pair<int, int> nullFlagsSpan{-1, 0};      // offset and width of the null flags
    QByteArray lastRecord;          // the row as the last write left it
    std::uint32_t lastRecno = 0;
    TagChanges changeBuffer;        // reused by writes

    TableError err = TableError::None;
    QString errText;
    std::uint32_t conflictRecno = 0;
    QString conflictTag;

    ~Impl();

    bool fail(TableError kind, const QString& text);
    bool failDbf(TableError kind = TableError::Io);
    bool failIndex(const QString& what);
    void clearError();

    bool shared() const { return !exclusive; }
    bool indexFileExists() const;
    // Whether this opening may change the index now: exclusive, or holding the index write lock.
    bool indexWriteLocked() const { return exclusive || (lockDepth > 0 && lockKind == LockKind::Write); }
    // The compiled tags are the index's tags (once they follow its definitions).
    void checkTagsAgree() const
    {
        DUFO_ASSERT(!index.isOpen() || !indexUsable || seenCounter != index.changeCounter()
                        || tags.size() == index.tagCount(),
                    "the table's compiled tags are the index's tags");
    }

    // --- locks of the index protocol (no-ops in exclusive opens)
    bool openLockFd(bool create);
    bool lockIndex(LockKind kind);
    void unlockIndex();

    // --- index state
    // Opens the index when present (or builds it from knownDefs), checks it, rebuilds when
    // stale. Called with the write lock held (shared) or in exclusive opens.
    bool attachIndex(bool mayRebuild = true, bool* needRebuild = nullptr);
    // Re-reads the index header (shared opens) and checks it against the table. With the write
    // lock held a mismatch is rebuilt; otherwise *needRebuild is set.
    bool checkIndex(bool writeLocked, bool* needRebuild);
    bool rebuild();
    bool ensureIndexFile();   // an empty index when there is none (createTag)
    bool flushIndexNow();     // stamp and flush now (ends an exclusive batch)
    bool loadTag(CompiledTag& t);  // fills a new tag from every row
    bool buildTags(const std::vector<TagDef>& defs);
    bool syncTags();  // compiled tags follow the index's definitions
    // Compiles a tag; a key made from the field bytes (without FOR) leaves its expression for
    // later (compileExpressions, when a key value is asked for).
    bool compileTag(const TagDef& def, CompiledTag& out, QString* why);
    bool compileExpressions(CompiledTag& out, QString* why);
    std::uint64_t expectedStamp();

    // --- read and write sequences
    bool beginRead();
    void endRead();
    bool beginWrite();            // write lock, refresh, check
    // The index's lock file opened when it is not; `noIndex` (nothing opened) when the table has
    // no index file. False when it cannot be opened.
    bool openIndexLockFd(bool& noIndex);
    // The index's write lock taken and the index checked against the table (rebuilt where it
    // does not match); `noIndex` (nothing taken) when the table has no index file.
    bool lockIndexForWrite(bool& noIndex);
    // Ends the outermost batch's hold: a write batch's index flushed, the index lock released.
    bool releaseBatchLock();
    bool takeBatchLock();
    // Batches of this process by index file, so that another opening of the same file here
    // fails instead of waiting for a lock its own program holds.
    void registerBatch(bool add);
    bool heldByOtherBatch(LockKind kind) const;
    bool markIndex();             // the dirty mark, before the table changes in a way the tags see
    bool materialize();           // pending entries into the trees
    bool endWrite(bool changed);  // stamp, flush, unlock
    void abortWrite();            // unlock without writing (nothing changed)

    // --- keys
    std::optional<Value> evalKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno);
    std::optional<bool> evalFor(CompiledTag& t, QByteArrayView record, std::uint32_t recno);
    std::optional<QByteArray> encodeKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno);
    // The same into `out` (its buffer reused), cut to the index's longest key.
    bool encodeKeyInto(CompiledTag& t, QByteArrayView record, std::uint32_t recno, QByteArray& out);
    // A value encoded for seeking in the tag (as its keys are).
    QByteArray seekKey(const CompiledTag& t, const Value& v) const;
    CompiledTag* findTag(QStringView name);
    CompiledTag* tagOrFail(QStringView name);  // findTag, or null with BadTag
    bool failNoTag(const QString& name);
    // Tag changes for a row going from oldRec (empty: none) to newRec (empty: none).
    bool planChanges(QByteArrayView oldRec, QByteArrayView newRec, std::uint32_t recno,
                     TagChanges& out);
    // DuplicateKey when a unique tag would get a second row with its key.
    bool checkUnique(const TagChanges& changes, std::uint32_t recno);
    bool applyChanges(const TagChanges& changes, std::uint32_t recno);

    // The hook's calls, failing the table with its reason.
    bool hookChange();
    bool hookRow(std::uint32_t recno, QByteArrayView oldRec, QByteArrayView newRec);

    // The core write: `edit` (when given) changes the stored row recno, or for an append (recno
    // 0) newRec (a blank record when empty), and the result is written.
    std::optional<std::uint32_t> writeRow(std::uint32_t recno, QByteArray newRec,
                                          const QByteArray* expected,
                                          const std::function<bool(QByteArray&)>& edit);
};

// The index lock of the protocol for one scope (shared opens; nothing in exclusive ones):
// taken on construction, released when the guard ends (or by unlock()).
class IndexLockGuard {
public:
    IndexLockGuard(Table::Impl& d, LockKind kind) : d_(d), held_(d.lockIndex(kind)) {}
    ~IndexLockGuard() { unlock(); }
    IndexLockGuard(const IndexLockGuard&) = delete;
    IndexLockGuard& operator=(const IndexLockGuard&) = delete;
    bool held() const { return held_; }
    void unlock()
    {
        if (held_) {
            held_ = false;
            d_.unlockIndex();
        }
    }

private:
    Table::Impl& d_;
    bool held_;
};

// A table, record or header lock of the table file for one scope. take() takes it unless this
// opening holds it already (or the table lock, or the open is exclusive); adopt() takes on a
// lock just granted. The guard releases at its end only what it took or adopted, unless keep()
// hands the lock on.
class FileLockGuard {
public:
    enum class Kind { Table, Record, Header };
    FileLockGuard(DbfFile& file, Kind kind, std::uint32_t recno = 0) : file_(file), kind_(kind), recno_(recno) {}
    ~FileLockGuard() { release(); }
    FileLockGuard(const FileLockGuard&) = delete;
    FileLockGuard& operator=(const FileLockGuard&) = delete;

    bool take(const LockOptions& options)
    {
        if (file_.isExclusive() || file_.isTableLocked() || held())
            return true;
        const bool ok = kind_ == Kind::Table    ? file_.lockTable(options)
                        : kind_ == Kind::Record ? file_.lockRecord(recno_, options)
                                                : file_.lockHeader(options);
        took_ = ok;
        return ok;
    }
    void adopt() { took_ = true; }
    void keep() { took_ = false; }
    bool took() const { return took_; }

private:
    bool held() const
    {
        return kind_ == Kind::Table    ? file_.isTableLocked()
               : kind_ == Kind::Record ? file_.isRecordLocked(recno_)
                                       : file_.isHeaderLocked();
    }
    void release()
    {
        if (!took_)
            return;
        took_ = false;
        if (kind_ == Kind::Table)
            file_.unlockTable();
        else if (kind_ == Kind::Record)
            file_.unlockRecord(recno_);
        else
            file_.unlockHeader();
    }
    DbfFile& file_;
    Kind kind_;
    std::uint32_t recno_;
    bool took_ = false;
};

// What a change of the set of tags holds for its scope: the table lock (shared opens), so that
// a holder of the table lock knows the tags, then the index write lock. Not granted: held() is
// false and the table's error says why (LockFailed for the table lock).
class TagChangeLock {
public:
    explicit TagChangeLock(Table::Impl& d) : table_(*d.dbf, FileLockGuard::Kind::Table)
    {
        if (!table_.take(d.locks)) {
            d.fail(TableError::LockFailed, d.dbf->lastError());
            return;
        }
        index_.emplace(d, LockKind::Write);
    }
    bool held() const { return index_ && index_->held(); }

private:
    FileLockGuard table_;
    std::optional<IndexLockGuard> index_;  // released before the table lock
};

}  // namespace dufo
