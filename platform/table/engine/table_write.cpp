// Table: row writes that keep the tags in step, and locks.
#include "platform/table/engine/table_impl.h"

namespace dufo {

namespace {

// Pending index entries of an exclusive open are put into the trees beyond this much memory.
constexpr std::size_t kPendingLimit = std::size_t(256) << 20;

}  // namespace

// ---------------------------------------------------------------- writes

namespace {

std::function<bool(QByteArray&)> applyValues(DbfFile& dbf, const FieldValues& values,
                                             std::optional<bool> deleted)
{
    // The returned function refers to the caller's table and values, so it must not outlive the
    // call. That holds because writeRow runs it before returning. It may run twice for one write,
    // each time on a freshly read row.
    return [&dbf, &values, deleted](QByteArray& rec) {
        const QList<FieldDef>& fields = dbf.fields();
        // The direct path below writes at a field's offset inside the buffer, which is only valid
        // if the buffer has the full record length.
        const bool whole = rec.size() == dbf.recordLength();
        for (const auto& [field, v] : values) {
            // The public methods have already reported bad field numbers with their own error;
            // this test keeps the index into fields in range.
            if (field < 0 || field >= dbf.fieldCount())
                return false;
            // a decimal into a number field that takes no null, written straight into the record
            // as the file writes it when it fits (else the file words why not)
            const FieldDef& f = fields[field];
            if (whole && v.type() == Value::Type::Number && (f.type == 'N' || f.type == 'F') && !f.nullable
                && f.width >= 1
                && dbfimpl::encodePlainNumber(f.width, f.decimals, v.number(), rec.data() + dbf.fieldOffset(field)))
                continue;
            if (!dbf.setValue(rec, field, v))
                return false;
        }
        // The first byte of a record is its deletion mark, '*' for deleted and a blank otherwise.
        // Without a wish of the caller the byte stays as it was.
        if (deleted)
            rec[0] = *deleted ? '*' : ' ';
        return true;
    };
}

}  // namespace

std::optional<std::uint32_t> Table::append(const FieldValues& values)
{
    d_->clearError();
    // Numbers are checked before anything is locked or written. Fields count from 0 in the code
    // and from 1 in the message, so a bad index 12 is reported as field 13.
    for (const auto& [field, v] : values)
        if (field < 0 || field >= fieldCount()) {
            d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
            return std::nullopt;
        }
    // Record number 0 means append, and the empty record makes writeRow start from a blank one.
    return d_->writeRow(0, {}, nullptr, applyValues(*d_->dbf, values, std::nullopt));
}

std::optional<std::uint32_t> Table::appendRecord(QByteArrayView record)
{
    d_->clearError();
    // The bytes go into the file as given, so a wrong length has to be refused here; writeRow does
    // not test it for an append.
    if (record.size() != d_->dbf->recordLength()) {
        d_->fail(TableError::BadValue, QStringLiteral("%1: record of the wrong length").arg(tableName()));
        return std::nullopt;
    }
    return d_->writeRow(0, record.toByteArray(), nullptr, {});
}

namespace {

// Whether records of a table can be appended (false after the error) and whether they go
// straight into its file: an exclusive open with no tags to keep, nobody else to see them.
std::optional<bool> appendsStraight(Table& table, Table::Impl& d, qsizetype bytes)
{
    d.clearError();
    if (!d.dbf) {
        d.fail(TableError::NotOpen, QStringLiteral("table not open"));
        return std::nullopt;
    }
    const qsizetype length = d.dbf->recordLength();
    // The bytes must be whole records: at a length of 50, 150 bytes are three records and 120 are
    // refused. No bytes at all pass.
    if (length <= 0 || bytes % length != 0) {
        d.fail(TableError::BadValue, QStringLiteral("%1: records of the wrong length").arg(table.tableName()));
        return std::nullopt;
    }
    if (d.readOnly) {
        d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(table.tableName()));
        return std::nullopt;
    }
    // Shared opens and tables with an index go row by row through writeRow, which takes the locks
    // and keeps the tags. It also asks the hook itself, so the hook is asked here only for the
    // straight path.
    if (!d.exclusive || d.index.isOpen())
        return false;
    if (!d.hookChange())
        return std::nullopt;
    return true;
}

// The result of an append straight into the file.
std::optional<std::uint32_t> appendedStraight(Table::Impl& d, std::optional<std::uint32_t> first)
{
    if (!first) {
        d.failDbf();
        return std::nullopt;
    }
    // The straight path goes around writeRow, so the count that writeRow moves along with each
    // append is brought up to date here.
    d.indexedCount = d.dbf->recordCount();
    return first;
}

}  // namespace

std::optional<std::uint32_t> Table::appendRecords(QByteArray&& records)
{
    const std::optional<bool> straight = appendsStraight(*this, *d_, records.size());
    if (!straight)
        return std::nullopt;
    // Owning the buffer allows it to be handed over to the file. When the rows have to go one by
    // one it has not been moved from, and the overload for views can still read it.
    if (*straight)
        return appendedStraight(*d_, d_->dbf->appendRecords(std::move(records)));
    return appendRecords(QByteArrayView(records));
}

