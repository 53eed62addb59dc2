// Table: read and write sequences of the index protocol, tag keys, and the tag changes of a write.

#include "platform/table/engine/table_impl.h"

#include "platform/table/index/keys.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

// ---------------------------------------------------------------- sequences

bool Table::Impl::beginRead()
{
    // Every successful call is paired with endRead(). False means no hold was added, so the caller
    // must not call endRead().
    if (!dbf)
        return fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (exclusive) {
        // An exclusive open takes no lock: an unusable index is rebuilt first, then the entries
        // held back are put into the trees so that the read sees them.
        if (index.isOpen() && !indexUsable && !rebuild())
            return false;
        return materialize();
    }
    if (lockDepth > 0) {
        ++lockDepth;  // inside a write sequence or a batch: checked there (endRead gives it back)
        return true;
    }
    // Under a checked table lock nobody else writes the table or the index (writers need row
    // locks, tag changes the table lock, and a matching index gives no one cause to rebuild).
    if (tableLockChecked && dbf->isTableLocked() && index.isOpen() && indexUsable)
        return true;
    bool noIndex = false;
    if (!openIndexLockFd(noIndex))
        return false;
    if (noIndex)
        return true;  // record order only
    // The read lock is not upgraded in place: it is dropped, the write lock taken for the repair,
    // and that dropped too. Another process may change the index in either gap, so each round
    // checks again under a new read lock. Three rounds bound the loop when others keep changing
    // the index.
    for (int round = 0; round < 3; ++round) {
        if (!lockIndex(LockKind::Read))
            return false;
        bool need = false;
        // Two different outcomes: false is a failure and ends the read, while true with `need` set
        // means the index is stale and can be repaired.
        if (!checkIndex(false, &need)) {
            unlockIndex();
            return false;
        }
        if (!need)
            return true;
        unlockIndex();
        // Repair means writing the index, which a read-only opening may not do, so a stale index
        // ends the read here.
        if (readOnly)
            return fail(TableError::IndexStale, QStringLiteral("%1: the index does not match the table").arg(indexPath));
        if (!lockIndex(LockKind::Write))
            return false;
        const bool ok = checkIndex(true, nullptr);
        unlockIndex();
        if (!ok)
            return false;
    }
    return fail(TableError::IndexStale, QStringLiteral("%1: the index keeps changing").arg(indexPath));
}

void Table::Impl::endRead()
{
    unlockIndex();
}

bool Table::Impl::beginWrite()
{
    // A failed table write is remembered by the table file and refuses later writes here, before
    // any lock is taken.
    if (const QString failed = dbf->writeFailure(); !failed.isEmpty())
        return fail(TableError::Io, QStringLiteral("%1: an earlier write failed: %2").arg(dbf->tableName(), failed));
    if (exclusive) {
        if (index.isOpen() && !indexUsable && !rebuild())
            return false;
        return true;
    }
    // Going on would ask for the write lock while the batch still has its read hold. A read batch
    // that holds no index lock does not stop here.
    if (batchIndexLocked && !batchWrite)
        return fail(TableError::LockFailed, QStringLiteral("%1: a write inside a read batch").arg(dbf->tableName()));
    // A write batch holds the write lock and checked the index when it took it: nobody else
    // can have changed the index since.
    if (batchIndexLocked && lockDepth > 0 && lockKind == LockKind::Write) {
        if (index.isOpen() && !indexUsable && !rebuild())
            return false;
        // One more level on the batch's hold. endWrite() takes it off again without flushing or
        // unlocking.
        ++lockDepth;
        return true;
    }
    bool noIndex = false;
    // `noIndex` is not passed on: without an index file the write succeeds with lockDepth still 0,
    // and endWrite() then returns at once.
    return lockIndexForWrite(noIndex);
}

bool Table::Impl::openIndexLockFd(bool& noIndex)
{
    noIndex = false;
    // A descriptor opened earlier is used again, without looking whether the file still exists at
    // its path.
    if (lockFd >= 0)
        return true;
    if (!QFileInfo::exists(indexPath)) {
        noIndex = true;
        return true;
    }
    return openLockFd(false);
}

bool Table::Impl::lockIndexForWrite(bool& noIndex)
{
    if (!openIndexLockFd(noIndex))
        return false;
    if (noIndex)
        return true;
    if (!lockIndex(LockKind::Write))
        return false;
    // With the write lock held a mismatch is rebuilt on the spot, so no flag for a needed rebuild
    // is passed.
    if (!checkIndex(true, nullptr)) {
        // The lock is given back on failure, so false from here means that nothing is held and
        // endWrite() is not due.
        unlockIndex();
        return false;
    }
    return true;
}

