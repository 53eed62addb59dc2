// Table: the record context of tag expressions, pending entries, tags created and dropped, orders.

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

// ---------------------------------------------------------------- RecordContext

int RecordContext::bind(const QString& a, const QString& name)
{
    // An unqualified name is looked up in this table. A qualified one has to carry this table's
    // alias, in any letter case; otherwise the name counts as not found even when a field of that
    // name exists here.
    if (!a.isEmpty() && a.compare(alias, Qt::CaseInsensitive) != 0)
        return -1;
    return dbf ? dbf->fieldIndex(name) : -1;
}

Value RecordContext::get(int slot)
{
    if (!dbf || record.isEmpty())
        return {};
    // A value that cannot be read becomes a default Value, the same result as with no table or an
    // empty record.
    auto v = dbf->value(record, slot);
    return v ? *v : Value();
}

std::optional<Value::Type> RecordContext::typeOf(int slot) const
{
    // The range test comes first because fields() is indexed directly. The -1 that bind gives for
    // an unknown name therefore ends here as no type.
    if (!dbf || slot < 0 || slot >= dbf->fieldCount())
        return std::nullopt;
    return valueTypeOf(dbf->fields()[slot].type);
}

int RecordContext::bindArea(const QString& a)
{
    // The context knows one area only, numbered 0: the empty alias and the table's own alias both
    // mean it. deleted and recno can thus ignore their area argument.
    return a.isEmpty() || a.compare(alias, Qt::CaseInsensitive) == 0 ? 0 : -1;
}

bool RecordContext::deleted(int) { return DbfFile::isDeleted(record); }
qint64 RecordContext::recno(int) { return recnoNow; }

// ---------------------------------------------------------------- PendingEntries

void PendingEntries::add(QByteArrayView key, std::uint32_t recno, bool unique)
{
    batch.add(key, recno);
    // The set holds its own copy of the key, so it does not depend on the caller's buffer.
    if (unique)
        uniqueKeys.insert(key.toByteArray());
}

void PendingEntries::clear()
{
    batch.clear();
    uniqueKeys.clear();
}

// ---------------------------------------------------------------- Table: tags

bool Table::hasIndex() const { return d_->index.isOpen(); }

bool Table::Impl::failNoTag(const QString& name)
{
    // The message can be built without an open table; the table name is then empty.
    return fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(dbf ? dbf->tableName() : QString(), name));
}

CompiledTag* Table::Impl::tagOrFail(QStringView name)
{
    CompiledTag* t = findTag(name);
    if (!t)
        failNoTag(name.toString());
    return t;
}

std::vector<TagDef> Table::tags()
{
    std::vector<TagDef> out;
    for (const CompiledTag& t : d_->tags)
        out.push_back(t.def);
    return out;
}

std::optional<TagDef> Table::tagDef(QStringView name)
{
    // An unknown name gives an empty result and sets no error here, unlike the methods that go
    // through tagOrFail.
    if (CompiledTag* t = d_->findTag(name))
        return t->def;
    return std::nullopt;
}

bool Table::createTag(const TagDef& def)
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    // The hook is asked before any lock is taken or the index is touched, so a refusal leaves
    // nothing to undo.
    if (!d.hookChange())
        return false;
    if (d.shared() && !d.openLockFd(true))
        return false;
    // Held until the method returns, so the load, the flush and the final check all run under it.
    const TagChangeLock lock(d);
    if (!lock.held())
        return false;
    // Looked at only once the lock is held: until then another user could still change the set of
    // tags.
    if (d.shared() && d.index.isOpen() && !d.checkIndex(true, nullptr))
        return false;
    // An index file that has content but is not open yet is attached before ensureIndexFile runs
    // and before names are compared.
    if (!d.index.isOpen() && QFileInfo(d.indexPath).size() > 0 && !d.attachIndex())
        return false;
    if (!d.ensureIndexFile())
        return false;
    // The duplicate test waits until the index has been checked or attached, since those steps can
    // bring in tags that the list did not hold before.
    if (d.findTag(def.name))
        return d.fail(TableError::BadTag, QStringLiteral("%1: tag %2 exists").arg(tableName(), def.name.toUpper()));
    CompiledTag ct;
    QString why;
    if (!d.compileTag(def, ct, &why))
        return d.fail(TableError::BadExpression, why);
    // An open batch goes without a write of its own here; dropTag follows the same rule.
    if (!d.batchOpen && !d.index.beginWrite())
        return d.failIndex(QStringLiteral("index"));
    auto h = d.index.createTag(ct.def);
    if (!h) {
        const bool r = d.fail(TableError::BadTag, d.index.errorText());
        d.flushIndexNow();
        return r;
    }
    ct.handle = *h;
    if (!d.loadTag(ct)) {
        // The first error is saved because dropping the half-made tag and flushing can replace it.
        // The caller has to see why the load failed, for instance the duplicate key and its
        // record, not the outcome of the cleanup.
        const TableError k = d.err;
        const QString t = d.errText;
        const std::uint32_t cr = d.conflictRecno;
        d.index.dropTag(ct.def.name);
        d.flushIndexNow();
        d.err = k;
        d.errText = t;
        d.conflictRecno = cr;
        d.conflictTag = k == TableError::DuplicateKey ? ct.def.name : QString();
        return false;
    }
    // The tag enters the list only after its load succeeded. The new epoch makes open orders look
    // up their tag again at the next step, as handles and positions in the list may have changed.
    d.tags.push_back(std::move(ct));
    ++d.epoch;
    if (!d.flushIndexNow())
        return false;
    d.checkTagsAgree();
    return true;
}

