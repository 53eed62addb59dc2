// Transaction: the tables it writes, the journal records before each change, commit, rollback.
#include "platform/table/engine/transaction_impl.h"

#include "platform/table/engine/table_impl.h"
#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace dufo {

using namespace txnimpl;
using dbfimpl::errnoText;

// Runs a transaction over tables of one folder: a hook called before a write puts undo data into
// the journal, and the write goes ahead only if that succeeds. An added table gets an Entry whose
// id is its position in tables_; the table's own hook and hookId lead back to it. The first change
// journals the table's state, later ones add row images, marks or kept files, and the Entry
// remembers what is covered. commit syncs the tables before it writes Commit; rollback closes
// them, restores the files from the journal and opens them again.
struct Transaction::Entry {
    int id = 0;
    Table* table = nullptr;   // null once closed
    QString path;
    TableOptions reopen;
    bool journalled = false;  // its state is in the journal
    bool rewritten = false;   // replaced as a whole: the kept old files are the undo
    // The record count in the file when the table was journalled. Rows above it were appended by
    // the transaction and need no image, as cutting the file back removes them.
    std::uint32_t baseCount = 0;
    std::unordered_set<std::uint32_t> imaged;
    // Rows with only their old deletion flag in the journal; a full change of such a row still
    // needs an image.
    std::unordered_set<std::uint32_t> marked;
};

namespace {

QByteArray native(const QString& p) { return QFile::encodeName(p); }

// A kept copy of `from` under `to`: a hard link, else a copy of the bytes.
bool keepFile(const QString& from, const QString& to, QString* why)
{
    ::unlink(native(to).constData());
    // The target is unlinked first because link fails on an existing name. A link shares its data
    // with `from`, so it keeps the old content only when the file is then replaced under its name,
    // not written in place.
    if (::link(native(from).constData(), native(to).constData()) == 0)
        return true;
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        *why = QStringLiteral("cannot keep %1").arg(QFileInfo(from).fileName());
        return false;
    }
    // A copy is new data and has to be on disk before the rewrite starts; a link adds only a
    // folder entry, which beforeRewrite syncs.
    const int fd = ::open(native(to).constData(), O_RDWR | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        *why = QStringLiteral("cannot keep %1: %2").arg(QFileInfo(from).fileName(), errnoText());
    return ok;
}

bool readPrefix(const QString& path, qsizetype n, std::int64_t at, QByteArray& out, std::int64_t* size, QString* why)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *why = QStringLiteral("cannot open %1: %2").arg(QFileInfo(path).fileName(), errnoText());
        return false;
    }
    const auto s = dbfimpl::fileSize(fd, why);
    bool ok = s.has_value();
    if (ok) {
        *size = *s;
        // Clamped to what the file has: with size 1000, at 990 and n 65536, ten bytes are read. An
        // offset past the end gives an empty result, not an error.
        const qsizetype take = qsizetype(std::max<std::int64_t>(0, std::min<std::int64_t>(n, *s - at)));
        out.resize(take);
        ok = take == 0 || dbfimpl::readAt(fd, out.data(), std::size_t(take), at, why);
    }
    ::close(fd);
    return ok;
}

}  // namespace

// The row, drop and rewrite calls go through beforeChange first, so a Table record precedes the
// records that refer to its id; parse stops at a record whose table it has not met.
struct Transaction::Hook : TableWriteHook {
    Transaction* t = nullptr;

    // Entries are not erased while the transaction lives, so an id stays a valid index after its
    // table is closed.
    Entry* entry(int id) { return id >= 0 && std::size_t(id) < t->tables_.size() ? t->tables_[std::size_t(id)].get() : nullptr; }

    bool refuse(QString* why, const QString& text)
    {
        *why = text;
        return false;
    }

    bool usable(Entry*& e, int id, QString* why)
    {
        e = entry(id);
        if (!e || !t->active_)
            return refuse(why, QStringLiteral("the transaction has ended"));
        if (t->broken_)
            return refuse(why, QStringLiteral("%1: the transaction cannot take further changes: %2")
                                   .arg(QFileInfo(e->path).fileName().toUpper(), t->error_));
        return true;
    }

    // A journal write; a failure breaks the transaction.
    bool write(const QByteArray& framed, QString* why)
    {
        if (t->journal_->appendAll(framed, why))
            return true;
        t->broken_ = true;
        t->error_ = *why;
        return false;
    }

