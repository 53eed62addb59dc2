#include "platform/table/engine/table_impl.h"

#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

std::uint64_t indexStamp(std::uint64_t tableStamp, std::uint32_t recordCount)
{
    // splitmix64 finaliser of the table stamp, then the count: any change of either changes it.
    std::uint64_t z = tableStamp + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z ^ recordCount;
}

namespace {

// Pending index entries of an exclusive open are put into the trees beyond this much memory.
constexpr std::size_t kPendingLimit = std::size_t(256) << 20;

QString defaultIndexPath(const QString& tablePath)
{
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
        close();
}

std::unique_ptr<Table> Table::open(const QString& path, const TableOptions& options, QString* error)
{
    OpenMode mode;
    mode.share = options.share;
    mode.readOnly = options.readOnly;
    mode.openLock = options.locks;
    mode.codePageFallback = options.codePageFallback;
    QString why;
    auto dbf = DbfFile::open(path, mode, &why);
    if (!dbf) {
        if (error)
            *error = why;
        return nullptr;
    }
    return adopt(std::move(dbf), options, {}, error);
}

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
    m.countJustRead = true;
    if (!indexPath.isEmpty() && m.knownDefs.empty()) {
        // a table just made under a name of our own: no index yet
    } else if (m.indexFileExists() || !m.knownDefs.empty()) {
        bool ok = true;
        if (m.shared()) {
            const bool canCreate = !m.readOnly && !m.knownDefs.empty();
            bool need = false;
            if (!m.openLockFd(canCreate)) {
                ok = m.readOnly;  // a read-only open without an index works in record order
            } else {
                // Opened under the read lock; only a rebuild needs the write lock.
                const IndexLockGuard lock(m, LockKind::Read);
                ok = lock.held() && m.attachIndex(false, &need);
            }
            if (ok && need) {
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
        if (!ok && !(m.readOnly && (m.err == TableError::IndexStale || m.err == TableError::None))) {
            if (error)
                *error = m.errText;
            return nullptr;
        }
    }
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
    auto dbf = DbfFile::create(*target, fields, co, &why);
    if (!dbf) {
        if (error)
            *error = why;
        return nullptr;
    }
    const QString ip = defaultIndexPath(dbf->path());
    if (QFileInfo::exists(ip))
        QFile::remove(ip);  // an index of the replaced table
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
    if (t)
        t->d_->temporary = true;
    return t;
}

bool Table::close()
{
    Impl& d = *d_;
    if (!d.dbf)
        return true;
    bool ok = true;
    if (!d.temporary)
        ok = flush();
    const QString dbfPath = d.path;
    const QString memo = d.dbf->memoPath();
    const bool inMemory = d.dbf->isInMemory();
    if (d.index.isOpen()) {
        if (d.temporary || d.readOnly) {
            d.index = IndexFile();
        } else if (!d.index.close()) {
            ok = d.fail(TableError::Io, d.index.errorText());
        }
    }
    if (!d.dbf->close() && !d.temporary)
        ok = d.failDbf();
    d.dbf.reset();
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
        if (d.indexCreated)
            ::unlink(QFile::encodeName(d.indexPath).constData());
    }
    return ok;
}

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
const QList<FieldDef>& Table::fields() const { return d_->dbf->fields(); }
int Table::fieldCount() const { return d_->dbf->fieldCount(); }
int Table::fieldIndex(QStringView name) const { return d_->dbf->fieldIndex(name); }
DbfFile& Table::file() { return *d_->dbf; }

std::uint32_t Table::recordCount()
{
    if (d_->shared())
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
        if (!d.beginRead())
            return false;
        d.endRead();
    }
    return true;
}

bool Table::readRecord(std::uint32_t recno, QByteArray& record)
{
    d_->clearError();
    if (!d_->dbf->readRecord(recno, record))
        return d_->failDbf(recno == 0 || recno > d_->dbf->recordCount() ? TableError::NotFound : TableError::Io);
    return true;
}

std::optional<Value> Table::value(std::uint32_t recno, int field)
{
    d_->clearError();
    if (field < 0 || field >= fieldCount()) {
        d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
        return std::nullopt;
    }
    auto v = d_->dbf->value(recno, field);
    if (!v)
        d_->failDbf(TableError::NotFound);
    return v;
}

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

QByteArray Table::blankRecord() const { return d_->dbf->blankRecord(); }