bool Table::dropTag(QStringView name)
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (!d.hookChange())
        return false;
    if (!d.index.isOpen())
        return d.failNoTag(name.toString());
    const TagChangeLock lock(d);
    if (!lock.held())
        return false;
    if (d.shared() && !d.checkIndex(true, nullptr))
        return false;
    CompiledTag* t = d.findTag(name);
    if (!t)
        return d.failNoTag(name.toString());
    if (!d.batchOpen && !d.index.beginWrite())
        return d.failIndex(QStringLiteral("index"));
    // The index lets go of the tag first; if that fails, the list still holds it and the two
    // agree.
    if (!d.index.dropTag(t->def.name))
        return d.failIndex(QStringLiteral("tag %1").arg(t->def.name));
    // t points into the vector, so the difference to its start is the position to erase. After
    // this line t must not be used.
    d.tags.erase(d.tags.begin() + (t - d.tags.data()));
    ++d.epoch;
    if (!d.flushIndexNow())
        return false;
    d.checkTagsAgree();
    return true;
}

bool Table::reindex()
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (!d.hookChange())
        return false;
    // With no open index, no remembered definitions and no index file there is nothing to rebuild,
    // which counts as success.
    if (!d.index.isOpen() && d.knownDefs.empty() && !QFileInfo::exists(d.indexPath))
        return true;
    if (d.shared() && !d.openLockFd(true))
        return false;
    const TagChangeLock lock(d);
    if (!lock.held())
        return false;
    if (d.shared() && d.index.isOpen() && !d.checkIndex(true, nullptr))
        return false;
    if (!d.rebuild())
        return false;
    d.checkTagsAgree();
    return true;
}

std::optional<TableOrder> Table::order(QStringView tag, std::optional<bool> descending)
{
    Impl& d = *d_;
    d.clearError();
    // The read bracket surrounds the lookup so that the tag is sought in a list that beginRead has
    // accepted.
    if (!d.beginRead())
        return std::nullopt;
    CompiledTag* t = d.findTag(tag);
    d.endRead();
    if (!t) {
        d.failNoTag(tag.toString());
        return std::nullopt;
    }
    TableOrder o;
    o.table_ = this;
    o.tag_ = t->def.name;
    // Without a wish of the caller the tag's own direction applies. An explicit false walks a
    // descending tag in ascending order.
    o.desc_ = descending.value_or(t->def.descending);
    // Zero marks an order that has not stepped yet. Its cursor is opened by the first step, which
    // then has no old position to restore.
    o.epoch_ = 0;
    return o;
}

QByteArray Table::seekKey(QStringView tag, const Value& value)
{
    if (CompiledTag* t = d_->findTag(tag))
        return d_->seekKey(*t, value);
    d_->failNoTag(tag.toString());
    // An unknown tag still yields a key, in the general encoding, but with BadTag set; a caller
    // has to look at the error to tell the two cases apart.
    return keys::encodeValue(value);
}

std::optional<Value> Table::keyValue(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->tagOrFail(tag);
    if (!t)
        return std::nullopt;
    return d_->evalKey(*t, record, recno);
}