    bool beforeChange(int id, QString* why) override
    {
        Entry* e = nullptr;
        if (!usable(e, id, why))
            return false;
        if (e->journalled)
            return true;
        Table& table = *e->table;
        TableState s;
        s.id = e->id;
        s.name = paths::fileNameOf(e->path);
        std::int64_t size = 0;
        if (!readPrefix(e->path, kHeaderPrefix, 0, s.header, &size, why) || s.header.size() != kHeaderPrefix)
            return refuse(why, why->isEmpty() ? QStringLiteral("%1: no header").arg(s.name) : *why);
        s.size = size;
        // Where the rows end: a header of 296 bytes and 10 records of 50 give 296 + 500 = 796. The
        // sum is 64-bit because count times length can exceed 32 bits.
        const std::int64_t rowsEnd = std::int64_t(s.headerLength()) + std::int64_t(s.count()) * s.recordLength();
        if (!readPrefix(e->path, kMaxTail, rowsEnd, s.tail, &size, why))
            return false;
        const QString memo = table.file().memoPath();
        if (!memo.isEmpty()) {
            s.memoName = paths::fileNameOf(memo);
            if (!readPrefix(memo, kMemoHead, 0, s.memoHead, &s.memoSize, why))
                return false;
        }
        s.indexName = paths::fileNameOf(table.indexPath());
        s.hadIndex = table.hasIndex() || QFileInfo::exists(table.indexPath());
        s.tags = table.tags();
        if (!write(frame(RecordType::Table, encodeTable(s)), why))
            return false;
        e->journalled = true;
        e->baseCount = s.count();
        return true;
    }

    bool beforeRow(int id, std::uint32_t recno, QByteArrayView oldRec, QByteArrayView newRec, QString* why) override
    {
        Entry* e = nullptr;
        if (!usable(e, id, why) || !beforeChange(id, why))
            return false;
        // Nothing to keep if the old files are the undo, the row is new or its image is there.
        // With baseCount 10, row 11 returns here. A second image would hold the transaction's own
        // data.
        if (e->rewritten || recno > e->baseCount || e->imaged.count(recno))
            return true;
        // Byte 0 of a record is the deletion flag. If the rest is equal, that one byte is enough
        // to undo the change.
        const bool markOnly = oldRec.size() == newRec.size() && oldRec.size() > 1
            && oldRec.sliced(1) == newRec.sliced(1);
        if (markOnly) {
            if (e->marked.count(recno))
                return true;
            if (!write(frame(RecordType::Mark, encodeMark(e->id, recno, oldRec[0])), why))
                return false;
            e->marked.insert(recno);
            return true;
        }
        // A row marked earlier gets an image here too. The image holds the already changed flag,
        // so the earlier Mark record remains the one with the original flag.
        if (!write(frame(RecordType::Row, encodeRow(e->id, recno, oldRec)), why))
            return false;
        e->imaged.insert(recno);
        return true;
    }

    // Images of the rows not yet kept, under one sync.
    bool saveRows(Entry& e, const std::vector<std::uint32_t>& recnos, QString* why)
    {
        if (!beforeChange(e.id, why))
            return false;
        if (e.rewritten)
            return true;
        QByteArray framed;
        std::vector<std::uint32_t> taken;
        QByteArray rec;
        for (std::uint32_t r : recnos) {
            // With baseCount 10, the list 3, 3, 0, 12 frames row 3 once: 0 is no record number and
            // 12 is an appended row.
            if (r == 0 || r > e.baseCount || e.imaged.count(r))
                continue;
            if (!e.table->readRecord(r, rec))
                return refuse(why, e.table->lastError());
            framed += frame(RecordType::Row, encodeRow(e.id, r, rec));
            taken.push_back(r);
            e.imaged.insert(r);  // a repeated number is taken once
        }
        if (framed.isEmpty())
            return true;
        if (!write(framed, why)) {
            for (std::uint32_t r : taken)
                e.imaged.erase(r);
            return false;
        }
        return true;
    }

    bool beforeDrop(int id, std::uint32_t from, std::uint32_t to, QString* why) override
    {
        Entry* e = nullptr;
        if (!usable(e, id, why) || !beforeChange(id, why))
            return false;
        std::vector<std::uint32_t> rows;
        // Both ends are included: from 8, to 20 and baseCount 10 keep rows 8, 9 and 10. Rows
        // appended later under these numbers are found imaged and journal nothing more.
        for (std::uint32_t r = from; r <= std::min(to, e->baseCount); ++r)
            rows.push_back(r);
        return saveRows(*e, rows, why);
    }

