// Table: the index protocol (locks, checks, rebuild), tag maintenance and orders.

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

namespace {

bool sameDef(const TagDef& a, const TagDef& b)
{
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.keyExpr == b.keyExpr &&
           a.forExpr == b.forExpr && a.unique == b.unique && a.descending == b.descending;
}


}  // namespace

// ---------------------------------------------------------------- RecordContext

int RecordContext::bind(const QString& a, const QString& name)
{
    if (!a.isEmpty() && a.compare(alias, Qt::CaseInsensitive) != 0)
        return -1;
    return dbf ? dbf->fieldIndex(name) : -1;
}

Value RecordContext::get(int slot)
{
    if (!dbf || record.isEmpty())
        return {};
    auto v = dbf->value(record, slot);
    return v ? *v : Value();
}

std::optional<Value::Type> RecordContext::typeOf(int slot) const
{
    if (!dbf || slot < 0 || slot >= dbf->fieldCount())
        return std::nullopt;
    return valueTypeOf(dbf->fields()[slot].type);
}

int RecordContext::bindArea(const QString& a)
{
    return a.isEmpty() || a.compare(alias, Qt::CaseInsensitive) == 0 ? 0 : -1;
}

bool RecordContext::deleted(int) { return DbfFile::isDeleted(record); }
qint64 RecordContext::recno(int) { return recnoNow; }

// ---------------------------------------------------------------- PendingEntries

void PendingEntries::add(QByteArrayView key, std::uint32_t recno, bool unique)
{
    batch.add(key, recno);
    if (unique)
        uniqueKeys.insert(key.toByteArray());
}

void PendingEntries::clear()
{
    batch.clear();
    uniqueKeys.clear();
}

// ---------------------------------------------------------------- locks

bool Table::Impl::openLockFd(bool create)
{
    if (lockFd >= 0)
        return true;
    const QByteArray native = QFile::encodeName(indexPath);
    int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    if (create && !readOnly)
        flags |= O_CREAT;
    lockFd = ::open(native.constData(), flags, 0666);
    if (lockFd < 0)
        return fail(TableError::Io, QStringLiteral("%1: cannot open: %2").arg(indexPath, QString::fromLocal8Bit(strerror(errno))));
    return true;
}

bool Table::Impl::lockIndex(LockKind kind)
{
    if (exclusive)
        return true;
    if (lockFd < 0)
        return fail(TableError::Io, QStringLiteral("%1: index not open").arg(indexPath));
    if (lockDepth > 0) {
        if (lockKind == LockKind::Write || kind == LockKind::Read) {
            ++lockDepth;
            return true;
        }
        return fail(TableError::Other, QStringLiteral("%1: index lock upgrade").arg(indexPath));
    }
    QString why;
    if (!ofdLockWait(lockFd, kIndexLockByte, 1, kind, &why))
        return fail(TableError::LockFailed, QStringLiteral("%1: %2").arg(indexPath, why));
    lockDepth = 1;
    lockKind = kind;
    return true;
}

void Table::Impl::unlockIndex()
{
    if (exclusive || lockDepth == 0)
        return;
    if (--lockDepth == 0)
        ofdUnlock(lockFd, kIndexLockByte, 1);
}

// ---------------------------------------------------------------- index state

std::uint64_t Table::Impl::expectedStamp()
{
    return indexStamp(tableStamp, dbf->recordCount());
}

bool Table::Impl::attachIndex(bool mayRebuild, bool* needRebuild)
{
    mayRebuild = mayRebuild && !readOnly;
    auto stale = [&](const QString& why) {
        if (mayRebuild)
            return rebuild();
        if (needRebuild) {
            *needRebuild = true;
            return true;
        }
        return fail(TableError::IndexStale, why);
    };
    if (auto st = dbf->stamp())
        tableStamp = *st;
    else
        return failDbf();
    if (!index.isOpen()) {
        indexUsable = false;
        tags.clear();
        struct stat st;
        if (::stat(QFile::encodeName(indexPath).constData(), &st) == 0 && st.st_size > 0) {
            if (index.open(indexPath, readOnly)) {
                index.setDurable(false);
                indexUsable = true;
                indexJustOpened = true;
                seenCounter = index.changeCounter() - 1;  // compile the tags below
            } else {
                const IndexError k = index.errorKind();
                if (k == IndexError::Io && !index.isOpen())
                    return fail(TableError::Io, index.errorText());
                if (!index.definitionsAvailable() && knownDefs.empty()) {
                    // Not an index we can make again: the table works without one.
                    warnings << index.errorText();
                    index = IndexFile();
                    return true;
                }
                return stale(index.errorText());
            }
        } else {
            if (knownDefs.empty())
                return true;
            return stale(QStringLiteral("%1: the index is missing").arg(indexPath));
        }
    }
    return checkIndex(mayRebuild, needRebuild);
}