bool Table::Impl::markIndex()
{
    // Without a usable index there is nothing to mark, and the table write may go ahead.
    if (!index.isOpen() || !indexUsable)
        return true;
    DUFO_ASSERT(indexWriteLocked(), "the index is marked dirty only under its write lock");
    // Shared opens use `marked`, which endWrite() clears, so each outermost sequence marks the
    // index anew. In an exclusive open endWrite() returns early and `batchOpen` stays set over
    // many writes.
    bool& open = exclusive ? batchOpen : marked;
    if (open)
        return true;
    // The flag is set only once this succeeds, so after a failure the next call tries again.
    if (!index.beginWrite())
        return failIndex(QStringLiteral("index"));
    open = true;
    return true;
}

bool Table::Impl::materialize()
{
    if (pendingBytes == 0)
        return true;
    DUFO_ASSERT(exclusive, "only an exclusive open holds keys back");
    pendingBytes = 0;
    for (CompiledTag& t : tags) {
        PendingEntries& p = t.pending;
        if (p.empty())
            continue;
        IndexKeyBatch& b = p.batch;
        const std::uint64_t existing = t.handle.count();
        InsertResult r = InsertResult::Inserted;
        // Loading anew pays once the pending entries are at least a quarter of the tree. With 1000
        // entries in the tree, 250 pending ones give 1000 >= 1000 and a bulk load; 249 give 996
        // and go in one by one. An empty tree is bulk loaded whatever the number.
        if (existing == 0 || b.size() * 4 >= existing) {
            // The tree's entries join the pending ones and all are loaded anew.
            if (existing > 0) {
                IndexCursor c = t.handle.cursor(false);
                for (bool on = c.first(); on; on = c.next())
                    b.add(c.key(), c.recno());
            }
            r = t.handle.bulkLoad(b);
        } else {
            // Positions are sorted, not the batch itself, by key and then by record number.
            // Pending keys C, A, B give the order 1, 2, 0, so the inserts run through the tree
            // from left to right.
            std::vector<std::uint32_t> order(b.size());
            for (std::uint32_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::sort(order.begin(), order.end(), [&b](std::uint32_t x, std::uint32_t y) {
                const int c = b.key(x).compare(b.key(y));
                return c != 0 ? c < 0 : b.recno(x) < b.recno(y);
            });
            for (std::uint32_t i : order) {
                r = t.handle.insert(b.key(i), b.recno(i));
                if (r != InsertResult::Inserted)
                    break;
            }
        }
        p.clear();
        if (r != InsertResult::Inserted) {
            failIndex(QStringLiteral("tag %1").arg(t.def.name));
            // The result is that of the rebuild: when it succeeds the caller goes on, although an
            // insert or load failed.
            return rebuild();
        }
    }
    return true;
}

bool Table::Impl::endWrite(bool changed)
{
    (void)changed;
    if (exclusive || lockDepth == 0)
        return true;
    // A depth of 2 or more is a write nested in the batch. The batch's own level, depth 1, passes
    // on to the stamp and flush below, which is why releaseBatchLock() clears batchIndexLocked
    // before calling here.
    if (batchIndexLocked && batchWrite && lockDepth > 1) {
        --lockDepth;  // the batch writes the index out at its end
        return true;
    }
    bool ok = true;
    // A sequence that never called markIndex() changed no tag, so it skips the stamp and flush and
    // just unlocks.
    if (marked && index.isOpen() && indexUsable) {
        if (!index.setStamp(expectedStamp()))
            ok = failIndex(QStringLiteral("index stamp"));
        if (!index.flush())
            ok = failIndex(QStringLiteral("index flush"));
        else {
            // What this sequence wrote matches the table: the stamp was set above.
            seenCounter = verifiedCounter = index.changeCounter();
            verified = true;
        }
        // An index that could not be stamped or flushed loses its usable state, which also shuts
        // the shortcut in beginRead() for a checked table lock.
        if (!ok)
            indexUsable = false;
    }
    marked = false;
    unlockIndex();
    return ok;
}

void Table::Impl::abortWrite()
{
    // endWrite() ignores its argument, so what happens depends on the mark: an unmarked sequence
    // only gives up its hold, a marked one is still stamped and flushed.
    endWrite(false);
}

// ---------------------------------------------------------------- keys

std::optional<Value> Table::Impl::evalKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
    // A tag with a Field or Str plan may have no compiled expression yet; it is compiled when a
    // value is first asked for.
    if (!t.key) {
        QString why;
        if (!compileExpressions(t, &why)) {
            fail(TableError::BadExpression, why);
            return std::nullopt;
        }
    }
    ctx.record = record;
    ctx.recnoNow = recno;
    expr::Error e;
    auto v = t.key->evaluate(ctx, &e);
    // The context holds only a view of the caller's bytes, so it is emptied before returning, also
    // when the evaluation failed.
    ctx.record = {};
    if (!v)
        fail(TableError::BadExpression, QStringLiteral("tag %1: %2").arg(t.def.name, e.toString()));
    return v;
}

