// Table: the index protocol: its locks, opening and checking the index, rebuilding it.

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

// Keeps a table's index in step with its rows: it locks a byte of the index file, opens the index,
// judges whether it still matches and makes it again from the rows when it does not. attachIndex
// opens the index and hands over to checkIndex, which ends in syncTags on a match and otherwise in
// rebuild, a request for one, or an error. rebuild goes through buildTags to flushIndexNow, which
// writes the stamp that later checks compare. Control rests on shared members: tableStamp must be
// current before expectedStamp is used, and seenCounter and verifiedCounter tell which state of
// the index was last compiled and last found to match.
bool sameDef(const TagDef& a, const TagDef& b)
{
    // Names compare without case because compileTag keeps its copy in upper case. The expressions
    // must agree character for character, so a key respelled with one more space counts as another
    // tag and is compiled anew.
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.keyExpr == b.keyExpr &&
           a.forExpr == b.forExpr && a.unique == b.unique && a.descending == b.descending;
}


}  // namespace

// ---------------------------------------------------------------- locks

bool Table::Impl::openLockFd(bool create)
{
    if (lockFd >= 0)
        return true;
    const QByteArray native = QFile::encodeName(indexPath);
    int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    // A read-only opening never leaves a new file behind. The file created here is empty until an
    // index is written, and attachIndex treats an empty file as a missing one.
    if (create && !readOnly)
        flags |= O_CREAT;
    lockFd = ::open(native.constData(), flags, 0666);
    if (lockFd < 0)
        return fail(TableError::Io, QStringLiteral("%1: cannot open: %2").arg(indexPath, QString::fromLocal8Bit(strerror(errno))));
    struct stat st;
    // Device and inode together identify the file whatever path led to it. A failing fstat is not
    // an error: the descriptor stays open and lockFileId keeps its former value.
    if (::fstat(lockFd, &st) == 0) {
        lockFileId[0] = std::uint64_t(st.st_dev);
        lockFileId[1] = std::uint64_t(st.st_ino);
    }
    return true;
}

// Locks nest: the outermost call takes the file lock and inner calls just count. A Read asked for
// inside a Write raises lockDepth from 1 to 2 and leaves lockKind at Write, so two calls of
// unlockIndex are needed before the byte is released.
bool Table::Impl::lockIndex(LockKind kind)
{
    // Exclusive use takes no lock and counts nothing. unlockIndex tests the same flag, so the flag
    // must not change between a lock and its unlock.
    if (exclusive)
        return true;
    if (lockFd < 0)
        return fail(TableError::Io, QStringLiteral("%1: index not open").arg(indexPath));
    if (lockDepth > 0) {
        // A held Write covers both kinds, a held Read covers just Read. Turning Read into Write is
        // refused below: two readers that both waited for the other to leave would wait forever.
        if (lockKind == LockKind::Write || kind == LockKind::Read) {
            ++lockDepth;
            return true;
        }
        return fail(TableError::Other, QStringLiteral("%1: index lock upgrade").arg(indexPath));
    }
    if (heldByOtherBatch(kind))
        return fail(TableError::LockFailed,
                    QStringLiteral("%1: another opening in this program holds it in a batch").arg(indexPath));
    QString why;
    if (!ofdLockWait(lockFd, kIndexLockByte, 1, kind, &why))
        return fail(TableError::LockFailed, QStringLiteral("%1: %2").arg(indexPath, why));
    // Depth and kind are set after the lock is got, so a failed call leaves the depth at 0 and
    // must not be paired with unlockIndex.
    lockDepth = 1;
    lockKind = kind;
    return true;
}

void Table::Impl::unlockIndex()
{
    // A call at depth 0 does nothing, so the count cannot go below zero.
    if (exclusive || lockDepth == 0)
        return;
    if (--lockDepth == 0)
        ofdUnlock(lockFd, kIndexLockByte, 1);
}

// ---------------------------------------------------------------- index state

std::uint64_t Table::Impl::expectedStamp()
{
    // Joins the cached tableStamp with the record count dbf holds now. Either one being out of
    // date makes a good index look stale, which is why callers refresh them before comparing.
    return indexStamp(tableStamp, dbf->recordCount());
}