bool Table::Impl::checkIndex(bool writeLocked, bool* needRebuild)
{
    auto stale = [&](const QString& why) {
        if (writeLocked && !readOnly)
            return rebuild();
        if (needRebuild) {
            *needRebuild = true;
            return true;
        }
        return fail(TableError::IndexStale, why);
    };
    if (!index.isOpen()) {
        if (writeLocked && !readOnly)
            return attachIndex();
        if (QFileInfo::exists(indexPath) || !knownDefs.empty())
            return stale(QStringLiteral("%1: the index is not open").arg(indexPath));
        return true;
    }
    // Just opened under this lock: the header is as read; the count was read by the table's
    // open a moment before (when the stamp disagrees it is read again before judging).
    const bool indexFresh = std::exchange(indexJustOpened, false);
    bool countFresh = std::exchange(countJustRead, false);
    if (shared()) {
        if ((!indexFresh && !index.refresh()) || !indexUsable)
            return stale(index.errorText());
        // An index unchanged since it was last found to match: a reader needs no more, and
        // neither does a writer that holds the table lock (nobody else changed the table).
        const bool same = verified && index.changeCounter() == verifiedCounter;
        if (same && (!writeLocked || dbf->isTableLocked()))
            return true;
        if (!countFresh && !dbf->refresh())
            return failDbf();
    } else if (!indexUsable) {
        return stale(QStringLiteral("%1: the index is damaged").arg(indexPath));
    }
    if (!batchOpen && index.stamp() != expectedStamp() && countFresh && shared()) {
        if (!dbf->refresh())
            return failDbf();
    }
    if (!batchOpen && index.stamp() != expectedStamp()) {
        verified = false;
        return stale(QStringLiteral("%1: the index does not match the table").arg(indexPath));
    }
    // Keys of an older encoding are made again (a read-only open reads them as they are).
    if (!batchOpen && !readOnly && index.keyFormat() != kKeyFormat) {
        verified = false;
        return stale(QStringLiteral("%1: the index holds keys of an older format").arg(indexPath));
    }
    if (!syncTags())
        return false;
    verified = true;
    verifiedCounter = index.changeCounter();
    indexedCount = dbf->recordCount();
    return true;
}

bool Table::Impl::compileExpressions(CompiledTag& out, QString* why)
{
    expr::Error e;
    const TagDef& def = out.def;
    out.key = expr::Expression::compile(def.keyExpr, &e);
    if (!out.key || !out.key->bind(ctx, &e)) {
        *why = QStringLiteral("tag %1: key %2: %3").arg(out.def.name, def.keyExpr, e.toString());
        out.key.reset();
        return false;
    }
    out.filter.reset();
    if (!def.forExpr.trimmed().isEmpty()) {
        out.filter = expr::Expression::compile(def.forExpr, &e);
        if (!out.filter || !out.filter->bind(ctx, &e)) {
            *why = QStringLiteral("tag %1: filter %2: %3").arg(out.def.name, def.forExpr, e.toString());
            out.key.reset();
            out.filter.reset();
            return false;
        }
    }
    return true;
}

