// Work area internals: the current row, visibility under the filter, steps in record order or in an order, relations followed.
#include "platform/table/engine/workarea_impl.h"

#include "platform/table/engine/table_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/value/runtime.h"

namespace dufo {

// ---------------------------------------------------------------- Impl: basics

bool WorkArea::Impl::fail(const QString& text)
{
    // Returns false so that callers can store the message and leave in one statement.
    error = text;
    return false;
}

bool WorkArea::Impl::failTable()
{
    return fail(table->lastError());
}

bool WorkArea::Impl::failExpression(const QString& text, const QString& why)
{
    // The flag is kept apart from the message because the walks test it to tell a failed filter
    // from a row that is merely hidden.
    exprFailed = true;
    return fail(QStringLiteral("%1: %2").arg(text, why));
}

bool WorkArea::Impl::moved(bool checkTable)
{
    if (exprFailed)
        return false;
    return !checkTable || table->errorKind() == TableError::None || failTable();
}

SessionContext& WorkArea::Impl::ctx()
{
    if (!context)
        context = std::make_unique<SessionContext>(*session, self);
    return *context;
}

std::uint32_t WorkArea::Impl::count()
{
    return table->recordCount();
}

bool WorkArea::Impl::loadRecord(qint64 r)
{
    // New rows and end of file have nothing on disk to read, which counts as success and leaves
    // the cached record as it was.
    if (r <= 0)
        return true;
    if (!table->readRecord(std::uint32_t(r), record))
        return failTable();
    return true;
}

std::optional<Value> WorkArea::Impl::fieldValue(int field)
{
    if (field < 0 || field >= table->fieldCount()) {
        fail(QStringLiteral("%1: no field %2").arg(alias).arg(field + 1));
        return std::nullopt;
    }
    if (!hasRow())
        return blankValues[std::size_t(field)];
    // The buffer comes before the cached record, so pending edits are what filters, relations and
    // callers see.
    if (BufferedRow* b = buffered(recno))
        return b->current[std::size_t(field)];
    if (recno < 0)
        return blankValues[std::size_t(field)];
    auto v = table->value(record, field);
    if (!v)
        failTable();
    return v;
}

std::optional<bool> WorkArea::Impl::deletedNow()
{
    if (!hasRow())
        return false;
    if (BufferedRow* b = buffered(recno))
        return b->deleted;
    return DbfFile::isDeleted(record);
}

// ---------------------------------------------------------------- Impl: movement

bool WorkArea::Impl::leaveRow()
{
    // In the other modes, entries stay in the buffer while the pointer moves. A failed write
    // returns false, and the movement has to stop there.
    if (buffering != Buffering::OptimisticRow || buffer.empty())
        return true;
    CommitResult r = self->write(true, false);
    if (!r.ok())
        return fail(r.message);
    return true;
}

// Puts the position on r before testing it, since the filter and predicate read the current row.
// The position stays there even when the row is hidden, so a caller has to settle on its final row
// afterwards.
bool WorkArea::Impl::visibleAt(qint64 r, bool loaded)
{
    recno = r;
    eof = bof = false;
    if (r > 0 && !loaded && !loadRecord(r))
        return false;
    if (session->settings().deletedHidden) {
        auto del = deletedNow();
        if (del && *del)
            return false;
    }
    if (filter) {
        expr::Error e;
        auto v = filter->evaluate(ctx(), &e);
        if (!v)
            return failExpression(filterText, e.toString());
        // A null result hides the row without an error. Another non-logical type, such as a
        // number, is reported as a failure, which stops the walk instead of skipping row after
        // row.
        if (v->type() != Value::Type::Logical) {
            if (!v->isNull())
                failExpression(filterText, QStringLiteral("the filter gives %1, not Logical")
                                               .arg(QLatin1String(typeName(v->type()))));
            return false;
        }
        if (!v->logical())
            return false;
    }
    if (predicate && !predicate(*self))
        return false;
    return true;
}

// Places the order at row r before a step. On means it stands on the row's own entry; Following
// means the row has no entry there and the order stands where the row would come, on the next
// entry or at the end.
WorkArea::Impl::Anchor WorkArea::Impl::anchor(qint64 r)
{
    if (!needAnchor && !order->atEnd() && qint64(order->recno()) == r)
        return Anchor::On;
    needAnchor = false;
    QByteArray rec;
    // The cached bytes serve when r is the current row, which saves a read.
    if (r == recno && !record.isEmpty())
        rec = record;
    else if (!table->readRecord(std::uint32_t(r), rec))
        return Anchor::Failed;
    const QString tag = order->tagName();
    auto key = table->keyOf(tag, std::uint32_t(r), rec);
    auto in = table->inTag(tag, std::uint32_t(r), rec);
    if (!key || !in)
        return Anchor::Failed;
    const bool on = order->seekEntry(*key, std::uint32_t(r));
    if (table->errorKind() != TableError::None)
        return Anchor::Failed;
    if (*in && on && qint64(order->recno()) == r)
        return Anchor::On;
    return Anchor::Following;
}

bool WorkArea::Impl::toFirst(qint64& r)
{
    if (order) {
        if (order->first()) {
            r = order->recno();
            return true;
        }
        // An empty order may go on to the new rows, but a table error must not pass for an empty
        // order.
        if (table->errorKind() != TableError::None)
            return false;
    } else if (count() > 0) {
        r = 1;
        return true;
    }
    if (!newRows.empty()) {
        r = newRows.front();
        return true;
    }
    return false;
}

bool WorkArea::Impl::toLast(qint64& r)
{
    // New rows lie after all stored ones, with or without an order, so the last of them is the
    // last row.
    if (!newRows.empty()) {
        r = newRows.back();
        return true;
    }
    if (order) {
        if (order->last()) {
            r = order->recno();
            return true;
        }
        return false;
    }
    const std::uint32_t n = count();
    if (n == 0)
        return false;
    r = n;
    return true;
}

bool WorkArea::Impl::toNext(qint64& r)
{
    if (r < 0) {
        auto it = std::find(newRows.begin(), newRows.end(), r);
        if (it == newRows.end() || ++it == newRows.end())
            return false;
        r = *it;
        return true;
    }
    bool on;
    if (order) {
        switch (anchor(r)) {
        case Anchor::Failed:
            return false;
        case Anchor::On:
            on = order->next();
            break;
        // The order is already past r. If rows 4 and 9 are in the tag and 7 would sort between
        // them, it stands on 9, and a further next would skip that row.
        case Anchor::Following:
            on = !order->atEnd();
            break;
        }
        if (on) {
            r = order->recno();
            return true;
        }
    } else if (std::uint32_t(r) < knownCount || std::uint32_t(r) < (knownCount = count())) {
        r = r + 1;
        return true;
    }
    if (!newRows.empty()) {
        r = newRows.front();
        return true;
    }
    return false;
}

bool WorkArea::Impl::toPrev(qint64& r)
{
    if (r < 0) {
        auto it = std::find(newRows.begin(), newRows.end(), r);
        if (it != newRows.end() && it != newRows.begin()) {
            r = *(it - 1);
            return true;
        }
        // Before the first new row comes the last stored row, by the order if there is one, else
        // by number.
        if (order) {
            if (!order->last())
                return false;
            r = order->recno();
            return true;
        }
        const std::uint32_t n = count();
        if (n == 0)
            return false;
        r = n;
        return true;
    }
    if (order) {
        // On and Following need no distinction here: stepping back from the row's own entry or
        // from the one after it gives the same previous entry.
        if (anchor(r) == Anchor::Failed)
            return false;
        if (!order->prev())
            return false;
        r = order->recno();
        return true;
    }
    if (r <= 1)
        return false;
    r = r - 1;
    return true;
}

void WorkArea::Impl::settle(qint64 r, bool loaded)
{
    recno = r;
    eof = bof = false;
    if (r > 0 && !loaded)
        loadRecord(r);
    // Comes last, as the relation expressions read the row just set.
    moveChildren();
}

void WorkArea::Impl::takeWritten(qint64 r)
{
    Table::Impl& t = table->impl();
    // Reuses the bytes the table kept from its last write if they belong to row r; otherwise the
    // row is read again.
    if (r > 0 && t.lastRecno == std::uint32_t(r) && !t.lastRecord.isEmpty())
        record = t.lastRecord;
    else
        loadRecord(r);
}

void WorkArea::Impl::settleEof(bool alsoBof)
{
    recno = 0;
    eof = true;
    bof = alsoBof;
    record.clear();
    moveChildren();
}

// Walks until a row is visible, the rows run out or a filter fails; the last two give false.
bool WorkArea::Impl::firstVisible(qint64& r)
{
    bool on = toFirst(r);
    while (on && hiddenAt(r))
        on = toNext(r);
    return on && !exprFailed;
}

void WorkArea::Impl::moveChildren()
{
    // The depth limit ends relations that run in a ring, such as A to B and back to A, where each
    // move would otherwise start the next without end.
    if (relations.empty() || relationDepth > 8)
        return;
    ++relationDepth;
    for (Relation& rel : relations) {
        // Without a parent row there is no value to follow, so the child goes to end of file.
        if (!hasRow()) {
            rel.child->d_->found = false;
            rel.child->d_->settleEof(false);
            continue;
        }
        expr::Error e;
        auto v = rel.expression->evaluate(ctx(), &e);
        if (!v) {
            rel.child->d_->settleEof(false);
            failExpression(rel.text, e.toString());
            // One failing expression does not keep the remaining children from following.
            continue;
        }
        Impl& child = *rel.child->d_;
        child.relatedMove(*v);
        // Passes the child's failure and message up, so that moved reports it for the parent's
        // movement too.
        if (child.exprFailed) {
            exprFailed = true;
            fail(child.error);
        }
    }
    --relationDepth;
}

void WorkArea::Impl::relatedMove(const Value& v)
{
    beginMove();
    // If the child's pending row cannot be written, the child stays on it.
    if (!leaveRow())
        return;
    // With an order the value is a key to seek; without one it is a record number. In a child of
    // 50 records, 12 leads to row 12, while 0, 51 or a value that is not numeric leads to end of
    // file.
    if (order) {
        self->seek(v, false);
        return;
    }
    const qint64 r = v.integer();
    found = false;
    if (v.isNumeric() && r >= 1 && r <= qint64(count()))
        settle(r);
    else
        settleEof(false);
}

}  // namespace dufo