bool Table::setValue(QByteArray& record, int field, const Value& value)
{
    if (field < 0 || field >= fieldCount())
        return d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
    if (!d_->dbf->setValue(record, field, value))
        return d_->failDbf(TableError::BadValue);
    return true;
}

// ---------------------------------------------------------------- writes

namespace {

std::function<bool(QByteArray&)> applyValues(DbfFile& dbf, const FieldValues& values,
                                             std::optional<bool> deleted)
{
    return [&dbf, &values, deleted](QByteArray& rec) {
        for (const auto& [field, v] : values) {
            if (field < 0 || field >= dbf.fieldCount())
                return false;
            if (!dbf.setValue(rec, field, v))
                return false;
        }
        if (deleted)
            rec[0] = *deleted ? '*' : ' ';
        return true;
    };
}

}  // namespace

std::optional<std::uint32_t> Table::append(const FieldValues& values)
{
    d_->clearError();
    for (const auto& [field, v] : values)
        if (field < 0 || field >= fieldCount()) {
            d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
            return std::nullopt;
        }
    return d_->writeRow(0, {}, nullptr, applyValues(*d_->dbf, values, std::nullopt));
}

std::optional<std::uint32_t> Table::appendRecord(QByteArrayView record)
{
    d_->clearError();
    if (record.size() != d_->dbf->recordLength()) {
        d_->fail(TableError::BadValue, QStringLiteral("%1: record of the wrong length").arg(tableName()));
        return std::nullopt;
    }
    return d_->writeRow(0, record.toByteArray(), nullptr, {});
}

bool Table::replace(std::uint32_t recno, const FieldValues& values)
{
    d_->clearError();
    for (const auto& [field, v] : values)
        if (field < 0 || field >= fieldCount())
            return d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
    if (recno == 0)
        return d_->fail(TableError::NotFound, QStringLiteral("%1: no record 0").arg(tableName()));
    return d_->writeRow(recno, {}, nullptr, applyValues(*d_->dbf, values, std::nullopt)).has_value();
}

bool Table::writeRecord(std::uint32_t recno, QByteArrayView record)
{
    d_->clearError();
    if (recno == 0)
        return d_->fail(TableError::NotFound, QStringLiteral("%1: no record 0").arg(tableName()));
    if (record.size() != d_->dbf->recordLength())
        return d_->fail(TableError::BadValue, QStringLiteral("%1: record of the wrong length").arg(tableName()));
    const QByteArray copy = record.toByteArray();
    return d_->writeRow(recno, {}, nullptr, [&copy](QByteArray& rec) {
               rec = copy;
               return true;
           }).has_value();
}

bool Table::setDeleted(std::uint32_t recno, bool deleted)
{
    d_->clearError();
    if (recno == 0)
        return d_->fail(TableError::NotFound, QStringLiteral("%1: no record 0").arg(tableName()));
    static const FieldValues none;
    return d_->writeRow(recno, {}, nullptr, applyValues(*d_->dbf, none, deleted)).has_value();
}

std::optional<std::uint32_t> Table::writeChecked(std::uint32_t recno, const FieldValues& values,
                                                 std::optional<bool> deleted, const QByteArray* expected)
{
    d_->clearError();
    for (const auto& [field, v] : values)
        if (field < 0 || field >= fieldCount()) {
            d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
            return std::nullopt;
        }
    return d_->writeRow(recno, {}, recno ? expected : nullptr, applyValues(*d_->dbf, values, deleted));
}