// A true result does not by itself mean a usable index: the table may have none, or *needRebuild
// may have been set. A caller that passes needRebuild must look at it before using the index.
bool Table::Impl::attachIndex(bool mayRebuild, bool* needRebuild)
{
    mayRebuild = mayRebuild && !readOnly;
    // Three ways out for an index that does not fit: rebuild now when allowed, else report through
    // needRebuild when given, else fail with IndexStale.
    auto stale = [&](const QString& why) {
        if (mayRebuild)
            return rebuild();
        if (needRebuild) {
            *needRebuild = true;
            return true;
        }
        return fail(TableError::IndexStale, why);
    };
    // Read before the index is looked at, since the comparison in checkIndex goes through
    // expectedStamp and so through tableStamp.
    if (auto st = dbf->stamp())
        tableStamp = *st;
    else
        return failDbf();
    if (!index.isOpen()) {
        indexUsable = false;
        tags.clear();
        struct stat st;
        // An empty file, such as openLockFd can create, goes the same way as no file at all.
        if (::stat(QFile::encodeName(indexPath).constData(), &st) == 0 && st.st_size > 0) {
            if (index.open(indexPath, readOnly)) {
                index.setDurable(false);
                indexUsable = true;
                // checkIndex takes this flag and then skips one refresh, as the header has just
                // been read.
                indexJustOpened = true;
                seenCounter = index.changeCounter() - 1;  // compile the tags below
            } else {
                const IndexError k = index.errorKind();
                // A file that could not be read is reported as it is. Going on to stale() could
                // replace an index whose content was never seen.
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
            // With no file and no known tags there is nothing to make: the table opens with
            // indexUsable false, and that counts as success.
            if (knownDefs.empty())
                return true;
            return stale(QStringLiteral("%1: the index is missing").arg(indexPath));
        }
    }
    return checkIndex(mayRebuild, needRebuild);
}

// The tests run from cheap to costly: the change counter, then the stamp, then the key format, and
// at last the tag definitions. writeLocked lets a mismatch be mended on the spot by rebuild,
// unless the opening is read-only.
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
        // attachIndex calls back into this method just when the index is open, so the two do not
        // loop.
        if (writeLocked && !readOnly)
            return attachIndex();
        if (QFileInfo::exists(indexPath) || !knownDefs.empty())
            return stale(QStringLiteral("%1: the index is not open").arg(indexPath));
        return true;
    }
    // Just opened under this lock: the header is as read; the count was read by the table's
    // open a moment before (when the stamp disagrees it is read again before judging).
    const bool indexFresh = std::exchange(indexJustOpened, false);
    // Both flags serve once: the exchange clears them, so the next check reads the header and the
    // count again.
    bool countFresh = std::exchange(countJustRead, false);
    if (shared()) {
        // The refresh brings in what other programs wrote to the index; without it the counter
        // compared below would be an old one.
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
    // The count from the table's opening may predate the lock. Say 10 rows were read, then another
    // program added and indexed an eleventh: this comparison fails, refresh reads 11, and the next
    // comparison can pass without a rebuild.
    if (!batchOpen && index.stamp() != expectedStamp() && countFresh && shared()) {
        if (!dbf->refresh())
            return failDbf();
    }
    // While a batch is open the stamp in the index lags behind the rows until flushIndexNow writes
    // it, so a difference then proves nothing.
    if (!batchOpen && index.stamp() != expectedStamp()) {
        // Cleared before leaving, or the shortcut above would accept this index at the next check
        // if its counter had not moved.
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
    // Recorded after all tests have passed; the shortcut above relies on the pair of verified and
    // verifiedCounter.
    verified = true;
    verifiedCounter = index.changeCounter();
    indexedCount = dbf->recordCount();
    return true;
}

// Compiles and binds key and filter. A failure fills *why and resets what was compiled, so no
// half-made tag remains; syncTags turns the text into an error, buildTags into a warning.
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
    // A filter of nothing but spaces counts as none and leaves out.filter null.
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

// There are two routes. A tag with a key plan and no filter takes its fields and type from the
// plan and leaves out.key null; other tags have their expressions compiled and their type found by
// evaluating a blank row.
bool Table::Impl::compileTag(const TagDef& def, CompiledTag& out, QString* why)
{
    out.def = def;
    out.def.name = def.name.toUpper();
    out.key.reset();
    out.filter.reset();
    // STR() keys are kept as their text's bytes in indexes of the current key format.
    bool raw = false;
    out.plan = planKey(def.keyExpr, *dbf, alias, &raw);
    // The format of the open index decides, not the newest one, so that keys made for an older
    // index opened read-only are encoded like those it holds.
    const std::uint32_t format = index.isOpen() ? index.keyFormat() : kKeyFormat;
    out.keyFormat = format;
    out.enc.compactNumbers = format >= 2;
    // planKeyBytes writes STR() text raw whatever the encoding says. A format 0 index does not
    // hold raw text, so the plan is dropped and the key is evaluated instead.
    if (out.plan.kind == KeyPlan::Kind::Str && format < 1)
        out.plan = KeyPlan();
    if (out.plan.kind != KeyPlan::Kind::Evaluate && def.forExpr.trimmed().isEmpty()) {
        // The plan tells the fields read and the key's type: the expression (valid by its
        // form) is compiled when a key value is asked for.
        out.fields.clear();
        // A field used twice is listed once: STR(A)+STR(B)+STR(A) gives the indexes of A and B.
        for (const KeyPlan::Part& p : out.plan.parts)
            if (std::find(out.fields.begin(), out.fields.end(), p.index) == out.fields.end())
                out.fields.push_back(p.index);
        // The planned forms consist of fields and STR() alone, so they cannot read the deletion
        // mark or the row number.
        out.usesDeleted = out.usesRecno = false;
        out.enc.rawText = out.plan.kind == KeyPlan::Kind::Str;
        out.keyType = Value::Type::Text;
        if (out.plan.kind == KeyPlan::Kind::Field)
            out.keyType = valueTypeOf(out.plan.parts.front().field.def.type).value_or(Value::Type::Text);
        // Integer and Number values are encoded alike, so the tag knows one numeric type.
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
            // A name with another table's alias gives -1 and is not listed, as no change of this
            // table's fields can alter it.
            const int f = (n.alias.isEmpty() || n.alias.compare(alias, Qt::CaseInsensitive) == 0)
                              ? dbf->fieldIndex(n.name)
                              : -1;
            if (f >= 0 && std::find(out.fields.begin(), out.fields.end(), f) == out.fields.end())
                out.fields.push_back(f);
        }
    }
    // The space keeps letters at the end of the key and the start of the filter from forming a
    // match together.
    const QString all = def.keyExpr + QLatin1Char(' ') + def.forExpr;
    out.usesDeleted = all.contains(QLatin1String("DELE"), Qt::CaseInsensitive);
    out.usesRecno = all.contains(QLatin1String("RECN"), Qt::CaseInsensitive);
    // The key's type, from a blank row (text when it cannot be told).
    expr::Error e;
    const QByteArray blank = dbf->blankRecord();
    // ctx is shared by the compiled expressions, so the blank row is put in just for this
    // evaluation and taken out right after.
    ctx.record = blank;
    ctx.recnoNow = 0;
    auto v = out.key->evaluate(ctx, &e);
    ctx.record = {};
    out.keyType = v && !v->isNull() ? v->type() : Value::Type::Text;
    if (out.keyType == Value::Type::Integer)
        out.keyType = Value::Type::Number;
    // raw can be true without a STR plan, when one of the fields cannot be read directly from the
    // record. The evaluated text must then still be kept as raw bytes, like that of a planned key.
    out.enc.rawText = raw && out.keyType == Value::Type::Text && format >= 1;
    return true;
}