    bool beforeRewrite(int id, QString* why) override
    {
        Entry* e = nullptr;
        if (!usable(e, id, why) || !beforeChange(id, why))
            return false;
        if (e->rewritten)
            return true;
        const QString name = paths::fileNameOf(e->path);
        const QString memo = e->table->file().memoPath();
        const QString backup = name + QStringLiteral(".txn~");
        const QString memoBackup = memo.isEmpty() ? QString() : paths::fileNameOf(memo) + QStringLiteral(".txn~");
        // The names are journalled before the files are made, so a recovery after a kill in
        // between knows which files to look for.
        if (!write(frame(RecordType::Rewrite, encodeRewrite(e->id, backup, memoBackup)), why))
            return false;
        const QString folder = t->folder_ + QLatin1Char('/');
        bool ok = (memo.isEmpty() || keepFile(memo, folder + memoBackup, why)) && keepFile(e->path, folder + backup, why)
            && syncFolder(t->folder_, why);
        // The journal already says that the table is rewritten, so a failure breaks the
        // transaction instead of only refusing this change.
        if (!ok) {
            t->broken_ = true;
            t->error_ = *why;
            return false;
        }
        // From here rows need no image: the kept files hold the old table, and row records written
        // before the Rewrite record still apply to them.
        e->rewritten = true;
        return true;
    }

    // The Entry stays, so the journal can still undo this table. commit skips entries without a
    // table, so flush and sync happen now, and a failure is remembered in broken_ to stop the
    // commit.
    void closing(int id) override
    {
        Entry* e = entry(id);
        if (!e || !e->table)
            return;
        Table& table = *e->table;
        e->table = nullptr;
        if (!table.flush() || !table.file().sync()) {
            t->broken_ = true;
            t->error_ = table.lastError().isEmpty() ? table.file().lastError() : table.lastError();
        }
    }
};

Transaction::Transaction() : hook_(std::make_unique<Hook>())
{
    hook_->t = this;
}

// Defined where Entry and Hook are complete types, which unique_ptr needs to delete them.
Transaction::~Transaction()
{
    if (active_)
        static_cast<void>(rollback());  // a destructor cannot report; the next open recovers
}

bool Transaction::fail(const QString& text)
{
    error_ = text;
    return false;
}

bool Transaction::isActive() const { return active_; }

std::unique_ptr<Transaction> Transaction::begin(const QString& folder, QString* error)
{
    const std::optional<QString> resolved = paths::resolveExisting(folder);
    if (!resolved || !QFileInfo(*resolved).isDir()) {
        dbfimpl::setOut(error, QStringLiteral("%1: the folder does not exist").arg(folder));
        return nullptr;
    }
    // An old journal has to be gone first: create links its file under the same name and fails if
    // that name exists.
    if (!recover(*resolved, error))
        return nullptr;
    std::unique_ptr<Transaction> t(new Transaction);
    t->folder_ = *resolved;
    t->journal_ = TxnJournal::create(t->folder_, error);
    if (!t->journal_)
        return nullptr;
    // Set last, so that a transaction whose journal could not be made is destroyed without a
    // rollback.
    t->active_ = true;
    return t;
}

bool Transaction::add(Table& table)
{
    error_.clear();
    if (!active_)
        return fail(QStringLiteral("the transaction has ended"));
    if (!table.isExclusive() || table.isReadOnly() || table.isTemporary())
        return fail(QStringLiteral("%1: a transaction writes tables opened exclusively").arg(table.tableName()));
    Table::Impl& d = table.impl();
    // Adding a table again succeeds without a second Entry. A table has room for one hook only.
    if (d.hook)
        return d.hook == hook_.get() || fail(QStringLiteral("%1: the table is in another transaction").arg(table.tableName()));
    if (QFileInfo(paths::folderOf(table.path())).canonicalFilePath() != QFileInfo(folder_).canonicalFilePath())
        return fail(QStringLiteral("%1: not a table of %2").arg(table.tableName(), folder_));
    // Rows buffered earlier are written before the hook is set, so they belong to the state that a
    // rollback restores.
    if (!table.flush())
        return fail(table.lastError());
    auto e = std::make_unique<Entry>();
    e->id = int(tables_.size());
    e->table = &table;
    e->path = table.path();
    e->reopen.share = ShareMode::Exclusive;
    e->reopen.locks = table.lockOptions();
    e->reopen.alias = table.alias();
    d.hook = hook_.get();
    d.hookId = e->id;
    tables_.push_back(std::move(e));
    return true;
}