std::optional<std::uint32_t> Table::Impl::writeRow(std::uint32_t recno, QByteArray newRec,
                                                   const QByteArray* expected,
                                                   const std::function<bool(QByteArray&)>& edit)
{
    if (!dbf) {
        fail(TableError::NotOpen, QStringLiteral("table not open"));
        return std::nullopt;
    }
    if (readOnly) {
        fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(dbf->tableName()));
        return std::nullopt;
    }
    // Row locks first (with the session's attempts), then the index lock (waits briefly).
    FileLockGuard rowLock(*dbf, recno > 0 ? FileLockGuard::Kind::Record : FileLockGuard::Kind::Header, recno);
    if (!rowLock.take(locks)) {
        fail(TableError::LockFailed, dbf->lastError());
        return std::nullopt;
    }
    DUFO_ASSERT(exclusive || dbf->isTableLocked() || (recno > 0 ? dbf->isRecordLocked(recno) : dbf->isHeaderLocked()),
                "a write of a shared open holds the row's lock (the header lock for an append)");
    // Under a checked table lock nobody else changes the rows or the set of tags, so a change
    // that no tag reads needs neither the index lock nor a look at the index.
    if (shared() && recno > 0 && tableLockChecked && dbf->isTableLocked() && index.isOpen() &&
        indexUsable && recno <= dbf->recordCount()) {
        QByteArray oldRec;
        if (!dbf->readRecord(recno, oldRec)) {
            failDbf();
            return std::nullopt;
        }
        if (expected && oldRec != *expected) {
            conflictRecno = recno;
            fail(TableError::UpdateConflict,
                 QStringLiteral("%1: record %2 was changed by another user").arg(dbf->tableName()).arg(recno));
            return std::nullopt;
        }
        QByteArray rec = oldRec;
        if (edit && !edit(rec)) {
            failDbf(TableError::BadValue);
            return std::nullopt;
        }
        TagChanges& changes = changeBuffer;
        if (!planChanges(oldRec, rec, recno, changes))
            return std::nullopt;
        if (changes.empty()) {
            if (rec != oldRec && !dbf->writeRecord(recno, rec)) {
                failDbf(dbf->lastErrorKind() == DbfError::Locked ? TableError::LockFailed : TableError::Io);
                return std::nullopt;
            }
            lastRecord = rec;
            lastRecno = recno;
            clearError();
            return recno;
        }
    }
    if (!beginWrite())
        return std::nullopt;
    std::optional<std::uint32_t> result;
    bool changed = false;
    [&] {
        QByteArray oldRec;
        if (recno > 0) {
            if (recno > dbf->recordCount()) {
                fail(TableError::NotFound, QStringLiteral("%1: no record %2").arg(dbf->tableName()).arg(recno));
                return;
            }
            if (!dbf->readRecord(recno, oldRec)) {
                failDbf();
                return;
            }
            if (expected && oldRec != *expected) {
                conflictRecno = recno;
                fail(TableError::UpdateConflict,
                     QStringLiteral("%1: record %2 was changed by another user").arg(dbf->tableName()).arg(recno));
                return;
            }
            newRec = oldRec;
        } else if (newRec.isEmpty()) {
            newRec = dbf->blankRecord();
        }
        if (edit && !edit(newRec)) {
            failDbf(TableError::BadValue);
            return;
        }
        if (recno > 0 && newRec == oldRec) {
            result = recno;
            lastRecord = newRec;
            lastRecno = recno;
            return;
        }
        // Rows appended in an exclusive open wait for the tree in the tags' pending lists; any
        // other change of a row puts them in first.
        const bool deferred = exclusive && recno == 0;
        if (exclusive && recno > 0 && !materialize())
            return;
        std::uint32_t target = recno > 0 ? recno : dbf->recordCount() + 1;
        TagChanges& changes = changeBuffer;
        changes.clear();
        if (indexUsable) {
            if (!planChanges(oldRec, newRec, target, changes) || !checkUnique(changes, target))
                return;
            // The dirty mark goes to disk before the table changes in a way the index sees.
            if ((recno == 0 || !changes.empty()) && !markIndex())
                return;
        }
        if (recno > 0) {
            if (!dbf->writeRecord(recno, newRec)) {
                failDbf(dbf->lastErrorKind() == DbfError::Locked ? TableError::LockFailed : TableError::Io);
                return;
            }
        } else {
            auto r = dbf->appendRecord(newRec);
            if (!r) {
                failDbf(dbf->lastErrorKind() == DbfError::Locked ? TableError::LockFailed : TableError::Io);
                return;
            }
            if (*r != target) {
                // Someone outside the engine appended too: plan again for the real number.
                target = *r;
                changes.clear();
                if (indexUsable && !planChanges({}, newRec, target, changes)) {
                    changed = true;
                    rebuild();
                    result = target;
                    return;
                }
            }
        }
        changed = true;
        result = target;
        lastRecord = newRec;
        lastRecno = target;
        if (recno == 0)
            indexedCount = target;
        if (!indexUsable)
            return;
        if (deferred) {
            for (const TagChange& c : changes)
                if (c.newIn) {
                    c.tag->pending.add(c.newKey, target, c.tag->def.unique);
                    pendingBytes += std::size_t(c.newKey.size()) + 16 + (c.tag->def.unique ? 48 : 0);
                }
            if (pendingBytes > kPendingLimit)
                materialize();
        } else if (!applyChanges(changes, target)) {
            rebuild();  // the row is written; the tags are made again from the table
        }
    }();
    endWrite(changed);  // a failed flush leaves the dirty mark: the next check rebuilds
    if (result)
        clearError();
    return result;
}

