// Table: opening, creating and closing, identity, reading rows, whole-table operations.
#include "platform/table/engine/table_impl.h"
#include "platform/table/engine/transaction_impl.h"

#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

// Opens, creates, reads and closes one table together with its index, and runs the operations that
// rewrite the whole file. open() and createTemporary() both end in adopt(), which builds the
// shared state and attaches the index; create() makes the file and then goes through open().
// Failures are stored as a kind and a text in the shared state, where the caller reads them after
// a false or empty result. The index must always describe the same rows as the table, so the
// rewriting operations flush first and rebuild or adjust the tags afterwards.
std::uint64_t indexStamp(std::uint64_t tableStamp, std::uint32_t recordCount)
{
    // splitmix64 finaliser of the table stamp, then the count: any change of either changes it.
    std::uint64_t z = tableStamp + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The mixing steps above are reversible, so two different stamps with the same count give
    // different results, and so do two different counts with the same stamp.
    return z ^ recordCount;
}

namespace {

QString defaultIndexPath(const QString& tablePath)
{
    // A path found by sibling() is preferred; otherwise the name is built from the table's own,
    // with only the last suffix replaced, so "prac.old.dbf" keeps "prac.old" as its stem.
    if (auto s = paths::sibling(tablePath, QStringLiteral("tix")))
        return *s;
    QString stem = paths::fileNameOf(tablePath);
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        stem.truncate(dot);
    return paths::folderOf(tablePath) + QLatin1Char('/') + stem + QLatin1String(IndexFile::kExtension);
}

QString stemAlias(const QString& path)
{
    QString stem = paths::fileNameOf(path);
    const qsizetype dot = stem.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        stem.truncate(dot);
    return stem.toUpper();
}

}  // namespace

// ---------------------------------------------------------------- Impl basics

Table::Impl::~Impl()
{
    if (lockFd >= 0)
        ::close(lockFd);
}

// Returns false in every case, so that callers can record an error and leave in one statement.
bool Table::Impl::fail(TableError kind, const QString& text)
{
    err = kind;
    errText = text;
    return false;
}

bool Table::Impl::failDbf(TableError kind)
{
    return fail(kind, dbf ? dbf->lastError() : QStringLiteral("table not open"));
}

// These four kinds mean that the index content can no longer be relied on, so it is put out of use
// until something makes it usable again. Other kinds leave it in use; the table error is Io either
// way.
bool Table::Impl::failIndex(const QString& what)
{
    const IndexError k = index.errorKind();
    if (k == IndexError::Corrupt || k == IndexError::Dirty || k == IndexError::Io ||
        k == IndexError::Collation)
        indexUsable = false;
    return fail(TableError::Io, QStringLiteral("%1: %2").arg(what, index.errorText()));
}

void Table::Impl::clearError()
{
    err = TableError::None;
    errText.clear();
    conflictRecno = 0;
    conflictTag.clear();
}

bool Table::Impl::indexFileExists() const
{
    struct stat st;
    return ::stat(QFile::encodeName(indexPath).constData(), &st) == 0;
}

// ---------------------------------------------------------------- Table

Table::Table(std::unique_ptr<Impl> d) : d_(std::move(d)) {}

Table::~Table()
{
    if (d_ && d_->dbf)
        static_cast<void>(close());  // errors are lost here: callers that care close first
}