std::optional<bool> Table::Impl::evalFor(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
    // Three results: nullopt for a filter that failed, true for a row in the tag, false for one
    // outside it. Without a filter every row is in.
    if (!t.filter)
        return true;
    ctx.record = record;
    ctx.recnoNow = recno;
    expr::Error e;
    auto v = t.filter->evaluate(ctx, &e);
    ctx.record = {};
    if (!v) {
        fail(TableError::BadExpression, QStringLiteral("tag %1 filter: %2").arg(t.def.name, e.toString()));
        return std::nullopt;
    }
    // A filter value that is not logical leaves the row out of the tag and is no error.
    return v->type() == Value::Type::Logical && v->logical();
}

bool Table::Impl::encodeKeyInto(CompiledTag& t, QByteArrayView record, std::uint32_t recno, QByteArray& out)
{
    // A plan reads fields at fixed places, so it needs a record of full length; any other size
    // goes through the expression.
    if (t.plan.kind != KeyPlan::Kind::Evaluate && record.size() == dbf->recordLength()) {
        planKeyBytes(t.plan, t.enc, record, *codePage, out);
    } else {
        auto v = evalKey(t, record, recno);
        if (!v)
            return false;
        out = encodeKeyValue(*v, t.enc);
    }
    const int maxKey = index.maxKeyLength();
    // Planned and evaluated keys are cut alike, so old and new keys compare in the form the tree
    // is given. With a limit of 100, a key of 130 bytes keeps its first 100, and two keys that
    // differ only after that are equal.
    if (out.size() > maxKey)
        out.truncate(maxKey);
    return true;
}

std::optional<QByteArray> Table::Impl::encodeKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
    // Same choice of path as encodeKeyInto(), but the key is returned at its full length in a new
    // buffer.
    if (t.plan.kind != KeyPlan::Kind::Evaluate && record.size() == dbf->recordLength()) {
        QByteArray k;
        planKeyBytes(t.plan, t.enc, record, *codePage, k);
        return k;
    }
    auto v = evalKey(t, record, recno);
    if (!v)
        return std::nullopt;
    return encodeKeyValue(*v, t.enc);
}

QByteArray Table::Impl::seekKey(const CompiledTag& t, const Value& v) const
{
    return encodeKeyValue(v, t.enc);
}