std::optional<std::uint32_t> Table::appendRecords(QByteArrayView records)
{
    Impl& d = *d_;
    const std::optional<bool> straight = appendsStraight(*this, d, records.size());
    if (!straight)
        return std::nullopt;
    if (*straight)
        return appendedStraight(d, d.dbf->appendRecords(records));
    const qsizetype length = d.dbf->recordLength();
    std::optional<std::uint32_t> first;
    // Each row is a write of its own with its own locks. A failing row ends the loop with an empty
    // result, and nothing here takes back the rows appended before it.
    for (qsizetype at = 0; at < records.size(); at += length) {
        const std::optional<std::uint32_t> r = d.writeRow(0, records.sliced(at, length).toByteArray(), nullptr, {});
        if (!r)
            return std::nullopt;
        if (!first)
            first = r;
    }
    // With no records to append the result is the number the next row would get: 11 for a table of
    // 10.
    return first ? first : std::optional<std::uint32_t>(d.dbf->recordCount() + 1);
}

bool Table::replace(std::uint32_t recno, const FieldValues& values)
{
    d_->clearError();
    for (const auto& [field, v] : values)
        if (field < 0 || field >= fieldCount())
            return d_->fail(TableError::BadField, QStringLiteral("%1: no field %2").arg(tableName()).arg(field + 1));
    // Zero has to be refused here because writeRow takes it as an append and would add a row
    // instead of changing one.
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
    // The edit puts this copy in place of the whole row. The old row is still read by writeRow,
    // which needs it to find the tag entries that change.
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
    // An empty list of values, so the edit touches nothing but the deletion mark. It is static
    // since the edit keeps a reference to it.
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
    // An append has no earlier row to compare with, so the expected content counts only for an
    // existing record.
    return d_->writeRow(recno, {}, recno ? expected : nullptr, applyValues(*d_->dbf, values, deleted));
}

bool Table::Impl::hookChange()
{
    QString why;
    // Without a hook each change is allowed. A refusal is reported as an Io error with the hook's
    // own words, here and in hookRow.
    if (hook && !hook->beforeChange(hookId, &why))
        return fail(TableError::Io, why);
    return true;
}

bool Table::Impl::hookRow(std::uint32_t recno, QByteArrayView oldRec, QByteArrayView newRec)
{
    QString why;
    if (hook && !hook->beforeRow(hookId, recno, oldRec, newRec, &why))
        return fail(TableError::Io, why);
    return true;
}

