// Table: read and write batches, which hold the index lock (and for writes the table lock)
// across many calls and check the index once.
#include "platform/table/engine/table_impl.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <sched.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dufo {

namespace {

struct BatchHold {
    const Table::Impl* owner;
    LockKind kind;
    pid_t pid;  // a forked child inherits the map, not the locks
};

std::mutex batchMutex;
using BatchKey = std::pair<std::uint64_t, std::uint64_t>;
std::map<BatchKey, std::vector<BatchHold>>& batchHolds()
{
    static std::map<BatchKey, std::vector<BatchHold>> holds;
    return holds;
}
std::atomic<int> batchCount{0};

}  // namespace

void Table::Impl::registerBatch(bool add)
{
    if (lockFileId[1] == 0)
        return;
    const std::lock_guard<std::mutex> guard(batchMutex);
    auto& holds = batchHolds();
    std::vector<BatchHold>& list = holds[BatchKey(lockFileId[0], lockFileId[1])];
    const pid_t self = ::getpid();
    // Entries of another process are a forked child's inheritance: its locks are not ours.
    auto gone = std::remove_if(list.begin(), list.end(),
                               [&](const BatchHold& h) { return h.pid != self || h.owner == this; });
    batchCount -= int(list.end() - gone);
    list.erase(gone, list.end());
    if (add) {
        list.push_back(BatchHold{this, batchWrite ? LockKind::Write : LockKind::Read, self});
        ++batchCount;
    }
    if (list.empty())
        holds.erase(BatchKey(lockFileId[0], lockFileId[1]));
}

bool Table::Impl::heldByOtherBatch(LockKind kind) const
{
    if (batchCount.load(std::memory_order_relaxed) == 0 || lockFileId[1] == 0)
        return false;
    const std::lock_guard<std::mutex> guard(batchMutex);
    auto it = batchHolds().find(BatchKey(lockFileId[0], lockFileId[1]));
    if (it == batchHolds().end())
        return false;
    const pid_t self = ::getpid();
    for (const BatchHold& h : it->second)
        if (h.owner != this && h.pid == self && (kind == LockKind::Write || h.kind == LockKind::Write))
            return true;
    return false;
}

bool Table::Impl::takeBatchLock()
{
    DUFO_ASSERT(!batchIndexLocked && lockDepth == 0, "a batch takes the index lock once, outside any sequence");
    // The count once for the whole batch; the check below then needs no second read of it.
    if (!dbf->refresh())
        return failDbf();
    countJustRead = true;
    dbf->beginMappedReads();  // rows read without a system call each (or as usual)
    if (batchWrite) {
        bool noIndex = false;
        if (!lockIndexForWrite(noIndex))
            return false;
        if (noIndex)
            return true;  // the table lock alone
        batchIndexLocked = true;
        registerBatch(true);
        return true;
    }
    if (!beginRead())
        return false;
    // beginRead() holds nothing without an index, or under a checked table lock (no one else
    // writes then).
    batchIndexLocked = lockDepth > 0;
    if (batchIndexLocked)
        registerBatch(true);
    return true;
}

bool Table::Impl::releaseBatchLock()
{
    dbf->endMappedReads();
    if (!batchIndexLocked)
        return true;
    batchIndexLocked = false;
    registerBatch(false);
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
