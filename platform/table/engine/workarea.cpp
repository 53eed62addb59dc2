#include "platform/table/engine/workarea_impl.h"

#include "platform/table/engine/table_impl.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/keys.h"
#include "platform/value/runtime.h"

namespace dufo {

bool RowState::anyFieldChanged() const
{
    for (bool c : changed)
        if (c)
            return true;
    return false;
}

// ---------------------------------------------------------------- Impl: basics

bool WorkArea::Impl::fail(const QString& text)
{
    error = text;
    return false;
}

bool WorkArea::Impl::failTable()
{
    return fail(table->lastError());
}

bool WorkArea::Impl::failExpression(const QString& text, const QString& why)
{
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
    if (buffering != Buffering::OptimisticRow || buffer.empty())
        return true;
    CommitResult r = self->write(true, false);
    if (!r.ok())
        return fail(r.message);
    return true;
}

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

WorkArea::Impl::Anchor WorkArea::Impl::anchor(qint64 r)
{
    if (!needAnchor && !order->atEnd() && qint64(order->recno()) == r)
        return Anchor::On;
    needAnchor = false;
    QByteArray rec;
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
    moveChildren();
}

void WorkArea::Impl::takeWritten(qint64 r)
{
    Table::Impl& t = table->impl();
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

bool WorkArea::Impl::firstVisible(qint64& r)
{
    bool on = toFirst(r);
    while (on && hiddenAt(r))
        on = toNext(r);
    return on && !exprFailed;
}

void WorkArea::Impl::moveChildren()
{
    if (relations.empty() || relationDepth > 8)
        return;
    ++relationDepth;
    for (Relation& rel : relations) {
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
            continue;
        }
        Impl& child = *rel.child->d_;
        child.relatedMove(*v);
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
    if (!leaveRow())
        return;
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

// ---------------------------------------------------------------- WorkArea

WorkArea::WorkArea(DataSession& session, int slot, const QString& alias, std::unique_ptr<Table> table,
                   bool cursor)
    : d_(std::make_unique<Impl>())
{
    d_->self = this;
    d_->session = &session;
    d_->slot = slot;
    d_->alias = alias.toUpper();
    d_->table = std::move(table);
    d_->cursor = cursor;
    d_->blank = d_->table->blankRecord();
    for (int i = 0; i < d_->table->fieldCount(); ++i) {
        auto v = d_->table->value(d_->blank, i);
        d_->blankValues.push_back(v ? *v : Value());
    }
}

WorkArea::~WorkArea()
{
    close();
}

bool WorkArea::close()
{
    if (!d_->table)
        return true;
    if (d_->buffering == Buffering::OptimisticRow && !d_->buffer.empty())
        write(true, false);
    d_->buffer.clear();
    d_->newRows.clear();
    d_->relations.clear();
    d_->filter.reset();
    d_->context.reset();
    d_->order.reset();
    const bool ok = d_->table->close();
    if (!ok)
        d_->failTable();
    d_->table.reset();
    return ok;
}

QString WorkArea::alias() const { return d_->alias; }
int WorkArea::slot() const { return d_->slot; }
DataSession& WorkArea::session() const { return *d_->session; }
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

bool WorkArea::goTop()
{
    d_->beginMove();
    if (!d_->leaveRow())
        return false;
    d_->knownCount = 0;
    d_->found = false;
    qint64 r = 0;
    if (d_->firstVisible(r))
        d_->settle(r, true);
    else
        d_->settleEof(true);
    return d_->moved(true);
}

bool WorkArea::goBottom()
{
    d_->beginMove();
    if (!d_->leaveRow())
        return false;
    d_->knownCount = 0;
    d_->found = false;
    qint64 r = 0;
    bool on = d_->toLast(r);
    while (on && d_->hiddenAt(r))
        on = d_->toPrev(r);
    if (on && !d_->exprFailed)
        d_->settle(r, true);
    else
        d_->settleEof(true);
    return d_->moved(true);
}

bool WorkArea::skip(qint64 n)
{
    Impl& d = *d_;
    if (n == 0)
        return refresh();
    if (n > 0 && d.eof)
        return d.fail(QStringLiteral("End of file encountered."));
    if (n < 0 && d.bof && !d.eof)
        return d.fail(QStringLiteral("Beginning of file encountered."));
    d.beginMove();
    if (!d.leaveRow())
        return false;
    d.found = false;
    qint64 r = d.recno;
    if (n > 0) {
        for (qint64 i = 0; i < n; ++i) {
            bool on = d.toNext(r);
            while (on && d.hiddenAt(r))
                on = d.toNext(r);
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
        if (d.eof && i == 0) {
            on = d.toLast(r);
        } else {
            on = d.toPrev(r);
        }
        while (on && d.hiddenAt(r))
            on = d.toPrev(r);
        if (d.exprFailed) {
            d.settleEof(false);
            return d.moved(true);
        }
        if (!on) {
            // Before the first visible row: stay on it with BOF set.
            qint64 top = 0;
            if (d.firstVisible(top)) {
                d.settle(top, true);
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
    if (r == d.recno && d.hasRow())
        return refresh();
    d.beginMove();
    if (!d.leaveRow())
        return false;
    d.found = false;
    if (r < 0) {
        if (!d.buffered(r))
            return d.fail(QStringLiteral("Record is out of range."));
    } else if (r == 0 || r > qint64(d.count())) {
        return d.fail(QStringLiteral("Record is out of range."));
    }
    d.needAnchor = true;
    d.settle(r);
    return !d.exprFailed && (d.error.isEmpty() || d.table->errorKind() == TableError::None);
}

bool WorkArea::refresh()
{
    Impl& d = *d_;
    if (!d.table->refresh())
        return d.failTable();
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
    auto o = d.table->order(tag.trimmed(), descending);
    if (!o)
        return d.failTable();
    d.order = *o;
    d.needAnchor = true;
    return true;
}

QString WorkArea::order() const { return d_->order ? d_->order->tagName() : QString(); }
bool WorkArea::isDescending() const { return d_->order && d_->order->isDescending(); }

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
    if (!key.isNull() && textKey != textValue)
        return d.fail(QStringLiteral("%1: the seek value does not match the type of tag %2").arg(d.alias, tag));
    d.found = false;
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
        const QString s = exact ? rt::rtrim(given) : given;
        // A STR() tag holds its texts as bytes; others hold Czech sort keys.
        const bool raw = ct->enc.rawText;
        const QByteArray lower = d.table->impl().seekKey(*ct, Value(s));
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
            on = o.seek(upperBound());
            while (on && o.key() >= upperBound())
                on = o.next();
        }
        landing = o;
        const QString want = exact ? rt::rtrim(s) : s;
        bool firstEntry = true;
        while (on) {
            const QByteArray k = o.key();
            if (asc ? (!firstEntry && k >= upperBound()) : k < lower)
                break;
            const std::uint32_t r = o.recno();
            if (!d.table->readRecord(r, d.record))
                return d.failTable();
            // The key of exactly the value matches; otherwise compare the key's text (a whole
            // STR() key is that text).
            bool match = k == lower || k == full;
            if (!match && raw && k.size() < maxKey) {
                const QString kt = QString::fromUtf8(k);
                match = exact ? rt::rtrim(kt) == want : kt.startsWith(want);
            } else if (!match) {
                auto kv = d.table->keyValue(tag, r, d.record);
                if (!kv)
                    return d.failTable();
                const QString kt = kv->text();
                match = exact ? rt::rtrim(kt) == want : kt.startsWith(want);
            }
            if (match && d.visibleAt(r, true)) {
                hit = r;
                break;
            }
            if (d.exprFailed)
                break;
            if (asc && firstEntry && k >= upperBound())
                break;
            firstEntry = false;
            on = o.next();
        }
    } else {
        const QByteArray k = d.table->impl().seekKey(*ct, key);
        on = o.seekExact(k);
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
            o.seek(k);
            landing = o;
        }
    }
    if (d.table->errorKind() != TableError::None)
        return d.failTable();
    d.needAnchor = false;
    if (hit) {
        d.found = true;
        d.settle(hit, true);
        return d.moved(false);
    }
    if (soft && landing && !d.exprFailed) {
        o = *landing;
        bool onL = !o.atEnd();
        qint64 r = onL ? qint64(o.recno()) : 0;
        while (onL && d.hiddenAt(r)) {
            onL = o.next();
            r = o.recno();
        }
        if (onL && !d.exprFailed) {
            d.settle(r, true);
            return false;
        }
        // past the last key: the buffered new rows follow, then end of file
        for (qint64 nr : d.newRows) {
            if (d.exprFailed)
                break;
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
    if (expression.trimmed().isEmpty()) {
        d.filter.reset();
        d.filterText.clear();
        return true;
    }
    QString why;
    auto e = d.session->compile(expression, d.ctx(), &why);
    if (!e)
        return d.fail(why);
    d.filter = std::move(e);
    d.filterText = expression;
    return true;
}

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
    d.beginMove();
    return d.visibleAt(d.recno);
}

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
    for (const auto& [f, v] : values)
        if (f < 0 || f >= fieldCount())
            return d.fail(QStringLiteral("%1: no field %2").arg(d.alias).arg(f + 1));
    if (d.buffering != Buffering::None || d.recno < 0) {
        for (const auto& [f, v] : values)
            if (!d.editField(f, v))
                return false;
        return true;
    }
    if (!d.table->replace(std::uint32_t(d.recno), values))
        return d.failTable();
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
        for (const auto& [f, v] : values) {
            auto n = d.normalise(f, v);
            if (!n)
                return false;
            b.current[std::size_t(f)] = *n;
            b.changed[std::size_t(f)] = true;
        }
        const qint64 r = d.nextNew--;
        d.buffer.emplace(r, std::move(b));
        d.newRows.push_back(r);
        d.settle(r);
        return true;
    }
    auto r = d.table->append(values);
    if (!r)
        return d.failTable();
    d.needAnchor = true;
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
    if (!d_->hasRow() || d_->recno < 0)
        return d_->fail(QStringLiteral("%1: no stored record to lock").arg(d_->alias));
    return lockRecord(std::uint32_t(d_->recno));
}

bool WorkArea::lockRecord(std::uint32_t r)
{
    Impl& d = *d_;
    const SessionSettings& s = d.session->settings();
    if (!s.multiLocks) {
        for (std::uint32_t held : d.table->lockedRecords())
            if (held != r)
                d.table->unlockRecord(held);
    }
    if (!d.table->lockRecord(r, s.locks))
        return d.fail(QStringLiteral("Record is in use by another user (%1, record %2).").arg(d.alias).arg(r));
    return true;
}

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
    if (&child == this)
        return d.fail(QStringLiteral("%1: a work area cannot be related to itself").arg(d.alias));
    QString why;
    auto e = d.session->compile(expression, d.ctx(), &why);
    if (!e)
        return d.fail(why);
    d.beginMove();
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

void WorkArea::clearRelations() { d_->relations.clear(); }

bool WorkArea::hasRelation(const WorkArea& child) const
{
    for (const Relation& r : d_->relations)
        if (r.child == &child)
            return true;
    return false;
}

}  // namespace dufo