// Appends (recno 0) and changes share this path. For a change the edit is applied to the row as
// read under the lock, so fields it does not name keep what others have written meanwhile. If
// expected is given, any difference from it ends the write as a conflict.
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
    DUFO_ASSERT(!hook || exclusive, "a transaction writes exclusive opens only");
    // memo blocks of the edit are written before the row: the hook sees the table first
    if (!hookChange())
        return std::nullopt;
    // Row locks first (with the session's attempts), then the index lock (waits briefly).
    FileLockGuard rowLock(*dbf, recno > 0 ? FileLockGuard::Kind::Record : FileLockGuard::Kind::Header, recno);
    // A change locks its record. An append locks the header instead, because its number follows
    // from the record count, which must not move in between.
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
        // Compared under the lock, so the row cannot change between this test and the write.
        if (expected && oldRec != *expected) {
            conflictRecno = recno;
            fail(TableError::UpdateConflict,
                 QStringLiteral("%1: record %2 was changed by another user").arg(dbf->tableName()).arg(recno));
            return std::nullopt;
        }
        QByteArray rec = oldRec;
        if (edit && !edit(rec)) {
            failDbf(dbf->lastErrorKind() == DbfError::Io ? TableError::Io : TableError::BadValue);
            return std::nullopt;
        }
        TagChanges& changes = changeBuffer;
        if (!planChanges(oldRec, rec, recno, changes))
            return std::nullopt;
        // No tag entry is affected, so the row is written without beginWrite. Otherwise the work
        // done so far is dropped, and the path below reads and edits the row again under the index
        // lock. hookRow is not called here, since a hook goes with exclusive opens only.
        if (changes.empty()) {
            // A row that comes out the same is not written, yet the call succeeds.
            if (rec != oldRec && !dbf->writeRecordOver(recno, oldRec, rec)) {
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
    // The body is a lambda so that an early return inside it still reaches endWrite below. result
    // and changed carry out how far it got.
    [&] {
        QByteArray oldRec;
        if (recno > 0) {
            // For a change the record has to exist; a number past the end is an error and does not
            // extend the table.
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
            failDbf(dbf->lastErrorKind() == DbfError::Io ? TableError::Io : TableError::BadValue);
            return;
        }
        // Nothing differs, so the index gets no dirty mark and the file no write, but the record
        // still becomes the last one seen.
        if (recno > 0 && newRec == oldRec) {
            result = recno;
            lastRecord = newRec;
            lastRecno = recno;
            return;
        }
        // Rows appended in an exclusive open wait for the tree in the tags' pending lists; any
        // other change of a row puts them in first.
        const bool deferred = exclusive && recno == 0;
        // The old key of this row may still be waiting in a pending list. It has to be in the tree
        // before a change can take it out.
        if (exclusive && recno > 0 && !materialize())
            return;
        // The number is needed before the row exists, as the entries are planned with it. After
        // the append it is compared with the real one.
        std::uint32_t target = recno > 0 ? recno : dbf->recordCount() + 1;
        TagChanges& changes = changeBuffer;
        changes.clear();
        // With an unusable index the row is still written; only the work on the tags is left out.
        if (indexUsable) {
            // Planning and the test for unique keys come before the write, so a duplicate key ends
            // the call with the row not written.
            if (!planChanges(oldRec, newRec, target, changes) || !checkUnique(changes, target))
                return;
            // The dirty mark goes to disk before the table changes in a way the index sees.
            if ((recno == 0 || !changes.empty()) && !markIndex())
                return;
        }
        if (recno > 0) {
            // Asked while the old bytes are still in the file, and only for changes; an append
            // overwrites nothing.
            if (!hookRow(recno, oldRec, newRec))
                return;
            if (!dbf->writeRecordOver(recno, oldRec, newRec)) {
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
                // Entries planned for record 101 would point at the wrong row if the append got
                // 102, so they are thrown away. If the second plan fails, the row is already in
                // the file: the tags are rebuilt from the table and the append counts as done.
                changes.clear();
                if (indexUsable && !planChanges({}, newRec, target, changes)) {
                    changed = true;
                    rebuild();
                    result = target;
                    return;
                }
            }
        }
        // From here on the row is in the file. Whatever happens to the tags below, the caller gets
        // its number.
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
                    // An appended row has no old entries to remove, so the new ones are all there
                    // is to keep.
                    c.tag->pending.add(c.newKey, target, c.tag->def.unique);
                    // An estimate of the memory in use: a key of 20 bytes counts as 36, or as 84
                    // in a unique tag, whose key is also kept in a set.
                    pendingBytes += std::size_t(c.newKey.size()) + 16 + (c.tag->def.unique ? 48 : 0);
                }
            // At 36 bytes an entry the limit is reached after about 7.4 million entries; they then
            // go into the trees and collecting goes on.
            if (pendingBytes > kPendingLimit)
                materialize();
        } else if (!applyChanges(changes, target)) {
            rebuild();  // the row is written; the tags are made again from the table
        }
    }();
    endWrite(changed);  // a failed flush leaves the dirty mark: the next check rebuilds
    // A written row is a success, so an error left behind by the work on the tags is cleared.
    if (result)
        clearError();
    return result;
}

// ---------------------------------------------------------------- locks

void Table::setLockOptions(const LockOptions& options)
{
    // Kept in both places: writeRow hands these to its row lock, and the file has its own copy of
    // the setting.
    d_->locks = options;
    d_->dbf->setLockOptions(options);
}

LockOptions Table::lockOptions() const { return d_->locks; }

bool Table::lockRecord(std::uint32_t recno, const LockOptions& options)
{
    d_->clearError();
    // The options given with this call apply, not those kept by setLockOptions. The lock is meant
    // to stay after the return, so no guard is used.
    if (!d_->dbf->lockRecord(recno, options))
        return d_->failDbf(TableError::LockFailed);
    return true;
}

// The error is set only if the unlock fails; a successful one leaves an earlier error in place.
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
    // The guard takes over the lock just obtained, so that the early return below gives it back.
    // keep, at the end, leaves it with the caller.
    lock.adopt();
    // A look at the index now: while the lock is held the tags cannot change under us.
    d.tableLockChecked = false;
    // Only a look that succeeded sets the flag, which lets writeRow skip the index lock for
    // changes that no tag reads. Exclusive opens and tables without an open index leave it false.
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
    // Cleared before the unlock, so that even a failed unlock sends later writes through the index
    // lock again.
    d_->tableLockChecked = false;
    return d_->dbf->unlockTable() || d_->failDbf();
}

bool Table::unlockAll()
{
    // The table lock may be among those released, so the shortcut in writeRow has to end here as
    // well.
    d_->tableLockChecked = false;
    return d_->dbf->unlockAll() || d_->failDbf();
}
bool Table::isRecordLocked(std::uint32_t recno) const { return d_->dbf->isRecordLocked(recno); }
bool Table::isTableLocked() const { return d_->dbf->isTableLocked(); }
QList<std::uint32_t> Table::lockedRecords() const { return d_->dbf->lockedRecords(); }

}  // namespace dufo