bool Table::Impl::compileTag(const TagDef& def, CompiledTag& out, QString* why)
{
    out.def = def;
    out.def.name = def.name.toUpper();
    out.key.reset();
    out.filter.reset();
    // STR() keys are kept as their text's bytes in indexes of the current key format.
    bool raw = false;
    out.plan = planKey(def.keyExpr, *dbf, alias, &raw);
    const std::uint32_t format = index.isOpen() ? index.keyFormat() : kKeyFormat;
    out.keyFormat = format;
    out.enc.compactNumbers = format >= 2;
    if (out.plan.kind == KeyPlan::Kind::Str && format < 1)
        out.plan = KeyPlan();
    if (out.plan.kind != KeyPlan::Kind::Evaluate && def.forExpr.trimmed().isEmpty()) {
        // The plan tells the fields read and the key's type: the expression (valid by its
        // form) is compiled when a key value is asked for.
        out.fields.clear();
        for (const KeyPlan::Part& p : out.plan.parts)
            if (std::find(out.fields.begin(), out.fields.end(), p.index) == out.fields.end())
                out.fields.push_back(p.index);
        out.usesDeleted = out.usesRecno = false;
        out.enc.rawText = out.plan.kind == KeyPlan::Kind::Str;
        out.keyType = Value::Type::Text;
        if (out.plan.kind == KeyPlan::Kind::Field)
            out.keyType = valueTypeOf(out.plan.parts.front().field.def.type).value_or(Value::Type::Text);
        if (out.keyType == Value::Type::Integer)
            out.keyType = Value::Type::Number;
        return true;
    }
    if (!compileExpressions(out, why))
        return false;
    // What the tag reads, so that a change of other fields leaves it alone.
    out.fields.clear();
    for (const expr::Expression* x : {out.key.get(), out.filter.get()}) {
        if (!x)
            continue;
        for (const expr::NameRef& n : x->names()) {
            const int f = (n.alias.isEmpty() || n.alias.compare(alias, Qt::CaseInsensitive) == 0)
                              ? dbf->fieldIndex(n.name)
                              : -1;
            if (f >= 0 && std::find(out.fields.begin(), out.fields.end(), f) == out.fields.end())
                out.fields.push_back(f);
        }
    }
    const QString all = def.keyExpr + QLatin1Char(' ') + def.forExpr;
    out.usesDeleted = all.contains(QLatin1String("DELE"), Qt::CaseInsensitive);
    out.usesRecno = all.contains(QLatin1String("RECN"), Qt::CaseInsensitive);
    // The key's type, from a blank row (text when it cannot be told).
    expr::Error e;
    const QByteArray blank = dbf->blankRecord();
    ctx.record = blank;
    ctx.recnoNow = 0;
    auto v = out.key->evaluate(ctx, &e);
    ctx.record = {};
    out.keyType = v && !v->isNull() ? v->type() : Value::Type::Text;
    if (out.keyType == Value::Type::Integer)
        out.keyType = Value::Type::Number;
    out.enc.rawText = raw && out.keyType == Value::Type::Text && format >= 1;
    return true;
}

bool Table::Impl::syncTags()
{
    if (!index.isOpen())
        return true;
    if (index.changeCounter() == seenCounter)
        return true;
    const std::vector<TagDef> defs = index.tags();
    bool same = defs.size() == tags.size();
    for (std::size_t i = 0; same && i < defs.size(); ++i)
        same = sameDef(defs[i], tags[i].def) && tags[i].keyFormat == index.keyFormat() && tags[i].handle.isValid() &&
               tags[i].handle.name().compare(defs[i].name, Qt::CaseInsensitive) == 0;
    if (same) {
        seenCounter = index.changeCounter();
        return true;
    }
    std::vector<CompiledTag> next;
    next.reserve(defs.size());
    for (const TagDef& def : defs) {
        CompiledTag ct;
        auto old = std::find_if(tags.begin(), tags.end(), [&](const CompiledTag& t) {
            return sameDef(t.def, def) && t.keyFormat == index.keyFormat();
        });
        if (old != tags.end()) {
            ct = std::move(*old);
        } else {
            QString why;
            if (!compileTag(def, ct, &why))
                return fail(TableError::BadExpression, QStringLiteral("%1: %2").arg(indexPath, why));
        }
        auto h = index.tag(def.name);
        if (!h)
            return failIndex(QStringLiteral("tag %1").arg(def.name));
        ct.handle = *h;
        next.push_back(std::move(ct));
    }
    tags = std::move(next);
    seenCounter = index.changeCounter();
    ++epoch;
    checkTagsAgree();
    return true;
}

