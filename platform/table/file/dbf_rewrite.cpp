// Whole-table operations: create, pack, zap, structure changes, copies between tables.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_stage.h"
#include "platform/table/file/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using namespace dbfimpl;

namespace {

void setOut(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

std::uint64_t newStamp()
{
    std::uint64_t s = 0;
    while (s == 0)
        s = QRandomGenerator::global()->generate64();
    return s;
}

void putStamp(QByteArray& header, std::uint64_t stamp)
{
    for (int i = 0; i < 8; ++i)
        header[kStampOffset + i] = char((stamp >> (8 * i)) & 0xFF);
}

QString extensionOf(MemoFile::Format f)
{
    return f == MemoFile::Format::Fpt ? QStringLiteral("fpt") : QStringLiteral("dbt");
}

// The format to write a copy of a table in when none is asked for.
DbfFormat formatOf(const DbfFile::Impl& d)
{
    if (d.visual)
        return DbfFormat::Visual;
    if (d.version == 0x03) {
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

// A field list carried over into another format: fixed widths recomputed, flags the format
// lacks dropped.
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

// ---- mapping fields between two tables by name

enum class Family { Text, Bytes, Number, Date, Logical, Raw };

Family familyOf(const FieldInfo& f)
{
    switch (f.kind) {
    case Kind::Char: return f.def.binary ? Family::Bytes : Family::Text;
    case Kind::Memo: return f.memoBinary ? Family::Bytes : Family::Text;
    case Kind::Numeric:
    case Kind::Integer:
    case Kind::Currency:
    case Kind::Double: return Family::Number;
    case Kind::Date:
    case Kind::DateTime: return Family::Date;
    case Kind::Logical: return Family::Logical;
    case Kind::Raw: return Family::Raw;
    }
    return Family::Raw;
}

struct FieldMap {
    enum How { Raw, MemoRaw, Convert };
    int src;
    int dst;
    How how;
};

// Pairs the fields of dst with those of src by name. Fields of dst without a partner stay blank.
std::optional<QString> planMapping(const DbfFile::Impl& src, const DbfFile::Impl& dst, std::vector<FieldMap>& out)
{
    for (int j = 0; j < int(dst.info.size()); ++j) {
        const FieldInfo& t = dst.info[std::size_t(j)];
        int i = -1;
        for (int k = 0; k < int(src.info.size()); ++k) {
            if (src.info[std::size_t(k)].def.name.compare(t.def.name, Qt::CaseInsensitive) == 0) {
                i = k;
                break;
            }
        }
        if (i < 0)
            continue;
        const FieldInfo& s = src.info[std::size_t(i)];
        const Family fs = familyOf(s);
        const Family ft = familyOf(t);
        const bool sameCp = src.cp == dst.cp;
        if (s.kind == Kind::Memo && t.kind == Kind::Memo && (fs == Family::Bytes || sameCp) && fs == ft) {
            out.push_back({i, j, FieldMap::MemoRaw});
            continue;
        }
        if (s.kind == t.kind && s.kind != Kind::Memo && s.def.type == t.def.type && s.def.width == t.def.width
            && s.def.decimals == t.def.decimals && s.def.binary == t.def.binary && s.nullBit < 0 && t.nullBit < 0
            && (s.kind != Kind::Char || sameCp || s.def.binary)) {
            out.push_back({i, j, FieldMap::Raw});
            continue;
        }
        if (fs == Family::Raw || ft == Family::Raw) {
            if (fs == ft && s.def.width == t.def.width && s.def.type == t.def.type)
                out.push_back({i, j, FieldMap::Raw});
            continue;  // unknown types are not converted
        }
        if (fs != ft)
            return QStringLiteral("%1, field %2: cannot take %3 values from %4")
                .arg(dst.tableName, t.def.name, typeText(s.def), src.tableName);
        out.push_back({i, j, FieldMap::Convert});
    }
    return std::nullopt;
}

// Fills dstRec (a blank record of dst) from srcRec.
bool convertRow(DbfFile::Impl& src, const char* srcRec, DbfFile::Impl& dst, char* dstRec,
                const std::vector<FieldMap>& plan)
{
    dstRec[0] = srcRec[0] == '*' ? '*' : ' ';
    for (const FieldMap& m : plan) {
        const FieldInfo& s = src.info[std::size_t(m.src)];
        const FieldInfo& t = dst.info[std::size_t(m.dst)];
        switch (m.how) {
        case FieldMap::Raw:
            std::memcpy(dstRec + t.offset, srcRec + s.offset, std::size_t(t.def.width));
            break;
        case FieldMap::MemoRaw: {
            if (s.nullBit >= 0 && (std::uint8_t(srcRec[src.nullFlagsOffset + s.nullBit / 8]) >> (s.nullBit % 8)) & 1) {
                if (t.nullBit >= 0 && !dst.setValue(dstRec, m.dst, Value()))
                    return false;
                break;
            }
            std::uint32_t type = MemoFile::kTypeText;
            const std::optional<QByteArray> bytes = src.memoBytes(srcRec, m.src, &type);
            if (!bytes) {
                dst.error = src.error;
                return false;
            }
            if (!dst.setMemo(dstRec, m.dst, *bytes, type))
                return false;
            break;
        }
        case FieldMap::Convert: {
            const std::optional<Value> v = src.value(srcRec, m.src);
            if (!v) {
                dst.error = src.error;
                return false;
            }
            if (v->isNull() && t.nullBit < 0)
                break;  // stays blank
            if (!dst.setValue(dstRec, m.dst, *v))
                return false;
            break;
        }
        }
    }
    return true;
}

// A staged table open for writing (exclusive, buffered) while it is filled.
std::unique_ptr<DbfFile::Impl> openWriter(dbfstage::Stage& s, const QByteArray& header,
                                          std::optional<MemoFile::Format> memoFormat, int blockSize,
                                          CodePage cp, const QString& label, QString* error)
{
    QString err;
    QByteArray bytes = header;
    bytes.append(char(0x1A));
    if (!writeAt(s.fd, bytes.constData(), std::size_t(bytes.size()), 0, &err)) {
        setOut(error, QStringLiteral("%1: %2").arg(label, err));
        return nullptr;
    }
    if (memoFormat) {
        const int mfd = ::open(QFile::encodeName(s.memoTmp).constData(), O_RDWR | O_CLOEXEC);
        const bool ok = mfd >= 0 && MemoFile::initialize(mfd, *memoFormat, blockSize, &err);
        if (mfd >= 0)
            ::close(mfd);
        if (!ok) {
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
    w->tableName = label;
    return w;
}

bool finishWriter(DbfFile::Impl& w, QString* error)
{
    bool ok = w.flushPending();
    if (ok && ::fdatasync(w.fd) != 0)
        ok = w.fail(QStringLiteral("sync failed: %1").arg(errnoText()));
    QString err;
    if (ok && w.memo && !w.memo->sync(&err))
        ok = w.fail(err);
    if (!ok)
        setOut(error, w.error);
    w.closeAll();
    return ok;
}

// Visits rows 1..last of src read in large blocks (src has no pending appends).
bool forEachRow(DbfFile::Impl& src, std::uint32_t last, DbfFile::Impl& reportTo,
                const std::function<bool(std::uint32_t, const char*)>& visit)
{
    const std::uint32_t perBlock = std::uint32_t(std::max(1, (256 * 1024) / src.recordLength));
    QByteArray block;
    QString err;
    for (std::uint32_t r = 1; r <= last;) {
        const std::uint32_t rows = std::min(perBlock, last - r + 1);
        block.resize(qsizetype(rows) * src.recordLength);
        if (!readAt(src.fd, block.data(), std::size_t(block.size()), src.recordOffset(r), &err))
            return reportTo.fail(QStringLiteral("%1, record %2: %3").arg(src.tableName).arg(r).arg(err));
        for (std::uint32_t i = 0; i < rows; ++i) {
            if (!visit(r + i, block.constData() + qsizetype(i) * src.recordLength))
                return false;
        }
        r += rows;
    }
    return true;
}

// Rows of `src` through `plan` into the writer.
bool copyRows(DbfFile::Impl& src, DbfFile::Impl& w, const std::vector<FieldMap>* plan,
              const RecordFilter& filter, bool dropDeleted)
{
    QByteArray blank(w.recordLength, ' ');
    for (const FieldInfo& f : w.info)
        blankField(f, blank.data() + f.offset);
    if (w.nullFlagsOffset >= 0)
        std::memset(blank.data() + w.nullFlagsOffset, 0, std::size_t(w.nullFlagsWidth));
    QByteArray out;
    return forEachRow(src, src.count, w, [&](std::uint32_t recno, const char* rec) {
        if (dropDeleted && rec[0] == '*')
            return true;
        if (filter && !filter(recno, QByteArrayView(rec, src.recordLength)))
            return true;
        if (plan) {
            out = blank;
            if (!convertRow(src, rec, w, out.data(), *plan))
                return false;
        } else {
            // same structure: the bytes, memos moved to the new memo file
            out = QByteArray(rec, src.recordLength);
            for (int f = 0; f < int(src.info.size()); ++f) {
                const FieldInfo& fi = src.info[std::size_t(f)];
                if (fi.kind != Kind::Memo || memoPointer(fi, rec + fi.offset) == 0)
                    continue;
                std::uint32_t type = MemoFile::kTypeText;
                const std::optional<QByteArray> bytes = src.memoBytes(rec, f, &type);
                if (!bytes) {
                    w.error = src.error;
                    return false;
                }
                if (!w.setMemo(out.data(), f, *bytes, type))
                    return false;
            }
        }
        std::uint32_t first = 0;
        return w.appendRecords(out.constData(), 1, &first);
    });
}

}  // namespace

// A private table written where it is to be: no stage, no syncs, no journal.
std::unique_ptr<DbfFile> DbfFile::createInPlace(const QString& path, const QList<FieldDef>& fields,
                                                const CreateOptions& options, QString* error)
{
    const QString label = paths::fileNameOf(path).toUpper();
    const QByteArray native = QFile::encodeName(path);
    const bool inMemory = options.inMemory && !formatHasMemo(fields);
    int fd = -1;
    if (inMemory)
        fd = ::memfd_create(QFile::encodeName(label).constData(), MFD_CLOEXEC);  // else a file
    const bool memory = fd >= 0;
    if (fd < 0)
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        setOut(error, QStringLiteral("cannot create %1: %2").arg(label, errnoText()));
        return nullptr;
    }
    QString err;
    QString memoPath;
    auto failed = [&](const QString& text) -> std::unique_ptr<DbfFile> {
        ::close(fd);
        if (!memory)
            ::unlink(native.constData());
        if (!memoPath.isEmpty())
            ::unlink(QFile::encodeName(memoPath).constData());
        setOut(error, QStringLiteral("%1: %2").arg(label, text));
        return nullptr;
    };
    if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &err))
        return failed(err);
    QByteArray header = buildHeader(fields, options.format, options.codePage, newStamp());
    header.append(char(0x1A));
    if (!writeAt(fd, header.constData(), std::size_t(header.size()), 0, &err))
        return failed(err);
    if (formatHasMemo(fields)) {
        const QFileInfo fi(path);
        memoPath = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".fpt");
        const int mfd = ::open(QFile::encodeName(memoPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mfd < 0) {
            const QString why = errnoText();
            memoPath.clear();
            return failed(QStringLiteral("memo file: %1").arg(why));
        }
        const bool ok = MemoFile::initialize(mfd, MemoFile::Format::Fpt, options.memoBlockSize, &err);
        ::close(mfd);
        if (!ok)
            return failed(QStringLiteral("memo file: %1").arg(err));
    }
    auto impl = std::make_unique<Impl>();
    if (!impl->attach(fd, path, true, false, options.codePage, memoPath, false)) {
        const QString why = impl->error;
        impl->fd = -1;  // closed below
        return failed(why);
    }
    impl->inMemory = memory;
    impl->memoryLimit = options.memoryLimit;
    return std::unique_ptr<DbfFile>(new DbfFile(std::move(impl)));
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<DbfFile> DbfFile::create(const QString& path, const QList<FieldDef>& input,
                                         const CreateOptions& options, QString* error, DbfError* kind)
{
    auto setKind = [&](DbfError k) {
        if (kind)
            *kind = k;
    };
    setKind(DbfError::Io);
    try {
        if (std::optional<QString> bad = validateFields(input, options.format)) {
            setOut(error, QStringLiteral("%1: %2").arg(path, *bad));
            setKind(DbfError::BadField);
            return nullptr;
        }
        if (options.codePage == CodePage::Utf8) {
            setOut(error, QStringLiteral("%1: tables hold a single-byte code page").arg(path));
            return nullptr;
        }
        const QList<FieldDef> fields = normalizedFields(input, options.format);
        const bool withMemo = formatHasMemo(fields);
        if (withMemo && (options.memoBlockSize < 16 || options.memoBlockSize > 16384)) {
            setOut(error, QStringLiteral("%1: memo block size 16 to 16384").arg(path));
            return nullptr;
        }
        if (!options.durable) {
            auto made = createInPlace(path, fields, options, error);
            if (made)
                setKind(DbfError::None);
            return made;
        }
        const std::optional<QString> target = paths::resolveForCreate(path, {}, QStringLiteral("dbf"));
        if (!target) {
            setOut(error, QStringLiteral("%1: folder not found").arg(path));
            return nullptr;
        }
        const QString label = QFileInfo(*target).fileName().toUpper();
        dbfstage::Stage s;
        if (!dbfstage::begin(s, *target, withMemo ? QStringLiteral("fpt") : QString(), true, !options.replace, error)) {
            setKind(DbfError::InUse);
            return nullptr;
        }
        QByteArray header = buildHeader(fields, options.format, options.codePage, newStamp());
        header.append(char(0x1A));
        QString err;
        if (!writeAt(s.fd, header.constData(), std::size_t(header.size()), 0, &err)) {
            setOut(error, QStringLiteral("%1: %2").arg(label, err));
            return nullptr;
        }
        if (withMemo) {
            const int mfd = ::open(QFile::encodeName(s.memoTmp).constData(), O_RDWR | O_CLOEXEC);
            const bool ok = mfd >= 0 && MemoFile::initialize(mfd, MemoFile::Format::Fpt, options.memoBlockSize, &err);
            if (mfd >= 0)
                ::close(mfd);
            if (!ok) {
                setOut(error, QStringLiteral("%1: memo file: %2").arg(label, err.isEmpty() ? errnoText() : err));
                return nullptr;
            }
        }
        if (!dbfstage::commit(s, &err)) {
            setOut(error, QStringLiteral("%1: %2").arg(label, err));
            return nullptr;
        }
        const int fd = dbfstage::takeFd(s);
        const bool excl = options.share == ShareMode::Exclusive;
        if (!excl)
            ofdLock(fd, dbflock::kOpen, 1, LockKind::Read, LockOptions{1, 0});  // downgrade
        auto impl = std::make_unique<Impl>();
        if (!impl->attach(fd, *target, excl, false, options.codePage)) {
            setOut(error, impl->error);
            return nullptr;
        }
        setKind(DbfError::None);
        return std::unique_ptr<DbfFile>(new DbfFile(std::move(impl)));
    } catch (const std::exception& e) {
        setOut(error, QStringLiteral("%1: internal error: %2").arg(path, QString::fromUtf8(e.what())));
    }
    return nullptr;
}

bool DbfFile::remove(const QString& name, QString* error, DbfError* kind)
{
    auto failed = [&](const QString& text, DbfError k) {
        setOut(error, text);
        if (kind)
            *kind = k;
        return false;
    };
    if (kind)
        *kind = DbfError::None;
    try {
        const std::optional<QString> path = paths::resolveExisting(name, {}, QStringLiteral("dbf"));
        if (!path)
            return failed(QStringLiteral("table %1 not found").arg(name), DbfError::NotFound);
        const QString label = QFileInfo(*path).fileName().toUpper();
        const QByteArray native = QFile::encodeName(*path);
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return failed(QStringLiteral("cannot open %1: %2").arg(label, errnoText()), DbfError::Io);
        QString reason;
        if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &reason)) {
            ::close(fd);
            return failed(QStringLiteral("%1 is in use (%2)").arg(label, reason), DbfError::InUse);
        }
        if (::unlink(native.constData()) != 0) {
            const QString text = QStringLiteral("cannot delete %1: %2").arg(label, errnoText());
            ::close(fd);
            return failed(text, DbfError::Io);
        }
        QStringList others = {WriteJournal::pathFor(*path), *path + QStringLiteral(".new~"),
                              *path + QStringLiteral(".commit~")};
        for (const char* ext : {"fpt", "dbt"}) {
            if (std::optional<QString> memo = paths::sibling(*path, QString::fromLatin1(ext)))
                others << *memo << *memo + QStringLiteral(".new~") << *memo + QStringLiteral(".commit~");
        }
        for (const QString& o : others)
            ::unlink(QFile::encodeName(o).constData());
        ::close(fd);
        return true;
    } catch (const std::exception& e) {
        return failed(QStringLiteral("%1: internal error: %2").arg(name, QString::fromUtf8(e.what())), DbfError::Io);
    }
}

bool DbfFile::pack()
{
    try {
        if (!d->writable())
            return false;
        if (!d->exclusive)
            return d->fail(QStringLiteral("pack needs the table open exclusively"), DbfError::NeedsExclusive);
        if (!d->flushPending())
            return false;
        QByteArray header(d->headerLength, '\0');
        QString err;
        if (!readAt(d->fd, header.data(), std::size_t(d->headerLength), 0, &err))
            return d->fail(err);
        std::memset(header.data() + 4, 0, 4);
        putStamp(header, newStamp());
        if (d->visual && d->memo)
            header[28] = char(header[28] | 0x02);
        std::optional<MemoFile::Format> memoFormat;
        if (d->memo)
            memoFormat = d->memo->format();
        const int blockSize = d->memo ? d->memo->blockSize() : 64;

        dbfstage::Stage s;
        if (!dbfstage::begin(s, d->path, memoFormat ? extensionOf(*memoFormat) : QString(), false, false, &err))
            return d->fail(err);
        std::unique_ptr<Impl> w = openWriter(s, header, memoFormat, blockSize, d->cp, d->tableName, &err);
        if (!w)
            return d->fail(err);
        if (!copyRows(*d, *w, nullptr, {}, true)) {
            d->error = w->error;
            return false;
        }
        if (!finishWriter(*w, &err))
            return d->fail(err);
        if (!dbfstage::commit(s, &err))
            return d->fail(err);
        const CodePage cp = d->cp;
        const QString path = d->path;
        d->closeAll();
        if (!d->attach(dbfstage::takeFd(s), path, true, false, cp))
            return false;
        return true;
    } catch (const std::exception& e) {
        return d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool DbfFile::zap()
{
    try {
        if (!d->writable())
            return false;
        if (!d->exclusive)
            return d->fail(QStringLiteral("zap needs the table open exclusively"), DbfError::NeedsExclusive);
        d->pending.clear();
        d->pendingRows = 0;
        d->invalidateCache();
        // the count first: a crash after it leaves trailing bytes that open ignores
        if (!d->writeCount(0))
            return false;
        d->count = 0;
        if (!setStamp(newStamp()))
            return false;
        if (::ftruncate(d->fd, off_t(d->headerLength)) != 0)
            return d->fail(QStringLiteral("cannot truncate: %1").arg(errnoText()));
        const char eof = 0x1A;
        QString err;
        if (!writeAt(d->fd, &eof, 1, d->headerLength, &err))
            return d->fail(err);
        if (d->memo) {
            if (!d->memo->reset(&err))
                return d->fail(err);
            d->memoNextCache.reset();
        }
        return true;
    } catch (const std::exception& e) {
        return d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool DbfFile::alterStructure(const QList<FieldDef>& input)
{
    try {
        if (!d->writable())
            return false;
        if (!d->exclusive)
            return d->fail(QStringLiteral("changing the structure needs the table open exclusively"), DbfError::NeedsExclusive);
        if (!d->flushPending())
            return false;
        const DbfFormat format = formatOf(*d);
        if (std::optional<QString> bad = validateFields(input, format))
            return d->fail(*bad, DbfError::BadField);
        const QList<FieldDef> fields = normalizedFields(input, format);
        const bool withMemo = formatHasMemo(fields);
        const QByteArray header = buildHeader(fields, format, d->cp, newStamp());
        QString err;
        dbfstage::Stage s;
        if (!dbfstage::begin(s, d->path, withMemo ? QStringLiteral("fpt") : QString(), false, false, &err))
            return d->fail(err);
        std::unique_ptr<Impl> w = openWriter(s, header, withMemo ? std::optional(MemoFile::Format::Fpt) : std::nullopt,
                                             d->memo ? std::max(16, d->memo->blockSize()) : 64, d->cp, d->tableName, &err);
        if (!w)
            return d->fail(err);
        std::vector<FieldMap> plan;
        if (std::optional<QString> bad = planMapping(*d, *w, plan))
            return d->fail(*bad, DbfError::BadField);
        if (!copyRows(*d, *w, &plan, {}, false)) {
            d->error = w->error;
            return false;
        }
        if (!finishWriter(*w, &err))
            return d->fail(err);
        if (!dbfstage::commit(s, &err))
            return d->fail(err);
        const QString oldMemo = d->memo ? d->memo->path() : QString();
        const CodePage cp = d->cp;
        const QString path = d->path;
        d->closeAll();
        if (!oldMemo.isEmpty() && oldMemo != s.memoTarget)
            ::unlink(QFile::encodeName(oldMemo).constData());
        return d->attach(dbfstage::takeFd(s), path, true, false, cp);
    } catch (const std::exception& e) {
        return d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool DbfFile::copyTo(const QString& newPath, const CopyOptions& options)
{
    try {
        if (d->fd < 0)
            return d->fail(QStringLiteral("the table is closed"), DbfError::Closed);
        if (!d->flushPending() || !d->refresh())
            return false;
        QList<FieldDef> chosen;
        if (options.fields.isEmpty()) {
            chosen = d->publicFields;
        } else {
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
            return d->fail(QStringLiteral("tables hold a single-byte code page"));
        const QList<FieldDef> fields = fieldsFor(chosen, format);
        if (std::optional<QString> bad = validateFields(fields, format))
            return d->fail(*bad, DbfError::BadField);
        const std::optional<QString> target = paths::resolveForCreate(newPath, {}, QStringLiteral("dbf"));
        if (!target)
            return d->fail(QStringLiteral("%1: folder not found").arg(newPath));
        struct stat a, b;
        if (::stat(QFile::encodeName(*target).constData(), &b) == 0 && ::fstat(d->fd, &a) == 0
            && a.st_ino == b.st_ino && a.st_dev == b.st_dev)
            return d->fail(QStringLiteral("cannot copy a table onto itself"), DbfError::BadValue);
        const bool withMemo = formatHasMemo(fields);
        QString err;
        dbfstage::Stage s;
        if (!dbfstage::begin(s, *target, withMemo ? QStringLiteral("fpt") : QString(), true, !options.replace, &err))
            return d->fail(err);
        const QString label = QFileInfo(*target).fileName().toUpper();
        std::unique_ptr<Impl> w = openWriter(s, buildHeader(fields, format, cp, newStamp()),
                                             withMemo ? std::optional(MemoFile::Format::Fpt) : std::nullopt,
                                             64, cp, label, &err);
        if (!w)
            return d->fail(err);
        std::vector<FieldMap> plan;
        if (std::optional<QString> bad = planMapping(*d, *w, plan))
            return d->fail(*bad, DbfError::BadField);
        if (!copyRows(*d, *w, &plan, options.filter, false)) {
            d->error = w->error;
            return false;
        }
        if (!finishWriter(*w, &err))
            return d->fail(err);
        if (!dbfstage::commit(s, &err))
            return d->fail(err);
        return true;
    } catch (const std::exception& e) {
        return d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool DbfFile::copyStructure(const QString& newPath, const QStringList& names, std::optional<DbfFormat> format)
{
    try {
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
        o.replace = true;
        QString err;
        std::unique_ptr<DbfFile> t = create(newPath, fieldsFor(chosen, f), o, &err);
        if (!t)
            return d->fail(err);
        if (!t->close())
            return d->fail(t->lastError());
        return true;
    } catch (const std::exception& e) {
        return d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
    }
}

std::optional<std::uint32_t> DbfFile::appendFrom(DbfFile& source, const RecordFilter& filter)
{
    try {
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
        ok = forEachRow(src, src.count, *d, [&](std::uint32_t recno, const char* rec) {
            if (filter && !filter(recno, QByteArrayView(rec, src.recordLength)))
                return true;
            out = blank;
            if (!convertRow(src, rec, *d, out.data(), plan))
                return false;
            batch.append(out);
            if (++batchRows >= 4096 || batch.size() >= (1 << 20))
                return flushBatch();
            return true;
        });
        if (ok)
            ok = flushBatch();
        if (implicit) {
            const QString keep = d->error;
            d->unlockHeader();
            d->error = keep;
        }
        if (!ok)
            return std::nullopt;
        return appended;
    } catch (const std::exception& e) {
        d->fail(QStringLiteral("internal error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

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