// ---------------------------------------------------------------- locks

void Table::setLockOptions(const LockOptions& options)
{
    d_->locks = options;
    d_->dbf->setLockOptions(options);
}

LockOptions Table::lockOptions() const { return d_->locks; }

bool Table::lockRecord(std::uint32_t recno, const LockOptions& options)
{
    d_->clearError();
    if (!d_->dbf->lockRecord(recno, options))
        return d_->failDbf(TableError::LockFailed);
    return true;
}

bool Table::unlockRecord(std::uint32_t recno) { return d_->dbf->unlockRecord(recno) || d_->failDbf(); }

bool Table::lockHeader(const LockOptions& options)
{
    d_->clearError();
    if (!d_->dbf->lockHeader(options))
        return d_->failDbf(TableError::LockFailed);
    return true;
}

bool Table::unlockHeader() { return d_->dbf->unlockHeader() || d_->failDbf(); }

bool Table::lockTable(const LockOptions& options)
{
    Impl& d = *d_;
    d.clearError();
    if (!d.dbf->lockTable(options))
        return d.failDbf(TableError::LockFailed);
    FileLockGuard lock(*d.dbf, FileLockGuard::Kind::Table);
    lock.adopt();
    // A look at the index now: while the lock is held the tags cannot change under us.
    d.tableLockChecked = false;
    if (d.shared() && d.index.isOpen()) {
        if (!d.beginRead())
            return false;
        d.endRead();
        d.tableLockChecked = true;
    }
    lock.keep();
    return true;
}

bool Table::unlockTable()
{
    d_->tableLockChecked = false;
    return d_->dbf->unlockTable() || d_->failDbf();
}

bool Table::unlockAll()
{
    d_->tableLockChecked = false;
    return d_->dbf->unlockAll() || d_->failDbf();
}
bool Table::isRecordLocked(std::uint32_t recno) const { return d_->dbf->isRecordLocked(recno); }
bool Table::isTableLocked() const { return d_->dbf->isTableLocked(); }
QList<std::uint32_t> Table::lockedRecords() const { return d_->dbf->lockedRecords(); }

// ---------------------------------------------------------------- whole-table operations

bool Table::pack()
{
    Impl& d = *d_;
    d.clearError();
    if (!d.exclusive)
        return d.fail(TableError::NeedsExclusive, QStringLiteral("%1: pack needs an exclusive open").arg(tableName()));
    if (!flush())
        return false;
    if (!d.dbf->pack())
        return d.failDbf();
    if (d.index.isOpen() || !d.knownDefs.empty())
        return d.rebuild();
    return true;
}

bool Table::zap()
{
    Impl& d = *d_;
    d.clearError();
    if (!d.exclusive)
        return d.fail(TableError::NeedsExclusive, QStringLiteral("%1: zap needs an exclusive open").arg(tableName()));
    if (!flush())
        return false;
    if (!d.dbf->zap())
        return d.failDbf();
    if (d.index.isOpen() || !d.knownDefs.empty())
        return d.rebuild();
    return true;
}

bool Table::alterStructure(const QList<FieldDef>& fields)
{
    Impl& d = *d_;
    d.clearError();
    if (!d.exclusive)
        return d.fail(TableError::NeedsExclusive,
                      QStringLiteral("%1: changing the structure needs an exclusive open").arg(tableName()));
    if (!flush())
        return false;
    if (!d.dbf->alterStructure(fields))
        return d.failDbf();
    d.tags.clear();  // their expressions were bound to the old fields
    d.fieldSpans.clear();
    d.hasNullable = false;
    if (d.index.isOpen() || !d.knownDefs.empty())
        return d.rebuild();
    return true;
}

TableError Table::errorKind() const { return d_->err; }
const QString& Table::lastError() const { return d_->errText; }
std::uint32_t Table::conflictRecno() const { return d_->conflictRecno; }
QString Table::conflictTag() const { return d_->conflictTag; }
int Table::rebuildCount() const { return d_->rebuilds; }

}  // namespace dufo