Table* Transaction::open(const QString& name, const TableOptions& options)
{
    error_.clear();
    if (!active_) {
        fail(QStringLiteral("the transaction has ended"));
        return nullptr;
    }
    const std::optional<QString> path = paths::resolveInside(folder_, name, QStringLiteral("dbf"));
    if (!path) {
        fail(QStringLiteral("%1: no such table in %2").arg(name, folder_));
        return nullptr;
    }
    TableOptions o = options;
    o.share = ShareMode::Exclusive;
    o.readOnly = false;
    QString why;
    std::unique_ptr<Table> table;
    {
        const NoRecoveryScope scope;  // our own journal is there
        table = Table::open(*path, o, &why);
    }
    if (!table) {
        fail(why);
        return nullptr;
    }
    if (!add(*table))
        return nullptr;
    // The pointer survives growth of owned_, but not its clearing when the transaction ends.
    owned_.push_back(std::move(table));
    return owned_.back().get();
}

bool Transaction::saveRows(Table& table, const std::vector<std::uint32_t>& recnos)
{
    error_.clear();
    Table::Impl& d = table.impl();
    // hookId is an index into this transaction's tables only if the hook is ours, so that is
    // checked first.
    if (d.hook != hook_.get() || !active_)
        return fail(QStringLiteral("%1: not a table of this transaction").arg(table.tableName()));
    QString why;
    Entry* e = nullptr;
    if (!hook_->usable(e, d.hookId, &why) || !hook_->saveRows(*e, recnos, &why))
        return fail(why);
    return true;
}

bool Transaction::commit()
{
    if (!active_)
        return fail(QStringLiteral("the transaction has ended"));
    if (broken_)
        return fail(QStringLiteral("the transaction cannot be committed: %1").arg(error_));
    for (auto& e : tables_) {
        if (!e->table)
            continue;
        if (!e->table->flush())
            return fail(e->table->lastError());
        // Table data has to be on disk before Commit is, because after that record the undo data
        // is no longer applied. A failure up to here leaves the transaction active, so it can be
        // rolled back.
        if (!e->table->file().sync())
            return fail(e->table->file().lastError());
    }
    QString why;
    if (!journal_->append(RecordType::Commit, {}, &why))
        return fail(why);
    // committed: what is left now is tidying up, which recovery would finish
    for (auto& e : tables_)
        if (e->table)
            e->table->impl().hook = nullptr;
    active_ = false;
    QByteArray bytes;
    // The kept files go before the journal, which holds their names. If it cannot be read, they
    // stay and the commit goes on.
    if (journal_->readAll(bytes, &why))
        removeKept(folder_, parse(bytes));
    if (!journal_->remove(&why))
        return fail(why);
    owned_.clear();
    return true;
}

bool Transaction::rollback()
{
    if (!active_)
        return fail(QStringLiteral("the transaction has ended"));
    // Cleared first, so the hook refuses further changes and the destructor does not start a
    // second rollback.
    active_ = false;
    // the tables closed without further journalling: what they still write is undone below
    std::vector<std::pair<Entry*, std::vector<TagDef>>> live;
    for (auto& e : tables_) {
        if (!e->table)
            continue;
        Table::Impl& d = e->table->impl();
        d.hook = nullptr;
        live.emplace_back(e.get(), e->table->tags());
        static_cast<void>(e->table->close());  // whatever it wrote is undone from the journal
    }
    QString why;
    QByteArray bytes;
    bool ok = journal_->readAll(bytes, &why);
    Parsed p;
    if (ok) {
        p = parse(bytes);
        ok = txnimpl::rollback(folder_, p, &why);
    }
    // Removed only once the files are restored, and before the tables open again, because
    // Table::open looks at the folder's journal.
    ok = ok && journal_->remove(&why);
    if (!ok)
        error_ = QStringLiteral("the transaction cannot be rolled back: %1").arg(why);
    // the caller's tables open again on the restored files (after a failure the journal stays,
    // and the next open recovers)
    for (auto& [e, tags] : live) {
        if (!ok)
            break;
        TableOptions o = e->reopen;
        o.tags = tags;
        QString err;
        std::unique_ptr<Table> fresh = Table::open(e->path, o, &err);
        // The files are restored by now. False here means that this table could not be opened, and
        // those after it stay closed too.
        if (!fresh) {
            error_ = err;
            ok = false;
            break;
        }
        // The caller's Table object keeps its address and takes over the new internals; the closed
        // ones are destroyed with `fresh`.
        std::swap(e->table->d_, fresh->d_);
    }
    owned_.clear();
    return ok;
}

}  // namespace dufo
