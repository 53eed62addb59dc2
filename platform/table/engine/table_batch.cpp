// Table: read and write batches, which hold the index lock (and for writes the table lock)
// across many calls and check the index once.
#include "platform/table/engine/table_impl.h"

#include <QFileInfo>

#include <sched.h>

namespace dufo {

bool Table::Impl::takeBatchLock()
{
    DUFO_ASSERT(!batchIndexLocked && lockDepth == 0, "a batch takes the index lock once, outside any sequence");
    // The count once for the whole batch; the check below then needs no second read of it.
    if (!dbf->refresh())
        return failDbf();
    countJustRead = true;
    dbf->beginMappedReads();  // rows read without a system call each (or as usual)
    if (batchWrite) {
        if (lockFd < 0) {
            if (!QFileInfo::exists(indexPath))
                return true;  // no index: the table lock alone
            if (!openLockFd(false))
                return false;
        }
        if (!lockIndex(LockKind::Write))
            return false;
        if (!checkIndex(true, nullptr)) {
            unlockIndex();
            return false;
        }
        batchIndexLocked = true;
        return true;
    }
    if (!beginRead())
        return false;
    // beginRead() holds nothing without an index, or under a checked table lock (no one else
    // writes then).
    batchIndexLocked = lockDepth > 0;
    return true;
}

bool Table::Impl::releaseBatchLock()
{
    dbf->endMappedReads();
    if (!batchIndexLocked)
        return true;
    batchIndexLocked = false;
    DUFO_ASSERT(lockDepth == 1, "only the batch's own hold of the index lock is left");
    if (batchWrite)
        return endWrite(true);  // stamp and flush what the batch changed, unlock
    unlockIndex();
    return true;
}

bool Table::beginReadBatch()
{
    Impl& d = *d_;
    d.clearError();
    if (!d.dbf)
        return d.fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (d.batchDepth > 0 || d.exclusive) {
        ++d.batchDepth;
        return true;
    }
    d.batchWrite = false;
    if (!d.takeBatchLock())
        return false;
    d.batchDepth = 1;
    return true;
}

bool Table::beginWriteBatch()
{
    Impl& d = *d_;
    d.clearError();
    if (!d.dbf)
        return d.fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (d.batchDepth > 0) {
        if (d.shared() && !d.batchWrite)
            return d.fail(TableError::LockFailed, QStringLiteral("%1: a write batch inside a read batch").arg(tableName()));
        ++d.batchDepth;
        return true;
    }
    if (d.exclusive) {
        ++d.batchDepth;
        return true;
    }
    d.batchWrite = true;
    if (!d.dbf->isTableLocked()) {
        if (!lockTable(d.locks))
            return false;
        d.batchTableLocked = true;
    }
    if (!d.takeBatchLock()) {
        if (d.batchTableLocked) {
            d.batchTableLocked = false;
            unlockTable();
        }
        d.batchWrite = false;
        return false;
    }
    d.batchDepth = 1;
    return true;
}

bool Table::endBatch()
{
    Impl& d = *d_;
    if (d.batchDepth == 0)
        return d.fail(TableError::Other, QStringLiteral("%1: no batch is open").arg(tableName()));
    if (--d.batchDepth > 0 || d.exclusive)
        return true;
    const bool hadError = d.err != TableError::None;
    bool ok = d.releaseBatchLock();
    if (d.batchTableLocked) {
        d.batchTableLocked = false;
        if (!unlockTable())
            ok = false;
    }
    d.batchWrite = false;
    if (ok && !hadError)
        d.clearError();
    return ok;
}

bool Table::revalidateBatch()
{
    Impl& d = *d_;
    d.clearError();
    if (d.batchDepth == 0)
        return d.fail(TableError::Other, QStringLiteral("%1: no batch is open").arg(tableName()));
    if (d.exclusive)
        return true;
    if (!d.batchIndexLocked) {
        if (!d.dbf->refresh())
            return d.failDbf();
        return true;
    }
    if (!d.releaseBatchLock())
        return false;
    ::sched_yield();  // a writer waiting for the lock gets its turn
    return d.takeBatchLock();
}

bool Table::inBatch() const { return d_->batchDepth > 0; }

// ---------------------------------------------------------------- TableBatch

TableBatch::TableBatch(Table& table, Kind kind)
    : table_(&table), open_(kind == Kind::Read ? table.beginReadBatch() : table.beginWriteBatch())
{
}

TableBatch::~TableBatch() { end(); }

bool TableBatch::revalidate() { return open_ && table_->revalidateBatch(); }

bool TableBatch::end()
{
    if (!open_)
        return true;
    open_ = false;
    return table_->endBatch();
}

}  // namespace dufo
