// WorkArea: changes of the current row, appends, deletes, locks and relations.
#include "platform/table/engine/workarea_impl.h"

#include "platform/table/engine/table_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/value/runtime.h"

namespace dufo {

// ---------------------------------------------------------------- changes

bool WorkArea::replace(int field, const Value& value)
{
    return replace(FieldValues{{field, value}});
}

bool WorkArea::replace(QStringView name, const Value& value)
{
    const int f = fieldIndex(name);
    if (f < 0)
        return d_->fail(QStringLiteral("%1: no field %2").arg(d_->alias, name.toString()));
    return replace(FieldValues{{f, value}});
}

bool WorkArea::replace(const FieldValues& values)
{
    Impl& d = *d_;
    d.error.clear();
    if (!d.hasRow())
        return d.fail(QStringLiteral("%1: no current record").arg(d.alias));
    // All field numbers are checked before the first edit, so a bad one leaves the row untouched.
    for (const auto& [f, v] : values)
        if (f < 0 || f >= fieldCount())
            return d.fail(QStringLiteral("%1: no field %2").arg(d.alias).arg(f + 1));
    // A negative number exists in the buffer alone, so its edits go there whatever the mode.
    if (d.buffering != Buffering::None || d.recno < 0) {
        for (const auto& [f, v] : values)
            if (!d.editField(f, v))
                return false;
        return true;
    }
    if (!d.table->replace(std::uint32_t(d.recno), values))
        return d.failTable();
    // The written fields may be part of the order's key or of a relation expression. The order is
    // therefore anchored again at the next step, and the children move after the cached record has
    // been refreshed.
    d.needAnchor = true;
    d.takeWritten(d.recno);
    d.moveChildren();
    return true;
}

bool WorkArea::appendBlank()
{
    return append({});
}

bool WorkArea::append(const FieldValues& values)
{
    Impl& d = *d_;
    d.error.clear();
    // Under row buffering this writes the pending row first; if that fails, nothing is appended
    // and the position stays.
    if (!d.leaveRow())
        return false;
    for (const auto& [f, v] : values)
        if (f < 0 || f >= fieldCount())
            return d.fail(QStringLiteral("%1: no field %2").arg(d.alias).arg(f + 1));
    d.found = false;
    if (d.buffering != Buffering::None) {
        BufferedRow b;
        b.isNew = true;
        b.original = d.blankValues;
        b.current = d.blankValues;
        b.changed.assign(d.blankValues.size(), false);
        // Values are collected in a local entry, so one that cannot be normalised leaves no
        // half-filled row in the buffer.
        for (const auto& [f, v] : values) {
            auto n = d.normalise(f, v);
            if (!n)
                return false;
            b.current[std::size_t(f)] = *n;
            b.changed[std::size_t(f)] = true;
        }
        // New rows count down from -1, then -2 and so on, which keeps them apart from stored
        // record numbers.
        const qint64 r = d.nextNew--;
        d.buffer.emplace(r, std::move(b));
        d.newRows.push_back(r);
        // Must follow the insertion, because settle evaluates relation expressions and these read
        // the new row's fields from the buffer.
        d.settle(r);
        return true;
    }
    auto r = d.table->append(values);
    if (!r)
        return d.failTable();
    d.needAnchor = true;
    // Fills the cached record first, which lets settle skip its own read through the second
    // argument.
    d.takeWritten(*r);
    d.settle(*r, true);
    return true;
}

bool WorkArea::deleteRecord()
{
    return d_->markDeleted(true);
}

bool WorkArea::recall()
{
    return d_->markDeleted(false);
}

// Deletes or recalls the current row: in the buffer when buffering (or a buffered new row),
// else on disk at once.
bool WorkArea::Impl::markDeleted(bool deleted)
{
    error.clear();
    if (!hasRow())
        return fail(QStringLiteral("%1: no current record").arg(alias));
    if (buffering != Buffering::None || recno < 0) {
        BufferedRow* b = ensureBuffered(recno);
        if (!b)
            return false;
        // Sets the mark in the entry only; writeRow later compares it with originalDeleted to
        // decide whether it has to be written.
        b->deleted = deleted;
        return true;
    }
    if (!table->setDeleted(std::uint32_t(recno), deleted))
        return failTable();
    needAnchor = true;
    takeWritten(recno);
    return true;
}

// ---------------------------------------------------------------- locks

bool WorkArea::lockRecord()
{
    // A buffered new row has no record on disk that could be locked.
    if (!d_->hasRow() || d_->recno < 0)
        return d_->fail(QStringLiteral("%1: no stored record to lock").arg(d_->alias));
    return lockRecord(std::uint32_t(d_->recno));
}

bool WorkArea::lockRecord(std::uint32_t r)
{
    Impl& d = *d_;
    const SessionSettings& s = d.session->settings();
    // Without multiple locks, the other record locks are released before the new one is tried.
    // They stay released even if that attempt fails, while a lock already held on r is kept.
    if (!s.multiLocks) {
        for (std::uint32_t held : d.table->lockedRecords())
            if (held != r)
                d.table->unlockRecord(held);
    }
    if (!d.table->lockRecord(r, s.locks))
        return d.fail(QStringLiteral("Record is in use by another user (%1, record %2).").arg(d.alias).arg(r));
    return true;
}

// failTable gives false, so a failed unlock returns false with the table's message stored as the
// error.
bool WorkArea::unlockRecord(std::uint32_t r) { return d_->table->unlockRecord(r) || d_->failTable(); }

bool WorkArea::lockHeader()
{
    if (!d_->table->lockHeader(d_->session->settings().locks))
        return d_->fail(QStringLiteral("The table header is in use by another user (%1).").arg(d_->alias));
    return true;
}

bool WorkArea::lockTable()
{
    if (!d_->table->lockTable(d_->session->settings().locks))
        return d_->fail(QStringLiteral("File is in use by another user (%1).").arg(d_->alias));
    return true;
}

bool WorkArea::unlockAll() { return d_->table->unlockAll() || d_->failTable(); }

// ---------------------------------------------------------------- relations

bool WorkArea::setRelation(const QString& expression, WorkArea& child)
{
    Impl& d = *d_;
    // A self relation would make every move of the area start another move of the same area.
    if (&child == this)
        return d.fail(QStringLiteral("%1: a work area cannot be related to itself").arg(d.alias));
    QString why;
    // Compiled before any relation is touched, so a faulty expression leaves the existing ones in
    // force.
    auto e = d.session->compile(expression, d.ctx(), &why);
    if (!e)
        return d.fail(why);
    // Clears an expression failure left from an earlier movement, so the result below speaks for
    // this one.
    d.beginMove();
    // A child has at most one relation from this area: setting it again replaces the text and
    // expression in place, and the child moves at once.
    for (Relation& r : d.relations)
        if (r.child == &child) {
            r.text = expression;
            r.expression = std::move(e);
            d.moveChildren();
            return d.moved(false);
        }
    Relation r;
    r.text = expression;
    r.expression = std::move(e);
    r.child = &child;
    d.relations.push_back(std::move(r));
    d.moveChildren();
    return d.moved(false);
}

// The children stay on the rows where they are; they just stop following.
void WorkArea::clearRelations() { d_->relations.clear(); }

bool WorkArea::hasRelation(const WorkArea& child) const
{
    for (const Relation& r : d_->relations)
        if (r.child == &child)
            return true;
    return false;
}

}  // namespace dufo