bool Table::Impl::rebuild()
{
    if (readOnly)
        return fail(TableError::IndexStale, QStringLiteral("%1: the index does not match the table").arg(indexPath));
    std::vector<TagDef> defs;
    const bool fromIndex = index.isOpen() && index.definitionsAvailable();
    if (fromIndex)
        defs = index.tags();
    else if (!tags.empty())
        for (const CompiledTag& t : tags)
            defs.push_back(t.def);
    else
        defs = knownDefs;
    if (exclusive && !dbf->flush())
        return failDbf();
    if (auto s = dbf->stamp())
        tableStamp = *s;
    else
        return failDbf();
    tags.clear();
    indexUsable = false;
    verified = false;
    batchOpen = false;
    marked = false;
    pendingBytes = 0;
    bool ok = fromIndex && index.dropAll();
    if (!ok) {
        if (!index.create(indexPath))
            return fail(TableError::Io, index.errorText());
        indexCreated = true;
    }
    index.setDurable(false);
    if (!index.beginWrite() || !index.setKeyFormat(kKeyFormat))
        return failIndex(QStringLiteral("index"));
    ++rebuilds;
    return buildTags(defs);
}

bool Table::Impl::buildTags(const std::vector<TagDef>& defs)
{
    std::vector<CompiledTag> built;
    for (const TagDef& def : defs) {
        CompiledTag ct;
        QString why;
        if (!compileTag(def, ct, &why)) {
            warnings << why;
            continue;
        }
        auto h = index.createTag(ct.def);
        if (!h) {
            warnings << index.errorText();
            continue;
        }
        ct.handle = *h;
        built.push_back(std::move(ct));
    }
    const std::size_t n = built.size();
    if (n > 0 && dbf->recordCount() > 0) {
        std::vector<IndexKeyBatch> batches(n);
        std::vector<std::vector<std::pair<QByteArray, std::uint32_t>>> uniques(n);
        const int maxKey = index.maxKeyLength();
        bool evalFailed = false;
        const bool scanned = dbf->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
            for (std::size_t i = 0; i < n; ++i) {
                CompiledTag& t = built[i];
                auto in = evalFor(t, rec, recno);
                if (!in) {
                    evalFailed = true;
                    continue;
                }
                if (!*in)
                    continue;
                auto key = encodeKey(t, rec, recno);
                if (!key) {
                    evalFailed = true;
                    continue;
                }
                if (t.def.unique)
                    uniques[i].emplace_back(key->left(maxKey), recno);
                else
                    batches[i].add(*key, recno);
            }
            return true;
        });
        if (!scanned)
            return failDbf();
        if (evalFailed)
            warnings << QStringLiteral("%1: some rows have no key").arg(indexPath);
        for (std::size_t i = 0; i < n; ++i) {
            InsertResult r;
            if (built[i].def.unique) {
                auto& v = uniques[i];
                std::sort(v.begin(), v.end());
                // A candidate key held twice (by another program): the first row keeps it.
                auto end = std::unique(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first == b.first; });
                if (end != v.end())
                    warnings << QStringLiteral("tag %1: repeated keys left out").arg(built[i].def.name);
                v.erase(end, v.end());
                r = built[i].handle.bulkLoad(v);
            } else {
                r = built[i].handle.bulkLoad(batches[i]);
            }
            if (r != InsertResult::Inserted)
                return failIndex(QStringLiteral("tag %1").arg(built[i].def.name));
        }
    }
    tags = std::move(built);
    indexUsable = true;
    indexedCount = dbf->recordCount();
    if (!flushIndexNow())
        return false;
    ++epoch;
    checkTagsAgree();
    return true;
}

bool Table::Impl::flushIndexNow()
{
    if (!materialize())
        return false;
    if (exclusive && !dbf->flush())
        return failDbf();
    if (!index.setStamp(expectedStamp()))
        return failIndex(QStringLiteral("index stamp"));
    if (!index.flush())
        return failIndex(QStringLiteral("index flush"));
    batchOpen = false;
    seenCounter = index.changeCounter();
    verified = true;
    verifiedCounter = seenCounter;
    return true;
}

bool Table::Impl::ensureIndexFile()
{
    if (index.isOpen())
        return true;
    if (!index.create(indexPath))
        return fail(TableError::Io, index.errorText());
    indexCreated = true;
    index.setDurable(false);
    if (!index.setKeyFormat(kKeyFormat))
        return failIndex(QStringLiteral("index"));
    tags.clear();
    indexUsable = true;
    indexedCount = dbf->recordCount();
    ++epoch;
    return flushIndexNow();
}