CompiledTag* Table::Impl::findTag(QStringView name)
{
    // Case and blanks around the asked name do not count, and the first match wins. The pointer
    // leads into `tags` and is good only while that vector is not changed.
    for (CompiledTag& t : tags)
        if (QStringView(t.def.name).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool Table::Impl::planChanges(QByteArrayView oldRec, QByteArrayView newRec, std::uint32_t recno,
                              TagChanges& out)
{
    out.clear();
    // Built on the first call and kept for later ones.
    if (fieldSpans.empty()) {
        const int n = dbf->fieldCount();
        for (int i = 0; i < n; ++i) {
            const int off = dbf->fieldOffset(i);
            // A field's length is the distance to the next field's offset, or to the record's end
            // for the last one. Offsets 1 and 11 in a record of 16 bytes give lengths 10 and 5.
            const int end = i + 1 < n ? dbf->fieldOffset(i + 1) : dbf->recordLength();
            fieldSpans.emplace_back(off, end - off);
            nullableField.push_back(dbf->fields()[i].nullable);
            hasNullable = hasNullable || dbf->fields()[i].nullable;
        }
        nullFlagsSpan = dbf->nullFlagsSpan();
    }
    // A tag whose fields kept their bytes (and, for nullable fields, the null flags theirs)
    // keeps its key: nothing is encoded for it.
    const bool both = !oldRec.isEmpty() && !newRec.isEmpty() && oldRec.size() == newRec.size()
        && oldRec.size() == dbf->recordLength();
    bool nullsChanged = false;
    if (both && hasNullable) {
        const auto [off, len] = nullFlagsSpan;
        // A span that is unknown or does not fit the record counts as changed: a needless key
        // costs time, a missed change would leave a wrong entry in the tag.
        nullsChanged = off < 0 || off + len > oldRec.size()
            || std::memcmp(oldRec.data() + off, newRec.data() + off, std::size_t(len)) != 0;
    }
    auto fieldChanged = [&](int f) {
        const auto [off, len] = fieldSpans[std::size_t(f)];
        // A change anywhere in the null flags touches all nullable fields, since the flags are
        // compared as a block and not field by field.
        return off < 0 || off + len > oldRec.size() || (nullsChanged && nullableField[std::size_t(f)])
            || std::memcmp(oldRec.data() + off, newRec.data() + off, std::size_t(len)) != 0;
    };
    for (CompiledTag& t : tags) {
        if (both) {
            // Byte 0 of a DBF record is its deletion mark. RECNO() needs no such test, because
            // both records have the same number.
            bool touched = t.usesDeleted && oldRec[0] != newRec[0];
            for (std::size_t i = 0; !touched && i < t.fields.size(); ++i)
                touched = fieldChanged(t.fields[i]);
            if (!touched)
                continue;
        }
        TagChange& c = out.add();
        c.tag = &t;
        // The slot may be left from an earlier write with its old key bytes, so a key counts only
        // when its flag is set.
        c.oldIn = c.newIn = false;
        if (!oldRec.isEmpty()) {
            auto in = evalFor(t, oldRec, recno);
            if (!in)
                return false;
            c.oldIn = *in;
            if (c.oldIn && !encodeKeyInto(t, oldRec, recno, c.oldKey))
                return false;
        }
        if (!newRec.isEmpty()) {
            auto in = evalFor(t, newRec, recno);
            if (!in)
                return false;
            c.newIn = *in;
            if (c.newIn && !encodeKeyInto(t, newRec, recno, c.newKey))
                return false;
        }
        // The row stays outside the tag, or stays inside with the same key: the entry is taken
        // back and the tree is not touched.
        if (c.oldIn == c.newIn && (!c.oldIn || c.oldKey == c.newKey))
            out.dropLast();
    }
    return true;
}

bool Table::Impl::checkUnique(const TagChanges& changes, std::uint32_t recno)
{
    for (const TagChange& c : changes) {
        if (!c.tag->def.unique || !c.newIn)
            continue;
        // The set answers quickly for appended rows not yet in the tree; the batch is searched
        // only on a hit, to name the other row. A hit that is only this row's own entry is no
        // conflict, and the tree is still checked.
        if (c.tag->pending.uniqueKeys.contains(c.newKey)) {
            conflictRecno = 0;
            const IndexKeyBatch& b = c.tag->pending.batch;
            for (std::size_t i = 0; i < b.size(); ++i)
                if (b.key(i) == c.newKey && b.recno(i) != recno)
                    conflictRecno = b.recno(i);
            if (conflictRecno != 0) {
                conflictTag = c.tag->def.name;
                return fail(TableError::DuplicateKey,
                            QStringLiteral("%1: tag %2 already holds this key (record %3)")
                                .arg(dbf->tableName(), c.tag->def.name)
                                .arg(conflictRecno));
            }
        }
        IndexCursor cur = c.tag->handle.cursor(false);
        // Equal keys stand next to each other, so the walk stops at the first different one. The
        // row's own entry is passed over, which lets an update keep its key.
        for (bool on = cur.seekExact(c.newKey); on && cur.key() == c.newKey; on = cur.next()) {
            if (cur.recno() != recno) {
                conflictRecno = cur.recno();
                conflictTag = c.tag->def.name;
                return fail(TableError::DuplicateKey,
                            QStringLiteral("%1: tag %2 already holds this key (record %3)")
                                .arg(dbf->tableName(), c.tag->def.name)
                                .arg(cur.recno()));
            }
        }
        // The walk also ends when the index cannot be read, so "no duplicate" is believed only
        // after ruling out a damaged index or a read error.
        const IndexError k = index.errorKind();
        if (k == IndexError::Corrupt || k == IndexError::Io)
            return failIndex(QStringLiteral("tag %1").arg(c.tag->def.name));
    }
    return true;
}

bool Table::Impl::applyChanges(const TagChanges& changes, std::uint32_t recno)
{
    DUFO_ASSERT(indexWriteLocked(), "tags change only under the index write lock");
    for (const TagChange& c : changes) {
        IndexTag& h = c.tag->handle;
        // The two flags choose the step: in both, the key is replaced; only in the old, as when a
        // row leaves the filter, it is removed; only in the new, as for an append, it is inserted.
        if (c.oldIn && c.newIn) {
            if (h.replace(c.oldKey, c.newKey, recno) != InsertResult::Inserted)
                return failIndex(QStringLiteral("tag %1").arg(c.tag->def.name));
        } else if (c.oldIn) {
            if (!h.remove(c.oldKey, recno))
                return failIndex(QStringLiteral("tag %1").arg(c.tag->def.name));
        } else if (c.newIn) {
            if (h.insert(c.newKey, recno) != InsertResult::Inserted)
                return failIndex(QStringLiteral("tag %1").arg(c.tag->def.name));
        }
    }
    return true;
}

}  // namespace dufo
