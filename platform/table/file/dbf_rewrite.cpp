// Whole-table rewrites: pack, zap, structure changes, copies and appends between tables.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_stage.h"
#include "platform/table/file/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using namespace dbfimpl;

namespace {

// The stamp goes in low byte first, whatever the byte order of the machine: 0x0102 puts 0x02 at
// kStampOffset and 0x01 right after it. The header must already reach kStampOffset + 8, as nothing
// here grows it.
void putStamp(QByteArray& header, std::uint64_t stamp)
{
    for (int i = 0; i < 8; ++i)
        header[kStampOffset + i] = char((stamp >> (8 * i)) & 0xFF);
}

QString extensionOf(MemoFile::Format f)
{
    return f == MemoFile::Format::Fpt ? QStringLiteral("fpt") : QStringLiteral("dbt");
}

}  // namespace

namespace dbfimpl {

// The visual flag decides before the version byte is looked at. A version byte that none of the
// tests knows counts as Visual.
DbfFormat formatOf(const DbfFile::Impl& d)
{
    if (d.visual)
        return DbfFormat::Visual;
    if (d.version == 0x03) {
        // Version 0x03 alone does not settle the format, so the field types do: a table of C and N
        // fields is DBase3, and one F field among them makes it FoxPro2.
        for (const FieldDef& f : d.publicFields) {
            if (f.type != 'C' && f.type != 'N' && f.type != 'D' && f.type != 'L')
                return DbfFormat::FoxPro2;
        }
        return DbfFormat::DBase3;
    }
    if (d.version == 0xF5 || d.version == 0xFB || d.version == 0x83)
        return DbfFormat::FoxPro2;
    return DbfFormat::Visual;
}

// Prepares fields of one table for a table of another format. Only C, N and F keep their width.
// The others go to normalizedFields with width 0, so a width that belongs to the source's format
// is not carried over.
QList<FieldDef> fieldsFor(const QList<FieldDef>& fields, DbfFormat format)
{
    QList<FieldDef> out;
    for (FieldDef f : fields) {
        if (f.type != 'C' && f.type != 'N' && f.type != 'F')
            f.width = 0;
        if (format != DbfFormat::Visual) {
            f.nullable = false;
            f.binary = false;
        }
        out.append(f);
    }
    return normalizedFields(out, format);
}

// Turns a begun stage into an empty table that rows can be written to. The stage keeps its own
// descriptor and the writer gets a duplicate, so finishWriter can close the writer while commit
// and takeFd still have the file. On failure the result is null and the reason is in error.
std::unique_ptr<DbfFile::Impl> openWriter(dbfstage::Stage& s, const QByteArray& header,
                                          std::optional<MemoFile::Format> memoFormat, int blockSize,
                                          CodePage cp, const QString& label, QString* error)
{
    QString err;
    QByteArray bytes = header;
    // An empty table is its header followed directly by the end mark 0x1A.
    bytes.append(char(0x1A));
    if (!writeAt(s.fd, bytes.constData(), std::size_t(bytes.size()), 0, &err)) {
        setOut(error, QStringLiteral("%1: %2").arg(label, err));
        return nullptr;
    }
    if (memoFormat) {
        // There is no O_CREAT, so the stage must have made memoTmp by now. The descriptor serves
        // only to initialize the file; attach below is given the path.
        const int mfd = ::open(QFile::encodeName(s.memoTmp).constData(), O_RDWR | O_CLOEXEC);
        const bool ok = mfd >= 0 && MemoFile::initialize(mfd, *memoFormat, blockSize, &err);
        if (mfd >= 0)
            ::close(mfd);
        if (!ok) {
            // When open itself failed, err is still empty and the text comes from errno.
            setOut(error, QStringLiteral("%1: memo file: %2").arg(label, err.isEmpty() ? errnoText() : err));
            return nullptr;
        }
    }
    const int dupFd = ::fcntl(s.fd, F_DUPFD_CLOEXEC, 0);
    if (dupFd < 0) {
        setOut(error, QStringLiteral("%1: %2").arg(label, errnoText()));
        return nullptr;
    }
    auto w = std::make_unique<DbfFile::Impl>();
    if (!w->attach(dupFd, s.dbfTmp, true, false, cp, s.memoTmp, false)) {
        setOut(error, w->error);
        return nullptr;
    }
    // Later errors then name the table the caller knows, not the temporary file.
    w->tableName = label;
    return w;
}

// Resolves the path of a copy and refuses the table's own file. On nullopt the error is already
// set in d, so callers just return; `itself` is the error code for a copy onto itself.
std::optional<QString> copyTarget(DbfFile::Impl& d, const QString& newPath, DbfError itself)
{
    const std::optional<QString> target = paths::resolveForCreate(newPath, {}, QStringLiteral("dbf"));
    if (!target) {
        d.fail(QStringLiteral("%1: folder not found").arg(newPath));
        return std::nullopt;
    }
    // Device and inode are compared, not paths, so a symbolic or hard link to the table is caught
    // as well. A target that does not exist yet fails stat and passes.
    struct stat a, b;
    if (::stat(QFile::encodeName(*target).constData(), &b) == 0 && ::fstat(d.fd, &a) == 0
        && a.st_ino == b.st_ino && a.st_dev == b.st_dev) {
        d.fail(QStringLiteral("cannot copy a table onto itself"), itself);
        return std::nullopt;
    }
    return target;
}

// Last step for a writer before its stage is committed. The writer is closed on success and on
// failure alike, so the caller must not write to it afterwards.
bool finishWriter(DbfFile::Impl& w, QString* error, bool durable)
{
    // Rows still in memory have to reach the file before the sync, or the sync would not cover
    // them.
    bool ok = w.flushPending();
    if (ok && durable && ::fdatasync(w.fd) != 0)
        ok = w.fail(QStringLiteral("sync failed: %1").arg(errnoText()));
    QString err;
    if (ok && durable && w.memo && !w.memo->sync(&err))
        ok = w.fail(err);
    // The text is taken out before closeAll ends the writer's use.
    if (!ok)
        setOut(error, w.error);
    w.closeAll();
    return ok;
}

}  // namespace dbfimpl