bool Table::Impl::loadTag(CompiledTag& t)
{
    std::vector<std::pair<QByteArray, std::uint32_t>> entries;
    bool failed = false;
    const int maxKey = index.maxKeyLength();
    if (dbf->recordCount() > 0) {
        const bool scanned = dbf->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
            auto in = evalFor(t, rec, recno);
            if (!in) {
                failed = true;
                return false;
            }
            if (!*in)
                return true;
            auto key = encodeKey(t, rec, recno);
            if (!key) {
                failed = true;
                return false;
            }
            entries.emplace_back(key->left(maxKey), recno);
            return true;
        });
        if (!scanned)
            return failDbf();
    }
    if (failed)
        return false;
    if (t.def.unique) {
        std::sort(entries.begin(), entries.end());
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].first == entries[i - 1].first) {
                conflictRecno = entries[i].second;
                conflictTag = t.def.name;
                return fail(TableError::DuplicateKey,
                            QStringLiteral("tag %1: rows %2 and %3 have the same key")
                                .arg(t.def.name)
                                .arg(entries[i - 1].second)
                                .arg(entries[i].second));
            }
    }
    if (t.handle.bulkLoad(entries) != InsertResult::Inserted)
        return failIndex(QStringLiteral("tag %1").arg(t.def.name));
    return true;
}

// ---------------------------------------------------------------- sequences

bool Table::Impl::beginRead()
{
    if (!dbf)
        return fail(TableError::NotOpen, QStringLiteral("table not open"));
    if (exclusive) {
        if (index.isOpen() && !indexUsable && !rebuild())
            return false;
        return materialize();
    }
    if (lockDepth > 0)
        return true;  // inside a write sequence: checked there
    // Under a checked table lock nobody else writes the table or the index (writers need row
    // locks, tag changes the table lock, and a matching index gives no one cause to rebuild).
    if (tableLockChecked && dbf->isTableLocked() && index.isOpen() && indexUsable)
        return true;
    if (lockFd < 0) {
        if (!QFileInfo::exists(indexPath))
            return true;  // no index: record order only
        if (!openLockFd(false))
            return false;
    }
    for (int round = 0; round < 3; ++round) {
        if (!lockIndex(LockKind::Read))
            return false;
        bool need = false;
        if (!checkIndex(false, &need)) {
            unlockIndex();
            return false;
        }
        if (!need)
            return true;
        unlockIndex();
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
    if (exclusive) {
        if (index.isOpen() && !indexUsable && !rebuild())
            return false;
        return true;
    }
    if (lockFd < 0) {
        if (!QFileInfo::exists(indexPath))
            return true;  // no index
        if (!openLockFd(false))
            return false;
    }
    if (!lockIndex(LockKind::Write))
        return false;
    if (!checkIndex(true, nullptr)) {
        unlockIndex();
        return false;
    }
    return true;
}

bool Table::Impl::markIndex()
{
    if (!index.isOpen() || !indexUsable)
        return true;
    DUFO_ASSERT(indexWriteLocked(), "the index is marked dirty only under its write lock");
    bool& open = exclusive ? batchOpen : marked;
    if (open)
        return true;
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
        if (existing == 0 || b.size() * 4 >= existing) {
            // The tree's entries join the pending ones and all are loaded anew.
            if (existing > 0) {
                IndexCursor c = t.handle.cursor(false);
                for (bool on = c.first(); on; on = c.next())
                    b.add(c.key(), c.recno());
            }
            r = t.handle.bulkLoad(b);
        } else {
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
    bool ok = true;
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
        if (!ok)
            indexUsable = false;
    }
    marked = false;
    unlockIndex();
    return ok;
}

void Table::Impl::abortWrite()
{
    endWrite(false);
}

// ---------------------------------------------------------------- keys

std::optional<Value> Table::Impl::evalKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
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
    ctx.record = {};
    if (!v)
        fail(TableError::BadExpression, QStringLiteral("tag %1: %2").arg(t.def.name, e.toString()));
    return v;
}

std::optional<bool> Table::Impl::evalFor(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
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
    return v->type() == Value::Type::Logical && v->logical();
}

bool Table::Impl::encodeKeyInto(CompiledTag& t, QByteArrayView record, std::uint32_t recno, QByteArray& out)
{
    if (t.plan.kind != KeyPlan::Kind::Evaluate && record.size() == dbf->recordLength()) {
        planKeyBytes(t.plan, t.enc, record, *codePage, out);
    } else {
        auto v = evalKey(t, record, recno);
        if (!v)
            return false;
        out = encodeKeyValue(*v, t.enc);
    }
    const int maxKey = index.maxKeyLength();
    if (out.size() > maxKey)
        out.truncate(maxKey);
    return true;
}