// Brings tags into line with the definitions in the index. Nothing is done while changeCounter
// stands still, and an equal list costs just the comparison.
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
        // A tag with the same definition and key format keeps its compiled form. Its handle is
        // fetched anew below in either case.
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
    // Raised when the list was really replaced; the two early returns above leave it alone.
    ++epoch;
    checkTagsAgree();
    return true;
}

// Makes the whole index again from the rows. The definitions must be gathered first, since both
// tags.clear() and dropping or creating the index destroy a source of them.
bool Table::Impl::rebuild()
{
    if (readOnly)
        return fail(TableError::IndexStale, QStringLiteral("%1: the index does not match the table").arg(indexPath));
    // a table that cannot write its rows fails at once rather than after reading them all
    if (const QString failed = dbf->writeFailure(); !failed.isEmpty())
        return fail(TableError::Io, QStringLiteral("%1: an earlier write failed: %2").arg(dbf->tableName(), failed));
    std::vector<TagDef> defs;
    // The index's own definitions come first, then the compiled tags, then knownDefs. The last
    // matter after attachIndex, which has emptied tags before it finds the index missing or
    // damaged.
    const bool fromIndex = index.isOpen() && index.definitionsAvailable();
    if (fromIndex)
        defs = index.tags();
    else if (!tags.empty())
        for (const CompiledTag& t : tags)
            defs.push_back(t.def);
    else
        defs = knownDefs;
    // In exclusive use, rows may still be unwritten; they go out before the stamp is read, so that
    // the stamp describes the written table.
    if (exclusive && !dbf->flush())
        return failDbf();
    if (auto s = dbf->stamp())
        tableStamp = *s;
    else
        return failDbf();
    tags.clear();
    // Marked unusable before the file is touched, so a failure halfway does not leave a partly
    // filled index in use.
    indexUsable = false;
    verified = false;
    batchOpen = false;
    marked = false;
    pendingBytes = 0;
    // The open index is emptied in place when its definitions could be read; otherwise, or when
    // that fails, the file is created afresh.
    bool ok = fromIndex && index.dropAll();
    if (!ok) {
        if (!index.create(indexPath))
            return fail(TableError::Io, index.errorText());
        indexCreated = true;
    }
    index.setDurable(false);
    // The format must be set before buildTags, because compileTag asks the index for it when it
    // chooses the encoding.
    if (!index.beginWrite() || !index.setKeyFormat(kKeyFormat))
        return failIndex(QStringLiteral("index"));
    ++rebuilds;
    return buildTags(defs);
}