// Recovery has to come before DbfFile::open(), which would otherwise read a state that the
// rollback is about to change. The empty index path passed to adopt() selects the default one
// beside the table.
std::unique_ptr<Table> Table::open(const QString& path, const TableOptions& options, QString* error)
{
    OpenMode mode;
    mode.share = options.share;
    mode.readOnly = options.readOnly;
    mode.openLock = options.locks;
    mode.codePageFallback = options.codePageFallback;
    QString why;
    // an unfinished transaction over this table is rolled back before anything reads it
    if (!txnimpl::recoverBeforeOpen(path, &why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    auto dbf = DbfFile::open(path, mode, &why);
    if (!dbf) {
        if (error)
            *error = why;
        return nullptr;
    }
    return adopt(std::move(dbf), options, {}, error);
}

// Takes over the open file. From here on a failure returns null and lets the new Table's
// destructor close what was opened. A non-empty index path comes from createTemporary().
std::unique_ptr<Table> Table::adopt(std::unique_ptr<DbfFile> dbf, const TableOptions& options,
                                    const QString& indexPath, QString* error)
{
    auto d = std::make_unique<Impl>();
    d->dbf = std::move(dbf);
    d->path = d->dbf->path();
    d->indexPath = indexPath.isEmpty() ? defaultIndexPath(d->path) : indexPath;
    d->alias = options.alias.isEmpty() ? stemAlias(d->path) : options.alias.toUpper();
    d->exclusive = d->dbf->isExclusive();
    d->readOnly = d->dbf->isReadOnly();
    d->locks = options.locks;
    d->dbf->setLockOptions(options.locks);
    d->knownDefs = options.tags;
    d->ctx.dbf = d->dbf.get();
    d->ctx.alias = d->alias;
    d->codePage = &dbfimpl::codePageTable(d->dbf->codePage());
    d->index.setDurable(false);

    std::unique_ptr<Table> t(new Table(std::move(d)));
    Impl& m = *t->d_;
    // Set only while the index is being attached; cleared again before the table is handed out.
    m.countJustRead = true;
    // With an index path given and no tags known there is nothing to attach, which also saves
    // looking for the file.
    if (!indexPath.isEmpty() && m.knownDefs.empty()) {
        // a table just made under a name of our own: no index yet
    } else if (m.indexFileExists() || !m.knownDefs.empty()) {
        bool ok = true;
        if (m.shared()) {
            // The lock file may be created only by an opening that can write and has tags to
            // build; otherwise it must exist already.
            const bool canCreate = !m.readOnly && !m.knownDefs.empty();
            bool need = false;
            if (!m.openLockFd(canCreate)) {
                ok = m.readOnly;  // a read-only open without an index works in record order
            } else {
                // Opened under the read lock; only a rebuild needs the write lock.
                const IndexLockGuard lock(m, LockKind::Read);
                // Under the read lock the index is only examined, and need reports whether it has
                // to be rebuilt. The guard ends with this block, so the write lock below is not
                // requested while this opening still holds the read lock.
                ok = lock.held() && m.attachIndex(false, &need);
            }
            if (ok && need) {
                // A read-only opening cannot rebuild, so a stale index is recorded as an error
                // here and tolerated by the check further down.
                if (m.readOnly) {
                    ok = m.fail(TableError::IndexStale, QStringLiteral("%1: the index does not match the table").arg(m.indexPath));
                } else {
                    const IndexLockGuard lock(m, LockKind::Write);
                    ok = lock.held() && m.attachIndex(true);
                }
            }
        } else {
            ok = m.attachIndex();
        }
        // Read-only openings go on when the index is stale or when no error was recorded, as
        // happens if the lock file could not be opened. Any other failure, and every failure of a
        // writable opening, ends the opening.
        if (!ok && !(m.readOnly && (m.err == TableError::IndexStale || m.err == TableError::None))) {
            if (error)
                *error = m.errText;
            return nullptr;
        }
    }
    // Wipes a tolerated stale-index error too, so a table that opened successfully starts without
    // one.
    m.clearError();
    m.countJustRead = m.indexJustOpened = false;
    return t;
}

std::unique_ptr<Table> Table::create(const QString& path, const QList<FieldDef>& fields,
                                     const TableCreateOptions& options, QString* error)
{
    const auto target = paths::resolveForCreate(path, {}, QStringLiteral("dbf"));
    if (!target) {
        if (error)
            *error = QStringLiteral("%1: the folder does not exist").arg(path);
        return nullptr;
    }
    CreateOptions co;
    co.format = options.format;
    co.codePage = options.codePage;
    co.share = options.share;
    co.replace = options.replace;
    QString why;
    // a table replaced here is first put back as an unfinished transaction left it
    if (options.replace && !txnimpl::recoverBeforeOpen(*target, &why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    auto dbf = DbfFile::create(*target, fields, co, &why);
    if (!dbf) {
        if (error)
            *error = why;
        return nullptr;
    }
    // An index left under this name describes the replaced rows. It is removed before open() runs,
    // because adopt() attaches any index file that it finds.
    const QString ip = defaultIndexPath(dbf->path());
    if (QFileInfo::exists(ip))
        QFile::remove(ip);  // an index of the replaced table
    // Closes the new file and gives up its share mode, so that open() below can take the table
    // afresh and build the tags from options.tags.
    dbf.reset();
    TableOptions to;
    to.share = options.share;
    to.tags = options.tags;
    to.alias = options.alias;
    return open(*target, to, error);
}

std::unique_ptr<Table> Table::createTemporary(const QString& folder, const QList<FieldDef>& fields,
                                              const QString& alias, QString* error)
{
    static std::atomic<std::uint64_t> counter{0};
    if (folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("no folder for temporary result sets");
        return nullptr;
    }
    // The process number and a counter make the name unique: the first result set of process 4711
    // is c4711_1, the next c4711_2. The counter is atomic, so two threads do not get the same
    // number.
    const QString stem = QStringLiteral("%1/c%2_%3").arg(folder).arg(qulonglong(::getpid())).arg(qulonglong(++counter));
    // A name of our own in a private folder: written in place, without syncs or journal (a
    // result set does not outlive its process), and opened without looking the names up.
    CreateOptions co;
    co.share = ShareMode::Exclusive;
    co.durable = false;
    co.inMemory = true;  // in memory while small (without memo fields)
    QString why;
    auto dbf = DbfFile::create(stem + QStringLiteral(".dbf"), fields, co, &why);
    if (!dbf) {
        if (error)
            *error = why;
        return nullptr;
    }
    TableOptions to;
    to.share = ShareMode::Exclusive;
    to.alias = alias;
    auto t = adopt(std::move(dbf), to, stem + QLatin1String(IndexFile::kExtension), error);
    // From now on close() discards the table: it skips the flush and unlinks the files.
    if (t)
        t->d_->temporary = true;
    return t;
}

// Can be called again, as a closed table returns true at once. It goes through all its steps even
// after a failure, so handles and locks are released in any case, and the result tells whether
// every step that counts succeeded.
bool Table::close()
{
    Impl& d = *d_;
    if (!d.dbf)
        return true;
    bool ok = true;
    // Batches still open are ended first, however deeply nested. The call stands left of && so
    // that it runs even when ok is already false.
    while (d.batchDepth > 0)
        ok = endBatch() && ok;
    // The hook is detached before it is told, so nothing that runs during or after closing()
    // reports to it again.
    if (d.hook) {
        TableWriteHook* hook = d.hook;
        d.hook = nullptr;
        hook->closing(d.hookId);  // flushes and syncs what the transaction wrote
    }
    if (!d.temporary)
        ok = flush() && ok;
    // Copied now because the file object is gone by the time the files are unlinked.
    const QString dbfPath = d.path;
    const QString memo = d.dbf->memoPath();
    const bool inMemory = d.dbf->isInMemory();
    if (d.index.isOpen()) {
        // For a temporary or read-only table the index is just replaced by an empty one; only a
        // lasting, writable one goes through close(), whose failure counts.
        if (d.temporary || d.readOnly) {
            d.index = IndexFile();
        } else if (!d.index.close()) {
            ok = d.fail(TableError::Io, d.index.errorText());
        }
    }
    // The file is closed in both cases, but a temporary table ignores the failure since its
    // content is thrown away.
    if (!d.dbf->close() && !d.temporary)
        ok = d.failDbf();
    d.dbf.reset();
    // Released last, after the index and the table file are closed.
    if (d.lockFd >= 0) {
        ::close(d.lockFd);
        d.lockFd = -1;
    }
    if (d.temporary) {
        // written without journal; an index only when a tag was made
        if (!inMemory)
            ::unlink(QFile::encodeName(dbfPath).constData());
        if (!memo.isEmpty())
            ::unlink(QFile::encodeName(memo).constData());
        // The index file is unlinked only if this table made one; an in-memory table likewise has
        // no main file to unlink.
        if (d.indexCreated)
            ::unlink(QFile::encodeName(d.indexPath).constData());
    }
    return ok;
}

// Does real work only for exclusive, writable openings; for shared or read-only ones it succeeds
// without doing anything. The rows are written before the index, so the index on disk does not run
// ahead of the table.
bool Table::flush()
{
    Impl& d = *d_;
    if (!d.dbf)
        return d.fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (!d.exclusive || d.readOnly)
        return true;
    if (!d.dbf->flush())
        return d.failDbf();
    if (!d.materialize())
        return false;
    // Rows appended past the tags (through file()): the index is made again.
    if (d.index.isOpen() && d.indexUsable && d.dbf->recordCount() != d.indexedCount)
        return d.rebuild();
    // The stamp is set before the index is flushed so that it is written along with the keys it
    // vouches for. An unusable index gets neither, and batchOpen stays set if either step fails.
    if (d.batchOpen && d.index.isOpen()) {
        if (d.indexUsable && !d.index.setStamp(d.expectedStamp()))
            return d.failIndex(QStringLiteral("index stamp"));
        if (d.indexUsable && !d.index.flush())
            return d.failIndex(QStringLiteral("index flush"));
        d.batchOpen = false;
    }
    return true;
}

QString Table::path() const { return d_->path; }
QString Table::indexPath() const { return d_->indexPath; }
QString Table::alias() const { return d_->alias; }
QString Table::tableName() const { return d_->dbf ? d_->dbf->tableName() : QString(); }
bool Table::isExclusive() const { return d_->exclusive; }
bool Table::isReadOnly() const { return d_->readOnly; }
bool Table::isTemporary() const { return d_->temporary; }
// This and the following accessors need an open table: close() releases the file they read from.
// tableName() alone checks for that and returns an empty text.
const QList<FieldDef>& Table::fields() const { return d_->dbf->fields(); }
int Table::fieldCount() const { return d_->dbf->fieldCount(); }
int Table::fieldIndex(QStringView name) const { return d_->dbf->fieldIndex(name); }
DbfFile& Table::file() { return *d_->dbf; }

std::uint32_t Table::recordCount()
{
    // Other processes may append to a shared table, so the count is read again, except inside a
    // batch, where the count already held is used.
    if (d_->shared() && d_->batchDepth == 0)
        d_->dbf->refresh();
    return d_->dbf->recordCount();
}

bool Table::refresh()
{
    Impl& d = *d_;
    d.clearError();
    if (!d.dbf->refresh())
        return d.failDbf();
    if (d.shared() && d.index.isOpen()) {
        // Nothing is read between the two calls: only the work that beginRead() does itself is
        // wanted, and its failure is the refresh's failure.
        if (!d.beginRead())
            return false;
        d.endRead();
    }
    return true;
}

bool Table::readRecord(std::uint32_t recno, QByteArray& record)
{
    d_->clearError();
    // Record numbers run from 1. With 10 rows, 0 and 11 give NotFound, while a failure to read row
    // 5 gives Io.
    if (!d_->dbf->readRecord(recno, record))
        return d_->failDbf(recno == 0 || recno > d_->dbf->recordCount() ? TableError::NotFound : TableError::Io);
    return true;
}

std::optional<Value> Table::value(std::uint32_t recno, int field)
{
    d_->clearError();
    if (field < 0 || field >= fieldCount()) {
        // Fields are numbered from 0 in the code but from 1 in the message, so field 0 appears as
        // 1.
        d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
        return std::nullopt;
    }
    auto v = d_->dbf->value(recno, field);
    if (!v)
        d_->failDbf(TableError::NotFound);
    return v;
}

// Works on a record the caller already holds. Unlike the variant that takes a record number, it
// leaves an earlier error standing when it succeeds.
std::optional<Value> Table::value(QByteArrayView record, int field)
{
    if (field < 0 || field >= fieldCount()) {
        d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
        return std::nullopt;
    }
    auto v = d_->dbf->value(record, field);
    if (!v)
        d_->failDbf();
    return v;
}

std::optional<bool> Table::isDeleted(std::uint32_t recno)
{
    auto r = d_->dbf->isDeleted(recno);
    if (!r)
        d_->failDbf(TableError::NotFound);
    return r;
}

bool Table::scan(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit)
{
    if (!d_->dbf->scan(from, to, visit))
        return d_->failDbf();
    return true;
}

bool Table::scanReadOnly(std::uint32_t from, std::uint32_t to, const RecordVisitor& visit)
{
    if (!d_->dbf->scanReadOnly(from, to, visit))
        return d_->failDbf();
    return true;
}

QByteArray Table::blankRecord() const { return d_->dbf->blankRecord(); }

bool Table::setValue(QByteArray& record, int field, const Value& value)
{
    // A wrong field number and a value the field does not take are told apart by kind, BadField
    // and BadValue.
    if (field < 0 || field >= fieldCount())
        return d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
    if (!d_->dbf->setValue(record, field, value))
        return d_->failDbf(TableError::BadValue);
    return true;
}

// ---------------------------------------------------------------- whole-table operations

namespace {

// A whole-table operation of the file layer (exclusive opens): buffered rows and the index
// written first, `after` run on success, then the tags rebuilt.
template <class Op, class After>
bool rewriteTable(Table& t, Table::Impl& d, const char* what, Op&& op, After&& after)
{
    d.clearError();
    // Row numbers or layout may change for everybody, so a shared opening is refused before
    // anything is touched.
    if (!d.exclusive)
        return d.fail(TableError::NeedsExclusive,
                      QStringLiteral("%1: %2 needs an exclusive open").arg(t.tableName(), QLatin1String(what)));
    // A running transaction is asked before the first change and can refuse. Its text, if it gives
    // one, is reported as an Io error; without a text the error recorded so far stands.
    if (d.hook) {
        QString why;
        if (!d.hookChange() || !d.hook->beforeRewrite(d.hookId, &why))
            return why.isEmpty() ? false : d.fail(TableError::Io, why);
    }
    if (!t.flush())
        return false;
    if (!op(*d.dbf))
        return d.failDbf();
    // Runs between the file change and the rebuild, so the rebuild does not meet state that
    // belongs to the old layout.
    after();
    // Known tag definitions are reason enough to rebuild even when no index is open at the moment.
    if (d.index.isOpen() || !d.knownDefs.empty())
        return d.rebuild();
    return true;
}

}  // namespace

bool Table::pack()
{
    return rewriteTable(*this, *d_, "pack", [](DbfFile& f) { return f.pack(); }, [] {});
}

bool Table::zap()
{
    // A transaction keeps the old files to put back: they must not be cut in place.
    const bool staged = d_->hook != nullptr;
    return rewriteTable(*this, *d_, "zap", [staged](DbfFile& f) { return staged ? f.zapStaged() : f.zap(); }, [] {});
}

// Keeps the first rows records and drops the rest from the end. With 10 records and rows = 7,
// records 8 to 10 go. A number at or above the count changes nothing and succeeds.
bool Table::truncate(std::uint32_t rows)
{
    Impl& d = *d_;
    d.clearError();
    if (!d.dbf)
        return d.fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (!d.exclusive)
        return d.fail(TableError::NeedsExclusive, QStringLiteral("%1: truncate needs an exclusive open").arg(tableName()));
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (!flush())
        return false;
    const std::uint32_t count = d.dbf->recordCount();
    if (rows >= count)
        return true;
    if (!d.hookChange())
        return false;
    // The transaction is told the range, both ends included, while the records are still there to
    // be saved: 8 and 10 in the example.
    if (d.hook) {
        QString why;
        if (!d.hook->beforeDrop(d.hookId, rows + 1, count, &why))
            return d.fail(TableError::Io, why);
    }
    if (!d.beginWrite())
        return false;
    // An index that is already unusable is not adjusted key by key; it is rebuilt at the end
    // instead.
    if (d.index.isOpen() && d.indexUsable) {
        if (!d.markIndex())
            return false;
        TagChanges& changes = d.changeBuffer;
        QByteArray rec;
        // The keys are worked out from the record contents, so they must be removed before the
        // file is cut. The empty new record passed to planChanges() stands for a row that goes
        // away.
        for (std::uint32_t r = rows + 1; r <= count; ++r) {
            if (!d.dbf->readRecord(r, rec))
                return d.failDbf();
            if (!d.planChanges(rec, {}, r, changes) || !d.applyChanges(changes, r)) {
                d.indexUsable = false;  // rebuilt below from the rows that stay
                break;
            }
        }
    }
    if (!d.dbf->truncate(rows))
        return d.failDbf();
    // Keeps the count in step with the file; otherwise the next flush() would see a difference and
    // rebuild the index needlessly.
    d.indexedCount = rows;
    d.lastRecno = 0;
    if (d.index.isOpen() && !d.indexUsable)
        return d.rebuild();
    return true;
}

bool Table::alterStructure(const QList<FieldDef>& fields)
{
    Impl& d = *d_;
    // The tag definitions in knownDefs are kept; only what was derived from the old fields is
    // cleared before rewriteTable() rebuilds.
    return rewriteTable(*this, d, "changing the structure", [&](DbfFile& f) { return f.alterStructure(fields); },
                        [&] {
                            d.tags.clear();  // their expressions were bound to the old fields
                            d.fieldSpans.clear();
                            d.hasNullable = false;
                            d.nullableField.clear();
                        });
}

bool Table::recode(CodePage to, std::optional<CodePage> from)
{
    // the fields stay, so the compiled tags stay valid; their keys are rebuilt from the new texts
    return rewriteTable(*this, *d_, "changing the code page", [&](DbfFile& f) { return f.recode(to, from); }, [] {});
}

// Meaningful only right after a failed call. Some methods, such as isDeleted() and scan(), do not
// clear an older error when they succeed, so a kind other than None does not prove that the last
// call failed.
TableError Table::errorKind() const { return d_->err; }
// Returned by reference: the text changes with the next operation and ends with the table, so copy
// it to keep it.
const QString& Table::lastError() const { return d_->errText; }
std::uint32_t Table::conflictRecno() const { return d_->conflictRecno; }
QString Table::conflictTag() const { return d_->conflictTag; }
int Table::rebuildCount() const { return d_->rebuilds; }

}  // namespace dufo