std::optional<QByteArray> Table::Impl::encodeKey(CompiledTag& t, QByteArrayView record, std::uint32_t recno)
{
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
    for (CompiledTag& t : tags)
        if (QStringView(t.def.name).compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool Table::Impl::planChanges(QByteArrayView oldRec, QByteArrayView newRec, std::uint32_t recno,
                              TagChanges& out)
{
    out.clear();
    if (fieldSpans.empty()) {
        const int n = dbf->fieldCount();
        for (int i = 0; i < n; ++i) {
            const int off = dbf->fieldOffset(i);
            const int end = i + 1 < n ? dbf->fieldOffset(i + 1) : dbf->recordLength();
            fieldSpans.emplace_back(off, end - off);
            hasNullable = hasNullable || dbf->fields()[i].nullable;
        }
    }
    const bool both = !oldRec.isEmpty() && !newRec.isEmpty() && !hasNullable &&
                      oldRec.size() == newRec.size();
    auto fieldChanged = [&](int f) {
        const auto [off, len] = fieldSpans[std::size_t(f)];
        return off < 0 || off + len > oldRec.size() ||
               std::memcmp(oldRec.data() + off, newRec.data() + off, std::size_t(len)) != 0;
    };
    for (CompiledTag& t : tags) {
        if (both) {
            bool touched = t.usesDeleted && oldRec[0] != newRec[0];
            for (std::size_t i = 0; !touched && i < t.fields.size(); ++i)
                touched = fieldChanged(t.fields[i]);
            if (!touched)
                continue;
        }
        TagChange& c = out.add();
        c.tag = &t;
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

// ---------------------------------------------------------------- Table: tags

bool Table::hasIndex() const { return d_->index.isOpen(); }

std::vector<TagDef> Table::tags()
{
    std::vector<TagDef> out;
    for (const CompiledTag& t : d_->tags)
        out.push_back(t.def);
    return out;
}

std::optional<TagDef> Table::tagDef(QStringView name)
{
    if (CompiledTag* t = d_->findTag(name))
        return t->def;
    return std::nullopt;
}

bool Table::Impl::lockForTagChange(FileLockGuard& tableLock)
{
    if (!tableLock.take(locks))
        return fail(TableError::LockFailed, dbf->lastError());
    return true;
}

bool Table::createTag(const TagDef& def)
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (d.shared() && !d.openLockFd(true))
        return false;
    FileLockGuard tableLock(*d.dbf, FileLockGuard::Kind::Table);
    if (!d.lockForTagChange(tableLock))
        return false;
    const IndexLockGuard indexLock(d, LockKind::Write);
    if (!indexLock.held())
        return false;
    auto done = [&](bool ok) {
        if (ok)
            d.checkTagsAgree();
        return ok;
    };
    if (d.shared() && d.index.isOpen() && !d.checkIndex(true, nullptr))
        return done(false);
    if (!d.index.isOpen() && QFileInfo(d.indexPath).size() > 0 && !d.attachIndex())
        return done(false);
    if (!d.ensureIndexFile())
        return done(false);
    if (d.findTag(def.name))
        return done(d.fail(TableError::BadTag, QStringLiteral("%1: tag %2 exists").arg(tableName(), def.name.toUpper())));
    CompiledTag ct;
    QString why;
    if (!d.compileTag(def, ct, &why))
        return done(d.fail(TableError::BadExpression, why));
    if (!d.batchOpen && !d.index.beginWrite())
        return done(d.failIndex(QStringLiteral("index")));
    auto h = d.index.createTag(ct.def);
    if (!h) {
        const bool r = d.fail(TableError::BadTag, d.index.errorText());
        d.flushIndexNow();
        return done(r);
    }
    ct.handle = *h;
    if (!d.loadTag(ct)) {
        const TableError k = d.err;
        const QString t = d.errText;
        const std::uint32_t cr = d.conflictRecno;
        d.index.dropTag(ct.def.name);
        d.flushIndexNow();
        d.err = k;
        d.errText = t;
        d.conflictRecno = cr;
        d.conflictTag = k == TableError::DuplicateKey ? ct.def.name : QString();
        return done(false);
    }
    d.tags.push_back(std::move(ct));
    ++d.epoch;
    return done(d.flushIndexNow());
}

bool Table::dropTag(QStringView name)
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (!d.index.isOpen())
        return d.fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), name.toString()));
    FileLockGuard tableLock(*d.dbf, FileLockGuard::Kind::Table);
    if (!d.lockForTagChange(tableLock))
        return false;
    const IndexLockGuard indexLock(d, LockKind::Write);
    if (!indexLock.held())
        return false;
    auto done = [&](bool ok) {
        if (ok)
            d.checkTagsAgree();
        return ok;
    };
    if (d.shared() && !d.checkIndex(true, nullptr))
        return done(false);
    CompiledTag* t = d.findTag(name);
    if (!t)
        return done(d.fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), name.toString())));
    if (!d.batchOpen && !d.index.beginWrite())
        return done(d.failIndex(QStringLiteral("index")));
    if (!d.index.dropTag(t->def.name))
        return done(d.failIndex(QStringLiteral("tag %1").arg(t->def.name)));
    d.tags.erase(d.tags.begin() + (t - d.tags.data()));
    ++d.epoch;
    return done(d.flushIndexNow());
}