// Fills all tags in one pass over the table. A tag that cannot be compiled or created is left out
// with a warning, so one bad expression does not cost the others.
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
    // An empty table skips the scan: its tags exist without entries.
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
                    // The row is left out of this tag and the scan goes on. loadTag, by contrast,
                    // gives up at the first such row.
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
                // Unique keys are cut to the limit before they are compared. With a limit of 4,
                // ABCDE and ABCDF would both be ABCD and count as repeated.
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
                // Pairs sort by key and then by row, so of rows 7 and 3 with one key, row 3 comes
                // first and is kept.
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
    // Needs tags and counts in place, and writes the stamp; until it succeeds, rebuild's verified
    // = false stands.
    if (!flushIndexNow())
        return false;
    ++epoch;
    checkTagsAgree();
    return true;
}

// The order matters: pending keys first, then in exclusive use the rows, then the stamp that
// vouches for both, then the index itself. A failure on the way returns before verified is set.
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
    // Read after the flush, so that this object's own writes are not taken for a change by another
    // program at the next check.
    seenCounter = index.changeCounter();
    verified = true;
    verifiedCounter = seenCounter;
    return true;
}

// Creates an index with no tags where none is open, and stamps it at once so that the next check
// finds it matching.
bool Table::Impl::ensureIndexFile()
{
    if (index.isOpen())
        return true;
    // the table's stamp is read only where an index was attached: the new one must carry it
    if (auto st = dbf->stamp())
        tableStamp = *st;
    else
        return failDbf();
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

// Fills one tag that is already compiled and has its handle. It is stricter than buildTags: a row
// whose key cannot be made, or a repeated unique key, fails the call before anything is loaded.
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
        // After sorting, equal keys are neighbours with the lower row first. If rows 3 and 7 share
        // a key, conflictRecno becomes 7 and the message names 3 and 7.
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

}  // namespace dufo