std::optional<QByteArray> Table::keyOf(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->tagOrFail(tag);
    if (!t)
        return std::nullopt;
    auto k = d_->encodeKey(*t, record, recno);
    // The key is cut to the length the open index allows: with a limit of 100, a key of 130 bytes
    // comes back as its first 100, while shorter keys stay whole.
    if (k && d_->index.isOpen())
        *k = k->left(d_->index.maxKeyLength());
    return k;
}

std::optional<bool> Table::inTag(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->tagOrFail(tag);
    if (!t)
        return std::nullopt;
    return d_->evalFor(*t, record, recno);
}

// ---------------------------------------------------------------- TableOrder

template <class F>
bool TableOrder::step(F&& f)
{
    // The moves below all run through here: bracket the read, renew the cursor if the tags
    // changed, apply the move, then sort a plain miss from an index failure.
    if (!table_)
        return false;
    Table::Impl& d = *table_->d_;
    d.clearError();
    if (!d.beginRead())
        return false;
    if (epoch_ != d.epoch || !cursor_.isValid()) {
        CompiledTag* t = d.findTag(tag_);
        if (!t) {
            d.endRead();
            cursor_ = IndexCursor();
            return d.failNoTag(tag_);
        }
        // After a change of the tags the new cursor is first put at the entry where the old one
        // stood, so that next and prev go on from there instead of starting over. An order that
        // was at its end, or has not stepped yet, gets a fresh cursor.
        IndexCursor c = t->handle.cursor(desc_);
        if (epoch_ != 0 && !cursor_.atEnd())
            c.seekEntry(cursor_.key(), cursor_.recno());
        cursor_ = c;
        epoch_ = d.epoch;
    }
    const bool on = f(cursor_);
    if (!on) {
        // False can simply mean the end of the tag or no match, which returns without an error.
        // Only these three kinds are failures, and they also stop further use of the index.
        const IndexError k = d.index.errorKind();
        if (k == IndexError::Corrupt || k == IndexError::Io || k == IndexError::Dirty) {
            d.failIndex(QStringLiteral("tag %1").arg(tag_));
            d.indexUsable = false;
        }
    }
    d.endRead();
    return on;
}

bool TableOrder::collect(QByteArrayView low, QByteArrayView high, std::vector<std::uint32_t>& out,
                         std::size_t limit, bool* more)
{
    if (more)
        *more = false;
    // Only the tag's name is handed on: the order's direction does not count here and its cursor
    // stays where it is.
    return table_ && table_->collect(tag_, low, high, out, limit, more);
}

bool Table::collect(QStringView tag, QByteArrayView low, QByteArrayView high,
                    std::vector<std::uint32_t>& out, std::size_t limit, bool* more)
{
    if (more)
        *more = false;
    Impl& d = *d_;
    d.clearError();
    if (!d.beginRead())
        return false;
    CompiledTag* t = d.findTag(tag);
    if (!t) {
        d.endRead();
        return d.failNoTag(tag.toString());
    }
    bool ok = t->handle.collect(low, high, out, limit, more);
    if (!ok) {
        // The kind is taken before failIndex turns it into a table error. Unlike in step, any
        // false from collect is reported as a failure.
        const IndexError k = d.index.errorKind();
        ok = d.failIndex(QStringLiteral("tag %1").arg(tag.toString()));
        if (k == IndexError::Corrupt || k == IndexError::Io || k == IndexError::Dirty)
            d.indexUsable = false;
    }
    d.endRead();
    return ok;
}

bool TableOrder::first() { return step([](IndexCursor& c) { return c.first(); }); }
bool TableOrder::last() { return step([](IndexCursor& c) { return c.last(); }); }
bool TableOrder::seek(QByteArrayView key) { return step([key](IndexCursor& c) { return c.seek(key); }); }
bool TableOrder::seekExact(QByteArrayView key) { return step([key](IndexCursor& c) { return c.seekExact(key); }); }
bool TableOrder::seekEntry(QByteArrayView key, std::uint32_t recno)
{
    // The record number tells apart rows that share the same key.
    return step([key, recno](IndexCursor& c) { return c.seekEntry(key, recno); });
}
bool TableOrder::next() { return step([](IndexCursor& c) { return c.next(); }); }
bool TableOrder::prev() { return step([](IndexCursor& c) { return c.prev(); }); }

}  // namespace dufo