bool Table::reindex()
{
    Impl& d = *d_;
    d.clearError();
    if (d.readOnly)
        return d.fail(TableError::ReadOnly, QStringLiteral("%1: opened read-only").arg(tableName()));
    if (!d.index.isOpen() && d.knownDefs.empty() && !QFileInfo::exists(d.indexPath))
        return true;
    if (d.shared() && !d.openLockFd(true))
        return false;
    FileLockGuard tableLock(*d.dbf, FileLockGuard::Kind::Table);
    if (!d.lockForTagChange(tableLock))
        return false;
    const IndexLockGuard indexLock(d, LockKind::Write);
    if (!indexLock.held())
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
    if (!d.beginRead())
        return std::nullopt;
    CompiledTag* t = d.findTag(tag);
    d.endRead();
    if (!t) {
        d.fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), tag.toString()));
        return std::nullopt;
    }
    TableOrder o;
    o.table_ = this;
    o.tag_ = t->def.name;
    o.desc_ = descending.value_or(t->def.descending);
    o.epoch_ = 0;
    return o;
}

QByteArray Table::seekKey(QStringView tag, const Value& value)
{
    if (CompiledTag* t = d_->findTag(tag))
        return d_->seekKey(*t, value);
    d_->fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), tag.toString()));
    return keys::encodeValue(value);
}

std::optional<Value> Table::keyValue(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->findTag(tag);
    if (!t) {
        d_->fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), tag.toString()));
        return std::nullopt;
    }
    return d_->evalKey(*t, record, recno);
}

std::optional<QByteArray> Table::keyOf(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->findTag(tag);
    if (!t) {
        d_->fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), tag.toString()));
        return std::nullopt;
    }
    auto k = d_->encodeKey(*t, record, recno);
    if (k && d_->index.isOpen())
        *k = k->left(d_->index.maxKeyLength());
    return k;
}

std::optional<bool> Table::inTag(QStringView tag, std::uint32_t recno, QByteArrayView record)
{
    CompiledTag* t = d_->findTag(tag);
    if (!t) {
        d_->fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(tableName(), tag.toString()));
        return std::nullopt;
    }
    return d_->evalFor(*t, record, recno);
}

// ---------------------------------------------------------------- TableOrder

template <class F>
bool TableOrder::step(F&& f)
{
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
            return d.fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(d.dbf->tableName(), tag_));
        }
        IndexCursor c = t->handle.cursor(desc_);
        if (epoch_ != 0 && !cursor_.atEnd())
            c.seekEntry(cursor_.key(), cursor_.recno());
        cursor_ = c;
        epoch_ = d.epoch;
    }
    const bool on = f(cursor_);
    if (!on) {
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
        return d.fail(TableError::BadTag, QStringLiteral("%1: no tag %2").arg(d.dbf->tableName(), tag.toString()));
    }
    bool ok = t->handle.collect(low, high, out, limit, more);
    if (!ok) {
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
    return step([key, recno](IndexCursor& c) { return c.seekEntry(key, recno); });
}
bool TableOrder::next() { return step([](IndexCursor& c) { return c.next(); }); }
bool TableOrder::prev() { return step([](IndexCursor& c) { return c.prev(); }); }

}  // namespace dufo
