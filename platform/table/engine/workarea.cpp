// WorkArea: identity, values of the current row, navigation, order, seek and filter.
#include "platform/table/engine/workarea_impl.h"

#include "platform/table/engine/table_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/value/runtime.h"

namespace dufo {

// Looks at the field flags alone. A new row without edits, or one that was just deleted or
// recalled, gives false.
bool RowState::anyFieldChanged() const
{
    for (bool c : changed)
        if (c)
            return true;
    return false;
}

// ---------------------------------------------------------------- WorkArea

WorkArea::WorkArea(DataSession& session, int slot, const QString& alias, std::unique_ptr<Table> table,
                   bool cursor)
    : d_(std::make_unique<Impl>())
{
    d_->self = this;
    d_->session = &session;
    d_->slot = slot;
    d_->alias = alias.toUpper();
    // The table is moved in before the blank record is made, because the lines below ask the
    // area's own table for it.
    d_->table = std::move(table);
    d_->cursor = cursor;
    d_->blank = d_->table->blankRecord();
    for (int i = 0; i < d_->table->fieldCount(); ++i) {
        auto v = d_->table->value(d_->blank, i);
        // A blank field that cannot be read still gets an entry, a default Value, so blankValues
        // stays indexed by field number.
        d_->blankValues.push_back(v ? *v : Value());
    }
}

WorkArea::~WorkArea()
{
    // After an explicit close() this does nothing, since the table is already gone. Otherwise a
    // failure here has no one to go to, so callers that need the result call close() first.
    static_cast<void>(close());  // the session closes its areas and keeps their errors
}

// The area ends up closed whatever the result; false reports that something was lost or failed on
// the way. A second call returns true.
bool WorkArea::close()
{
    if (!d_->table)
        return true;
    // a row buffer is written as the row is left; one that cannot be written fails the close
    QString unwritten;
    // This must happen while the table is still open. A table buffer does not enter here and is
    // discarded with the clear below.
    if (d_->buffering == Buffering::OptimisticRow && !d_->buffer.empty()) {
        const CommitResult written = write(true, false);
        if (!written)
            unwritten = written.message;
    }
    // Everything that works on the table (buffer, relations, filter, order) is dropped before the
    // table itself is closed.
    d_->buffer.clear();
    d_->newRows.clear();
    d_->relations.clear();
    d_->filter.reset();
    d_->context.reset();
    d_->order.reset();
    bool ok = d_->table->close();
    if (!ok)
        d_->failTable();
    // The unwritten row is the more important loss, so its message replaces one left by a failed
    // table close.
    if (!unwritten.isEmpty()) {
        d_->error = unwritten;
        ok = false;
    }
    d_->table.reset();
    return ok;
}

QString WorkArea::alias() const { return d_->alias; }
int WorkArea::slot() const { return d_->slot; }
DataSession& WorkArea::session() const { return *d_->session; }
// Valid until close(), which releases the table. The accessors below that go through the table
// share this condition.
Table& WorkArea::table() { return *d_->table; }
bool WorkArea::isCursor() const { return d_->cursor; }
QString WorkArea::lastError() const { return d_->error; }
const QList<FieldDef>& WorkArea::fields() const { return d_->table->fields(); }
int WorkArea::fieldCount() const { return d_->table->fieldCount(); }
int WorkArea::fieldIndex(QStringView name) const { return d_->table->fieldIndex(name); }

std::optional<Value> WorkArea::value(int field)
{
    return d_->fieldValue(field);
}

std::optional<Value> WorkArea::value(QStringView name)
{
    const int f = fieldIndex(name);
    if (f < 0) {
        d_->fail(QStringLiteral("%1: no field %2").arg(d_->alias, name.toString()));
        return std::nullopt;
    }
    return d_->fieldValue(f);
}

// All or nothing: one unreadable field gives nullopt rather than a shortened list.
std::optional<std::vector<Value>> WorkArea::values()
{
    std::vector<Value> out;
    for (int i = 0; i < fieldCount(); ++i) {
        auto v = d_->fieldValue(i);
        if (!v)
            return std::nullopt;
        out.push_back(std::move(*v));
    }
    return out;
}

std::optional<bool> WorkArea::isDeleted() { return d_->deletedNow(); }

// At end of file the number is worked out from the present row count at each call: with 10 stored
// rows it is 11, and 12 once somebody appends another.
qint64 WorkArea::recno()
{
    if (d_->eof)
        return qint64(d_->count()) + 1;
    return d_->recno;
}

bool WorkArea::bof() const { return d_->bof; }
bool WorkArea::eof() const { return d_->eof; }
bool WorkArea::found() const { return d_->found; }
std::uint32_t WorkArea::recordCount() { return d_->count(); }

// The row being left is dealt with first; if that fails, the pointer stays. With no visible row
// the area settles at end of file.
bool WorkArea::goTop()
{
    if (!d_->startFromEnd())
        return false;
    qint64 r = 0;
    if (d_->firstVisible(r))
        d_->settle(r, true);
    else
        d_->settleEof(true);
    return d_->moved(true);
}

bool WorkArea::goBottom()
{
    if (!d_->startFromEnd())
        return false;
    qint64 r = 0;
    bool on = d_->toLast(r);
    // Walks back from the last row over hidden ones. A filter expression that fails on the way
    // sends the pointer to end of file below, even when a row is at hand.
    while (on && d_->hiddenAt(r))
        on = d_->toPrev(r);
    if (on && !d_->exprFailed)
        d_->settle(r, true);
    else
        d_->settleEof(true);
    return d_->moved(true);
}

// Works on a local row number and settles once at the end, so rows passed over do not become the
// current row. n counts visible rows: from row 1 with row 2 hidden, skip(2) lands on row 4.
bool WorkArea::skip(qint64 n)
{
    Impl& d = *d_;
    if (n == 0)
        return refresh();
    if (n > 0 && d.eof)
        return d.fail(QStringLiteral("End of file encountered."));
    // An empty table has both flags set and is let through here; the loop below then finds no row
    // and settles at end of file.
    if (n < 0 && d.bof && !d.eof)
        return d.fail(QStringLiteral("Beginning of file encountered."));
    d.beginMove();
    // Leaving the row may write its row buffer. When that fails the move is given up before the
    // pointer or found() changes.
    if (!d.leaveRow())
        return false;
    d.found = false;
    qint64 r = d.recno;
    if (n > 0) {
        for (qint64 i = 0; i < n; ++i) {
            bool on = d.toNext(r);
            while (on && d.hiddenAt(r))
                on = d.toNext(r);
            // Running out of rows part way ends at end of file however many steps remain, and this
            // counts as a movement, not a failure.
            if (!on || d.exprFailed) {
                d.settleEof(false);
                return d.moved(true);
            }
        }
        d.settle(r, true);
        return d.moved(false);
    }
    for (qint64 i = 0; i < -n; ++i) {
        bool on;
        // At end of file there is no row to step back from, so the first step takes the last row
        // instead. With 5 visible rows, skip(-1) gives row 5 and skip(-2) row 4.
        if (d.eof && i == 0) {
            on = d.toLast(r);
        } else {
            on = d.toPrev(r);
        }
        while (on && d.hiddenAt(r))
            on = d.toPrev(r);
        // Tested before the missing row below, so that a failed filter is not taken for the
        // beginning of the file.
        if (d.exprFailed) {
            d.settleEof(false);
            return d.moved(true);
        }
        if (!on) {
            // Before the first visible row: stay on it with BOF set.
            qint64 top = 0;
            if (d.firstVisible(top)) {
                d.settle(top, true);
                // Set after settle(), so that nothing settle() does to the flag can undo it.
                d.bof = true;
            } else {
                d.settleEof(true);
            }
            return d.moved(true);
        }
    }
    d.settle(r, true);
    return d.moved(false);
}

bool WorkArea::go(qint64 r)
{
    Impl& d = *d_;
    // Going to the row already current re-reads it and does not leave it, so a row buffer is not
    // written.
    if (r == d.recno && d.hasRow())
        return refresh();
    d.beginMove();
    if (!d.leaveRow())
        return false;
    d.found = false;
    if (r < 0) {
        // Negative numbers belong to new rows that are still in the buffer; once such a row is
        // written or reverted its number is refused.
        if (!d.buffered(r))
            return d.fail(QStringLiteral("Record is out of range."));
    } else if (r == 0 || r > qint64(d.count())) {
        return d.fail(QStringLiteral("Record is out of range."));
    }
    // The order still stands at its earlier entry, not at this row. The flag makes the next move
    // in the order look up the row's own entry first.
    d.needAnchor = true;
    d.settle(r);
    // A message in `error` does not fail the call by itself: the table must report an error too. A
    // failed expression is enough alone.
    return !d.exprFailed && (d.error.isEmpty() || d.table->errorKind() == TableError::None);
}

bool WorkArea::refresh()
{
    Impl& d = *d_;
    if (!d.table->refresh())
        return d.failTable();
    // Buffered new rows have no stored record to read, and at end of file there is no row, so both
    // are passed over.
    if (d.hasRow() && d.recno > 0 && !d.loadRecord(d.recno))
        return false;
    return true;
}

bool WorkArea::setOrder(const QString& tag, std::optional<bool> descending)
{
    Impl& d = *d_;
    if (tag.trimmed().isEmpty()) {
        d.order.reset();
        return true;
    }
    // Asked for before anything is changed: an unknown tag leaves the previous order in force.
    auto o = d.table->order(tag.trimmed(), descending);
    if (!o)
        return d.failTable();
    d.order = *o;
    // The pointer stays on its row, so its place in the new order has still to be found.
    d.needAnchor = true;
    return true;
}

QString WorkArea::order() const { return d_->order ? d_->order->tagName() : QString(); }
bool WorkArea::isDescending() const { return d_->order && d_->order->isDescending(); }

// Text goes through a scan over a range of keys with a comparison of texts; other values go
// through entries with exactly the same key. Both set `hit` to a record number, where 0 means none
// because record numbers start at 1. The ending after them is shared.
bool WorkArea::seek(const Value& key, std::optional<bool> softOpt)
{
    Impl& d = *d_;
    if (!d.order)
        return d.fail(QStringLiteral("%1: no index order is set").arg(d.alias));
    d.beginMove();
    if (!d.leaveRow())
        return false;
    const bool soft = softOpt.value_or(d.session->settings().nearSeek);
    const QString tag = d.order->tagName();
    CompiledTag* ct = d.table->impl().findTag(tag);
    if (!ct)
        return d.fail(QStringLiteral("%1: no tag %2").arg(d.alias, tag));
    const bool textKey = ct->keyType == Value::Type::Text;
    const bool textValue = key.type() == Value::Type::Text;
    // A null value passes this test for a tag of either kind; other values must agree with the tag
    // on being text or not.
    if (!key.isNull() && textKey != textValue)
        return d.fail(QStringLiteral("%1: the seek value does not match the type of tag %2").arg(d.alias, tag));
    d.found = false;
    // A reference, not a copy: stepping `o` moves the area's own order, which is why a soft seek
    // keeps a separate landing position.
    TableOrder& o = *d.order;
    const bool asc = !o.isDescending();
    bool on;
    qint64 hit = 0;
    std::optional<TableOrder> landing;
    if (textValue) {
        const bool exact = d.session->settings().exact;
        // Exact: trailing blanks do not count, so keys equal to the text up to them start at
        // the trimmed text.
        const QString given = key.text();
        // With exact on, "NOV  " is searched for as "NOV", so the scan also starts early enough
        // for keys with fewer trailing blanks.
        const QString s = exact ? rt::rtrim(given) : given;
        // A STR() tag holds its texts as bytes; others hold Czech sort keys.
        const bool raw = ct->enc.rawText;
        const QByteArray lower = d.table->impl().seekKey(*ct, Value(s));
        // The key of the text as given, blanks included. It differs from `lower` when trimming
        // removed something, and an entry equal to either key matches without comparing texts.
        const QByteArray full = s.size() == given.size() ? lower : d.table->impl().seekKey(*ct, key);
        const int maxKey = d.table->impl().index.maxKeyLength();
        // Keys of texts starting with s (at the primary level) lie below this bound; it is
        // made only when the first entry does not match. UTF-8 has no 0xFF byte.
        std::optional<QByteArray> upper;
        auto upperBound = [&]() -> const QByteArray& {
            if (!upper)
                upper = raw ? lower + '\xff' : Collation::czech().prefixUpperBound(s);
            return *upper;
        };
        if (asc) {
            on = o.seek(lower);
        } else {
            // A descending order meets the range from its upper end: start at the bound, step past
            // keys at or above it, then go on until a key falls below `lower`.
            on = o.seek(upperBound());
            while (on && o.key() >= upperBound())
                on = o.next();
        }
        // Remembers where the scan starts, because the loop moves the order away and a soft seek
        // that finds nothing needs this place again.
        landing = o;
        const QString want = exact ? rt::rtrim(s) : s;
        bool firstEntry = true;
        while (on) {
            const QByteArray k = o.key();
            // In ascending order the first entry is let through untested, so that a direct hit
            // does not have to build the upper bound. Its test comes at the end of the loop.
            if (asc ? (!firstEntry && k >= upperBound()) : k < lower)
                break;
            const std::uint32_t r = o.recno();
            if (!d.table->readRecord(r, d.record))
                return d.failTable();
            // The key of exactly the value matches; otherwise compare the key's text (a whole
            // STR() key is that text).
            bool match = k == lower || k == full;
            // A raw key shorter than the maximum holds its whole text and can be compared
            // directly. One of full length may have been cut, so it takes the branch below, which
            // computes the value from the record.
            if (!match && raw && k.size() < maxKey) {
                const QString kt = QString::fromUtf8(k);
                match = exact ? rt::rtrim(kt) == want : kt.startsWith(want);
            } else if (!match) {
                auto kv = d.table->keyValue(tag, r, d.record);
                if (!kv)
                    return d.failTable();
                const QString kt = kv->text();
                // Sort keys in the range can belong to texts that differ from the value, so the
                // text decides. With exact off "NOV" matches "NOVAK"; with exact on it matches
                // "NOV" with any trailing blanks.
                match = exact ? rt::rtrim(kt) == want : kt.startsWith(want);
            }
            // A match on a hidden row does not end the search; a later entry with a matching key
            // may be visible.
            if (match && d.visibleAt(r, true)) {
                hit = r;
                break;
            }
            if (d.exprFailed)
                break;
            // The bound test put off for the first entry: if it did not match and lies beyond the
            // range, no later entry can match.
            if (asc && firstEntry && k >= upperBound())
                break;
            firstEntry = false;
            on = o.next();
        }
    } else {
        const QByteArray k = d.table->impl().seekKey(*ct, key);
        on = o.seekExact(k);
        // Several rows may share the key, so the entries are walked while it stays the same, until
        // a visible one turns up.
        while (on && o.key() == k) {
            if (d.visibleAt(o.recno())) {
                hit = o.recno();
                break;
            }
            if (d.exprFailed)
                break;
            on = o.next();
        }
        if (!hit && soft && !d.exprFailed) {
            // The walk above may have left the order elsewhere, so the soft landing is looked up
            // afresh from the key.
            o.seek(k);
            landing = o;
        }
    }
    if (d.table->errorKind() != TableError::None)
        return d.failTable();
    // The order now stands where the search left it, so the next move need not look up the row's
    // entry.
    d.needAnchor = false;
    if (hit) {
        d.found = true;
        d.settle(hit, true);
        return d.moved(false);
    }
    if (soft && landing && !d.exprFailed) {
        // Puts the order back to the start of the search. From there the first row that is not
        // hidden is taken.
        o = *landing;
        bool onL = !o.atEnd();
        qint64 r = onL ? qint64(o.recno()) : 0;
        while (onL && d.hiddenAt(r)) {
            onL = o.next();
            r = o.recno();
        }
        if (onL && !d.exprFailed) {
            d.settle(r, true);
            // The pointer is on a row, but the key was not found: the result is false and agrees
            // with found().
            return false;
        }
        // past the last key: the buffered new rows follow, then end of file
        for (qint64 nr : d.newRows) {
            if (d.exprFailed)
                break;
            // Reached when no stored row follows. The first new row that passes the filter is
            // taken, in the order appended.
            if (d.visibleAt(nr)) {
                d.settle(nr, true);
                return false;
            }
        }
    }
    d.settleEof(false);
    return false;
}

bool WorkArea::setFilter(const QString& expression)
{
    Impl& d = *d_;
    // A blank text removes the expression but not a predicate; clearFilter() removes both.
    if (expression.trimmed().isEmpty()) {
        d.filter.reset();
        d.filterText.clear();
        return true;
    }
    QString why;
    auto e = d.session->compile(expression, d.ctx(), &why);
    // The new expression replaces the old one after it has compiled, so a mistake in it leaves the
    // previous filter working.
    if (!e)
        return d.fail(why);
    d.filter = std::move(e);
    d.filterText = expression;
    return true;
}

// Independent of the expression: filterText() does not show a predicate, and setting one leaves
// the expression in place.
void WorkArea::setFilter(Predicate predicate) { d_->predicate = std::move(predicate); }

void WorkArea::clearFilter()
{
    d_->filter.reset();
    d_->filterText.clear();
    d_->predicate = nullptr;
}

QString WorkArea::filterText() const { return d_->filterText; }

bool WorkArea::isVisible()
{
    Impl& d = *d_;
    if (!d.hasRow())
        return false;
    // Evaluates the filter without leaving the row, so asking about visibility does not write a
    // row buffer.
    d.beginMove();
    return d.visibleAt(d.recno);
}

}  // namespace dufo