namespace {

// Whether rows of src can be copied into w byte for byte: the same fields at the same offsets,
// the same code page, no memo fields.
bool sameLayout(const DbfFile::Impl& src, const DbfFile::Impl& w)
{
    // Equal info sizes are also what lets the loop below index both lists with one i.
    if (src.recordLength != w.recordLength || src.info.size() != w.info.size() || src.cp != w.cp
        || src.nullFlagsOffset != w.nullFlagsOffset || src.nullFlagsWidth != w.nullFlagsWidth || src.memo || w.memo)
        return false;
    for (std::size_t i = 0; i < src.info.size(); ++i) {
        const FieldInfo& a = src.info[i];
        const FieldInfo& b = w.info[i];
        // A memo field in a record only refers to a place in its own table's memo file, so its
        // bytes would mean nothing beside another one. Names may differ in case, since that leaves
        // the record bytes alone.
        if (a.offset != b.offset || a.kind != b.kind || a.kind == Kind::Memo || a.nullBit != b.nullBit
            || a.def.type != b.def.type || a.def.width != b.def.width || a.def.decimals != b.def.decimals
            || a.def.binary != b.def.binary || a.def.name.compare(b.def.name, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// total bytes from one file into another, inside the kernel where the two files allow it
// (copy_file_range), else through a buffer. A failed read is marked "read: " in err.
bool copyBytes(int from, std::int64_t fromAt, int to, std::int64_t toAt, std::int64_t total, QString* err)
{
    std::int64_t done = 0;
    bool kernel = true;
    QByteArray buf;
    while (done < total) {
        // One step asks for at most 16 MiB: 20 MiB go as 16 and 4 if the kernel copies each
        // request in full. A short copy is fine, because done advances by what was really copied.
        const std::size_t n = std::size_t(std::min<std::int64_t>(total - done, std::int64_t(1) << 24));
        if (kernel) {
            // Passing explicit offsets leaves the file positions alone. Duplicated descriptors
            // share one position, so moving it here would be felt through the other descriptor
            // too.
            off64_t in = fromAt + done;
            off64_t out = toAt + done;
            const ssize_t k = ::copy_file_range(from, &in, to, &out, n, 0);
            if (k > 0) {
                done += k;
                continue;
            }
            if (k < 0 && errno == EINTR)
                continue;
            kernel = false;  // not between these files (or nothing more came): by hand
            // The buffer is allocated only once it is needed. As done is kept, the copy by hand
            // goes on where the kernel stopped.
            buf.resize(1 << 20);
            continue;
        }
        const std::size_t m = std::min<std::size_t>(n, std::size_t(buf.size()));
        QString why;
        if (!readAt(from, buf.data(), m, fromAt + done, &why)) {
            // The prefix lets the caller tell a failing source from a failing target and name the
            // right table.
            setOut(err, QStringLiteral("read: ") + why);
            return false;
        }
        if (!writeAt(to, buf.constData(), m, toAt + done, err))
            return false;
        done += std::int64_t(m);
    }
    return true;
}

// The records of src appended to the empty w as they are: those of its file, then those it holds
// in memory.
bool copyRowBytes(DbfFile::Impl& src, DbfFile::Impl& w)
{
    DUFO_ASSERT(w.count == 0 && w.pendingRows == 0, "a byte copy fills an empty table");
    // The cast comes before the multiplication: 5,000,000 rows of 1,000 bytes are 5,000,000,000,
    // too much for 32 bits.
    const std::int64_t written = std::int64_t(src.count) * src.recordLength;
    const std::int64_t total = written + src.pending.size();
    DUFO_ASSERT(src.holdRows || src.pending.isEmpty(), "only held rows are left in memory");
    QString err;
    // The prefix is cut off and replaced by the source's name; a write error passes unchanged.
    // Either way the error lands in w, from where copyTo moves it to the source table.
    if (!copyBytes(src.fd, src.headerLength, w.fd, w.headerLength, written, &err))
        return w.fail(err.startsWith(QLatin1String("read: ")) ? QStringLiteral("%1: %2").arg(src.tableName, err.mid(6)) : err);
    if (!src.pending.isEmpty()
        && !writeAt(w.fd, src.pending.constData(), std::size_t(src.pending.size()), w.headerLength + written, &err))
        return w.fail(err);
    const char end = char(0x1A);
    // The mark follows the held rows too: with a header of 328 bytes, 90 rows in the file and 10
    // in memory at 50 bytes each, it goes to 328 + 5000 = 5328.
    if (!writeAt(w.fd, &end, 1, w.headerLength + total, &err))
        return w.fail(err);
    // The count is written after the rows and the mark, so the header does not claim rows whose
    // bytes have not been written.
    if (!w.writeCount(src.totalRows()))
        return false;
    w.count = src.totalRows();
    return true;
}

// A whole-table call of DbfFile: an exception becomes an error of the table.
template <typename R, typename F>
R rewriting(DbfFile::Impl& d, R failed, F&& f)
{
    // Runs the body and hands its result through. `failed` is what the caller gets after a
    // std::exception: false, an empty optional or a null pointer, depending on the call.
    try {
        return f();
    } catch (const std::exception& e) {
        d.fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
    return failed;
}

// A writable exclusive open, which `what` (pack, zap, a structure change) needs.
bool exclusiveWrite(DbfFile::Impl& d, const char* what)
{
    // Exclusive use is checked only after writability, and a refused call returns before
    // settleOwed.
    if (!d.writable())
        return false;
    if (!d.exclusive)
        return d.fail(QStringLiteral("%1 needs the table open exclusively").arg(QLatin1String(what)), DbfError::NeedsExclusive);
    d.settleOwed();
    return true;
}

}  // namespace

namespace {

// pack (keepRows) or a staged zap: the live rows, or none, into a new pair of files.
bool repack(DbfFile::Impl* d, bool keepRows)
{
    if (!exclusiveWrite(*d, keepRows ? "pack" : "zap"))
        return false;
    if (keepRows && !d->flushPending())
        return false;
    // A zap keeps no rows, so those not yet written are dropped instead of being flushed first.
    if (!keepRows) {
        d->pending.clear();
        d->pendingRows = 0;
        d->invalidateCache();
    }
    // The old header is taken over byte for byte rather than built anew, so the field layout stays
    // exactly the same. Only the count, the stamp and perhaps the memo flag change.
    QByteArray header(d->headerLength, '\0');
    QString err;
    if (!readAt(d->fd, header.data(), std::size_t(d->headerLength), 0, &err))
        return d->fail(err);
    // Bytes 4 to 7 of a dbf header hold the record count. The staged table starts empty, so they
    // must not carry the old number.
    std::memset(header.data() + 4, 0, 4);
    putStamp(header, newStamp());
    // Bit 0x02 of byte 28 says that a Visual FoxPro table has a memo file. The other bits stay:
    // 0x01 becomes 0x03.
    if (d->visual && d->memo)
        header[28] = char(header[28] | 0x02);
    std::optional<MemoFile::Format> memoFormat;
    if (d->memo)
        memoFormat = d->memo->format();
    // The 64 is never used for a table without memo, since openWriter reads the block size only
    // when there is a memo format.
    const int blockSize = d->memo ? d->memo->blockSize() : 64;

    dbfstage::Stage s;
    if (!dbfstage::begin(s, d->path, memoFormat ? extensionOf(*memoFormat) : QString(), false, false, &err))
        return d->fail(err);
    std::unique_ptr<DbfFile::Impl> w = openWriter(s, header, memoFormat, blockSize, d->cp, d->tableName, &err);
    if (!w)
        return d->fail(err);
    // No field plan is passed, because both tables have the same header and so the same record
    // layout. A failure is recorded in the writer and has to be carried over to d.
    if (keepRows && !copyRows(*d, *w, nullptr, {}, true)) {
        d->error = w->error;
        return false;
    }
    if (!finishWriter(*w, &err))
        return d->fail(err);
    if (!dbfstage::commit(s, &err))
        return d->fail(err);
    // Both are copied out first, since closeAll and attach work on the object that holds them.
    const CodePage cp = d->cp;
    const QString path = d->path;
    d->closeAll();
    // This cache was about the memo file that has just been replaced.
    d->memoNextCache.reset();
    // The table goes on with the stage's descriptor, so the new file need not be opened again by
    // its path.
    return d->attach(dbfstage::takeFd(s), path, true, false, cp);
}

}  // namespace

bool DbfFile::pack()
{
    return rewriting(*d, false, [&] { return repack(d.get(), true); });
}

// Unlike zap, which cuts the current files in place, this replaces them with an empty pair through
// a stage.
bool DbfFile::zapStaged()
{
    return rewriting(*d, false, [&] { return repack(d.get(), false); });
}

// Keeps the first `rows` rows. With 100 rows in the file and 20 pending, 150 changes nothing, 110
// only shortens the pending rows to 10, and 40 drops all pending rows and cuts the file. The memo
// file is not touched.
bool DbfFile::truncate(std::uint32_t rows)
{
    return rewriting(*d, false, [&] {
        if (!exclusiveWrite(*d, "truncate"))
            return false;
        if (rows >= d->totalRows())
            return true;
        if (rows >= d->count) {
            d->pending.truncate(qsizetype(rows - d->count) * d->recordLength);
            d->pendingRows = rows - d->count;
            return true;
        }
        d->pending.clear();
        d->pendingRows = 0;
        d->invalidateCache();
        // the count first: a crash after it leaves trailing bytes that open ignores
        if (!d->writeCount(rows))
            return false;
        d->count = rows;
        // Records count from 1, so this is the offset of the first record dropped, where the end
        // mark now belongs.
        const std::int64_t end = d->recordOffset(rows + 1);
        d->reservedEnd = 0;  // cutting the file gives back what was set aside beyond it
        if (::ftruncate(d->fd, off_t(end)) != 0)
            return d->fail(QStringLiteral("cannot truncate: %1").arg(errnoText()));
        const char eof = 0x1A;
        QString err;
        if (!writeAt(d->fd, &eof, 1, end, &err))
            return d->fail(err);
        return true;
    });
}

// Empties the table in its own files, without a stage. Pending rows go first, then the count, and
// the file is cut only after the header says zero.
bool DbfFile::zap()
{
    return rewriting(*d, false, [&] {
        if (!exclusiveWrite(*d, "zap"))
            return false;
        d->pending.clear();
        d->pendingRows = 0;
        d->invalidateCache();
        // the count first: a crash after it leaves trailing bytes that open ignores
        if (!d->writeCount(0))
            return false;
        d->count = 0;
        // A zap gives the table a new stamp; truncate leaves the stamp as it is.
        if (!setStamp(newStamp()))
            return false;
        d->reservedEnd = 0;
        if (::ftruncate(d->fd, off_t(d->headerLength)) != 0)
            return d->fail(QStringLiteral("cannot truncate: %1").arg(errnoText()));
        const char eof = 0x1A;
        QString err;
        if (!writeAt(d->fd, &eof, 1, d->headerLength, &err))
            return d->fail(err);
        // The memo is reset last, when no counted row can still refer to its contents.
        if (d->memo) {
            if (!d->memo->reset(&err))
                return d->fail(err);
            d->memoNextCache.reset();
        }
        return true;
    });
}

namespace {

// A structure change (and, with `to`, a change of code page: the texts are read in `from`, the
// table's own code page unless given, and written in `to`) through a staged replacement.
bool restructure(DbfFile::Impl* d, const QList<FieldDef>& input, std::optional<CodePage> to,
                 std::optional<CodePage> from)
{
    if (!exclusiveWrite(*d, to ? "changing the code page" : "changing the structure"))
        return false;
    if (!d->flushPending())
        return false;
    // Without `to` this is the table's own code page, so the UTF-8 check below covers a plain
    // structure change too.
    const CodePage cp = to.value_or(d->cp);
    if (cp == CodePage::Utf8)
        return d->fail(QStringLiteral("tables cannot hold UTF-8 (it has no code-page mark)"));
    const DbfFormat format = formatOf(*d);
    if (std::optional<QString> bad = DbfFile::validateFields(input, format))
        return d->fail(*bad, DbfError::BadField);
    const QList<FieldDef> fields = normalizedFields(input, format);
    const bool withMemo = formatHasMemo(fields);
    const QByteArray header = buildHeader(fields, format, cp, newStamp());
    QString err;
    dbfstage::Stage s;
    // The new memo file is an fpt whatever the old one was, which is why an old memo under another
    // name is removed at the end.
    if (!dbfstage::begin(s, d->path, withMemo ? QStringLiteral("fpt") : QString(), false, false, &err))
        return d->fail(err);
    // The old block size is kept but never goes below 16: 512 stays 512, and 1 becomes 16.
    std::unique_ptr<DbfFile::Impl> w = openWriter(s, header, withMemo ? std::optional(MemoFile::Format::Fpt) : std::nullopt,
                                                  d->memo ? std::max(16, d->memo->blockSize()) : 64, cp, d->tableName, &err);
    if (!w)
        return d->fail(err);
    const CodePage own = d->cp;
    const CodePageTable* ownTable = d->cpt;
    // Only reading is affected: d decodes by cp and cpt while w has its own code page for writing.
    // The two must change together, since cpt is the table that belongs to cp.
    d->cp = from.value_or(own);  // how the old texts decode
    d->cpt = &codePageTable(d->cp);
    std::vector<FieldMap> plan;
    bool ok = true;
    if (std::optional<QString> bad = planMapping(*d, *w, plan))
        ok = d->fail(*bad, DbfError::BadField);
    else if (!copyRows(*d, *w, &plan, {}, false)) {
        d->error = w->error;
        ok = false;
    }
    // The table's own code page is put back before the result is looked at, so a failed mapping or
    // copy leaves d decoding as before.
    d->cp = own;
    d->cpt = ownTable;
    if (!ok)
        return false;
    if (!finishWriter(*w, &err))
        return d->fail(err);
    if (!dbfstage::commit(s, &err))
        return d->fail(err);
    // The memo path has to be read while the memo is still open; closeAll comes before its use.
    const QString oldMemo = d->memo ? d->memo->path() : QString();
    const QString path = d->path;
    d->closeAll();
    // Without this an old dbt would be left lying beside the new fpt. It happens only after a
    // successful commit, so an earlier failure leaves the old memo in place.
    if (!oldMemo.isEmpty() && oldMemo != s.memoTarget)
        ::unlink(QFile::encodeName(oldMemo).constData());
    return d->attach(dbfstage::takeFd(s), path, true, false, cp);
}

}  // namespace

bool DbfFile::alterStructure(const QList<FieldDef>& input)
{
    return rewriting(*d, false, [&] { return restructure(d.get(), input, std::nullopt, std::nullopt); });
}

// A structure change that keeps the fields and alters only the text encoding. `from` overrides how
// the old texts are read, for a table whose texts are not in the code page it is marked with.
bool DbfFile::recode(CodePage to, std::optional<CodePage> from)
{
    return rewriting(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        return restructure(d.get(), d->publicFields, to, from);
    });
}

bool DbfFile::copyTo(const QString& newPath, const CopyOptions& options)
{
    return rewriting(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        if (!d->flushPending() || !d->refresh())
            return false;
        QList<FieldDef> chosen;
        if (options.fields.isEmpty()) {
            chosen = d->publicFields;
        } else {
            // The copy has its fields in the order of the names given, which need not be that of
            // the table.
            for (const QString& name : options.fields) {
                const int i = fieldIndex(name);
                if (i < 0)
                    return d->fail(QStringLiteral("no field %1").arg(name), DbfError::BadField);
                chosen.append(d->publicFields[i]);
            }
        }
        const DbfFormat format = options.format.value_or(formatOf(*d));
        const CodePage cp = options.codePage.value_or(d->cp);
        if (cp == CodePage::Utf8)
            return d->fail(QStringLiteral("tables cannot hold UTF-8 (it has no code-page mark)"));
        const QList<FieldDef> fields = fieldsFor(chosen, format);
        if (std::optional<QString> bad = validateFields(fields, format))
            return d->fail(*bad, DbfError::BadField);
        const std::optional<QString> target = copyTarget(*d, newPath, DbfError::BadValue);
        if (!target)
            return false;
        const bool withMemo = formatHasMemo(fields);
        QString err;
        dbfstage::Stage s;
        payCopiesOwedTo(*target);
        if (!dbfstage::begin(s, *target, withMemo ? QStringLiteral("fpt") : QString(), true, !options.replace, &err))
            return d->fail(err);
        // Errors of the copy carry the target's file name, such as NEW.DBF for new.dbf.
        const QString label = QFileInfo(*target).fileName().toUpper();
        std::unique_ptr<Impl> w = openWriter(s, buildHeader(fields, format, cp, newStamp()),
                                             withMemo ? std::optional(MemoFile::Format::Fpt) : std::nullopt,
                                             64, cp, label, &err);
        if (!w)
            return d->fail(err);
        // Equal layouts need no conversion, so the records go over as raw bytes, deletion marks
        // included. A filter, a dropped field or another code page leads to the mapped copy below.
        if (!options.filter && sameLayout(*d, *w)) {
            if (!copyRowBytes(*d, *w)) {
                d->error = w->error;
                return false;
            }
        } else {
            std::vector<FieldMap> plan;
            if (std::optional<QString> bad = planMapping(*d, *w, plan))
                return d->fail(*bad, DbfError::BadField);
            if (!copyRows(*d, *w, &plan, options.filter, false)) {
                d->error = w->error;
                return false;
            }
        }
        if (!finishWriter(*w, &err, options.durable))
            return d->fail(err);
        // commit must get the same choice as finishWriter, so that the contents and the
        // replacement are treated alike.
        s.durable = options.durable;
        if (!dbfstage::commit(s, &err))
            return d->fail(err);
        return true;
    });
}

// What a running copy needs, held apart from the source's Impl: header and row length are noted at
// the start, so copying further rows does not consult the table object. The first `copied` rows
// are already in the staged file.
struct DbfFile::RowCopy::State {
    dbfstage::Stage stage;
    std::unique_ptr<DbfFile::Impl> w;  // the staged copy, filled by this object only
    int src = -1;                      // the source's file (a descriptor of our own)
    int owner = -1;                    // the source's own descriptor, to see it is still that file
    std::int64_t srcHeader = 0;
    int length = 0;
    std::uint32_t copied = 0;
    bool durable = true;
    QString srcName;
    ~State()
    {
        // The writer is closed before the stage goes, which as a member is destroyed only after
        // this body. owner is not closed here, because it belongs to the source table.
        w.reset();
        if (src >= 0)
            ::close(src);
    }
};

DbfFile::RowCopy::RowCopy() : s_(std::make_unique<State>()) {}
DbfFile::RowCopy::~RowCopy() = default;

// Brings the copy up to `rows` and can be called again as the source grows. With 1000 rows copied
// at 50 bytes, a call for 1500 moves 25,000 bytes from 50,000 past the header. Earlier rows are
// not read again, so a change made to them later is missed.
bool DbfFile::RowCopy::copyRows(std::uint32_t rows)
{
    State& s = *s_;
    if (!s.w)
        return false;
    if (rows <= s.copied)
        return true;
    QString err;
    const std::int64_t at = std::int64_t(s.copied) * s.length;
    if (!copyBytes(s.src, s.srcHeader + at, s.w->fd, s.w->headerLength + at,
                   std::int64_t(rows - s.copied) * s.length, &err)) {
        error_ = err.startsWith(QLatin1String("read: ")) ? QStringLiteral("%1: %2").arg(s.srcName, err.mid(6)) : err;
        // Without its writer the copy is dead: later calls return false and error_ keeps the first
        // reason.
        s.w.reset();
        return false;
    }
    s.copied = rows;
    return true;
}

// Copies the remaining rows, then closes the table in a fixed order: end mark, count, sync,
// commit. Until commit nothing appears under the target's name.
bool DbfFile::RowCopy::finish(std::uint32_t rows)
{
    State& s = *s_;
    if (!copyRows(rows))
        return false;
    // The source's descriptor must still be the file the rows were copied from.
    struct stat a, b;
    // src is a duplicate and stays on the original file, while owner is just a number. If the
    // source was closed, fstat on it fails; if it was reopened on a replacement file, as after a
    // pack, the inodes differ.
    if (::fstat(s.src, &a) != 0 || ::fstat(s.owner, &b) != 0 || a.st_ino != b.st_ino || a.st_dev != b.st_dev) {
        error_ = QStringLiteral("%1: the table moved while it was copied").arg(s.srcName);
        s.w.reset();
        return false;
    }
    Impl& w = *s.w;
    QString err;
    const char end = char(0x1A);
    bool ok = writeAt(w.fd, &end, 1, w.headerLength + std::int64_t(rows) * s.length, &err);
    if (!ok)
        w.fail(err);
    ok = ok && w.writeCount(rows);
    if (ok)
        w.count = rows;
    ok = ok && finishWriter(w, &err, s.durable);
    if (!ok) {
        // A failed writeCount leaves err empty and its reason in w, so the text must be read
        // before the writer is destroyed.
        error_ = err.isEmpty() ? w.error : err;
        s.w.reset();
        return false;
    }
    // This also ends the object's use: a second finish finds no writer and returns false.
    s.w.reset();
    s.stage.durable = s.durable;
    if (!dbfstage::commit(s.stage, &err)) {
        error_ = err;
        return false;
    }
    return true;
}

// Starts a copy that follows the table while rows are still being added. It returns null, with the
// error in d, whenever the rows could not be taken over as plain bytes.
std::unique_ptr<DbfFile::RowCopy> DbfFile::beginRowCopy(const QString& newPath, const CopyOptions& options)
{
    return rewriting(*d, std::unique_ptr<RowCopy>(), [&]() -> std::unique_ptr<RowCopy> {
        auto refuse = [this](const QString& why) {
            d->fail(why);
            return std::unique_ptr<RowCopy>();
        };
        if (d->fd < 0)
            return refuse(QStringLiteral("the table is closed"));
        // Options that would alter a row are refused, and so is a memo, whose contents lie outside
        // the rows. An explicit format or code page is accepted when it equals the table's own.
        if (!d->exclusive || (d->inMemory && !d->unnamedFile) || d->memo || options.filter
            || !options.fields.isEmpty() || (options.format && *options.format != formatOf(*d))
            || (options.codePage && *options.codePage != d->cp) || d->cp == CodePage::Utf8)
            return refuse(QStringLiteral("%1: its rows cannot be followed by a copy").arg(d->tableName));
        // rows held in memory go to the file first: the copy follows the file
        if (d->holdRows && !d->releaseHeldRows())
            return refuse(d->error);
        const DbfFormat format = formatOf(*d);
        const QList<FieldDef> fields = fieldsFor(d->publicFields, format);
        if (std::optional<QString> bad = validateFields(fields, format))
            return refuse(*bad);
        const std::optional<QString> target = copyTarget(*d, newPath, DbfError::Io);
        if (!target)
            return std::unique_ptr<RowCopy>();
        std::unique_ptr<RowCopy> copy(new RowCopy());
        RowCopy::State& s = *copy->s_;
        QString err;
        payCopiesOwedTo(*target);
        if (!dbfstage::begin(s.stage, *target, QString(), true, !options.replace, &err))
            return refuse(err);
        const QString label = QFileInfo(*target).fileName().toUpper();
        s.w = openWriter(s.stage, buildHeader(fields, format, d->cp, newStamp()), std::nullopt, 64, d->cp, label, &err);
        if (!s.w)
            return refuse(err);
        // The copy's header is built anew from the field list, so even with matching options its
        // offsets could differ from those in the source. Raw bytes would then land in the wrong
        // fields.
        if (!sameLayout(*d, *s.w))
            return refuse(QStringLiteral("%1: its rows cannot be followed by a copy").arg(d->tableName));
        // A descriptor of its own keeps the file readable for the copy even if the table closes
        // its one.
        s.src = ::fcntl(d->fd, F_DUPFD_CLOEXEC, 0);
        if (s.src < 0)
            return refuse(QStringLiteral("%1: %2").arg(d->tableName, errnoText()));
        s.owner = d->fd;
        s.srcHeader = d->headerLength;
        s.length = d->recordLength;
        s.durable = options.durable;
        s.srcName = d->tableName;
        return copy;
    });
}

// Rows that are in the file, without pending ones: the most that RowCopy::copyRows can find there.
std::uint32_t DbfFile::writtenRows() const { return d->count; }

bool DbfFile::copyStructure(const QString& newPath, const QStringList& names, std::optional<DbfFormat> format)
{
    return rewriting(*d, false, [&] {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        QList<FieldDef> chosen;
        if (names.isEmpty()) {
            chosen = d->publicFields;
        } else {
            for (const QString& name : names) {
                const int i = fieldIndex(name);
                if (i < 0)
                    return d->fail(QStringLiteral("no field %1").arg(name), DbfError::BadField);
                chosen.append(d->publicFields[i]);
            }
        }
        const DbfFormat f = format.value_or(formatOf(*d));
        CreateOptions o;
        o.format = f;
        o.codePage = d->cp;
        // A table already at newPath gives way without a question, unlike in copyTo, where the
        // caller decides.
        o.replace = true;
        QString err;
        std::unique_ptr<DbfFile> t = create(newPath, fieldsFor(chosen, f), o, &err);
        if (!t)
            return d->fail(err);
        // Closing is done explicitly, because a failure at this point could not be reported from a
        // destructor.
        if (!t->close())
            return d->fail(t->lastError());
        return true;
    });
}

// Returns how many rows were added, which is fewer than the source has when the filter rejects
// some. On failure the result is empty, though batches appended earlier are not taken back here.
std::optional<std::uint32_t> DbfFile::appendFrom(DbfFile& source, const RecordFilter& filter)
{
    return rewriting(*d, std::optional<std::uint32_t>(), [&]() -> std::optional<std::uint32_t> {
        if (!d->writable())
            return std::nullopt;
        Impl& src = *source.d;
        if (src.fd < 0) {
            d->fail(QStringLiteral("the source table is closed"), DbfError::Closed);
            return std::nullopt;
        }
        if (!src.flushPending() || !src.refresh()) {
            d->error = src.error;
            return std::nullopt;
        }
        std::vector<FieldMap> plan;
        if (std::optional<QString> bad = planMapping(src, *d, plan)) {
            d->fail(*bad, DbfError::BadField);
            return std::nullopt;
        }
        // The header is locked here only if the caller holds no lock that covers it, and for the
        // whole run rather than per batch, so another program's appends cannot fall between the
        // batches.
        const bool implicit = !d->exclusive && !d->tableLocked && !d->headerLocked;
        if (implicit && !d->lockHeader(d->implicitLock))
            return std::nullopt;
        const QByteArray blank = blankRecord();
        QByteArray batch;
        std::uint32_t batchRows = 0;
        std::uint32_t appended = 0;
        bool ok = true;
        auto flushBatch = [&] {
            std::uint32_t first = 0;
            if (batchRows && !d->appendRecords(batch.constData(), batchRows, &first))
                return false;
            appended += batchRows;
            batch.clear();
            batchRows = 0;
            return true;
        };
        QByteArray out;
        // The source's row count is taken once at the start, so rows added during the run do not
        // lengthen it.
        ok = forEachRow(src, src.totalRows(), *d, [&](std::uint32_t recno, const char* rec) {
            if (filter && !filter(recno, QByteArrayView(rec, src.recordLength)))
                return true;
            // Each row starts from the blank record. Fields the plan does not fill stay blank and
            // do not keep the values of the row before.
            out = blank;
            if (!convertRow(src, rec, *d, out.data(), plan))
                return false;
            batch.append(out);
            // Whichever limit comes first ends the batch: records of 100 bytes go out at 4096
            // rows, records of 1000 bytes at 1049 rows, when the size passes 1,048,576.
            if (++batchRows >= 4096 || batch.size() >= (1 << 20))
                return flushBatch();
            return true;
        });
        // The last batch is usually below both limits and would otherwise be lost.
        if (ok)
            ok = flushBatch();
        if (implicit) {
            // Unlocking may change the error text, so the reason for a failed append is saved
            // around it.
            const QString keep = d->error;
            d->unlockHeader();
            d->error = keep;
        }
        if (!ok)
            return std::nullopt;
        return appended;
    });
}

// The source is opened read-only and closed again when src goes out of scope. If it cannot be
// opened, the reason is stored in this table's error.
std::optional<std::uint32_t> DbfFile::appendFrom(const QString& sourcePath, const RecordFilter& filter)
{
    QString err;
    OpenMode mode;
    mode.readOnly = true;
    std::unique_ptr<DbfFile> src = open(sourcePath, mode, &err);
    if (!src) {
        d->error = err;
        return std::nullopt;
    }
    return appendFrom(*src, filter);
}

}  // namespace dufo
