// Creating and removing tables: staged and committed by renames, or private and in place.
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

namespace dbfimpl {

// Draws random numbers until one is not zero, so 0 is never a stamp of a new table. buildHeader
// stores the result in the header.
std::uint64_t newStamp()
{
    std::uint64_t s = 0;
    while (s == 0)
        s = QRandomGenerator::global()->generate64();
    return s;
}

}  // namespace dbfimpl

// A private table written where it is to be: no stage, no syncs, no journal.
std::unique_ptr<DbfFile> DbfFile::createInPlace(const QString& path, const QList<FieldDef>& fields,
                                                const CreateOptions& options, QString* error)
{
    const QString label = paths::fileNameOf(path).toUpper();
    const QByteArray native = QFile::encodeName(path);
    // A table with memo fields needs a second file beside it, so it is always made as a named
    // file.
    const bool inMemory = options.inMemory && !formatHasMemo(fields);
    int fd = -1;
    bool unnamed = false;
    if (inMemory) {
        // An unnamed file in the table's folder (it takes its name by a link when it grows),
        // else an anonymous memory file, else a file.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        // O_TMPFILE gives a file with no directory entry, which vanishes when its last descriptor
        // closes. Not every file system supports it, hence the fallback to a memory file.
        fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        unnamed = fd >= 0;
        if (fd < 0)
            fd = ::memfd_create(QFile::encodeName(label).constData(), MFD_CLOEXEC);
    }
    // Fixed before the named file is tried, so it is true exactly when the descriptor has no name
    // on disk. The failure path depends on this to know whether there is a file to unlink.
    const bool memory = fd >= 0;
    // O_EXCL refuses an existing file. The unlink on failure can therefore only hit a file this
    // call created.
    if (fd < 0)
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        setOut(error, QStringLiteral("cannot create %1: %2").arg(label, errnoText()));
        return nullptr;
    }
    QString err;
    QString memoPath;
    // Undoes whatever exists so far. It captures memoPath by reference, so the memo file is
    // removed only once its path has been filled in below. It closes fd, so no other owner may
    // hold fd when it runs.
    auto failed = [&](const QString& text) -> std::unique_ptr<DbfFile> {
        ::close(fd);
        if (!memory)
            ::unlink(native.constData());
        if (!memoPath.isEmpty())
            ::unlink(QFile::encodeName(memoPath).constData());
        setOut(error, QStringLiteral("%1: %2").arg(label, text));
        return nullptr;
    };
    // The same byte is locked by remove before it deletes, so a private table cannot be removed
    // while it is open.
    if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &err))
        return failed(err);
    QByteArray header = buildHeader(fields, options.format, options.codePage, newStamp());
    // 0x1A is the end-of-file mark that follows the last record; with no records it comes straight
    // after the header.
    header.append(char(0x1A));
    if (!writeAt(fd, header.constData(), std::size_t(header.size()), 0, &err))
        return failed(err);
    if (formatHasMemo(fields)) {
        const QFileInfo fi(path);
        memoPath = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".fpt");
        const int mfd = ::open(QFile::encodeName(memoPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mfd < 0) {
            // The error text is taken before anything else can change errno.
            const QString why = errnoText();
            // The open failed, perhaps because a memo file of that name already exists. Clearing
            // the path keeps the failure path from deleting a file that was not created here.
            memoPath.clear();
            return failed(QStringLiteral("memo file: %1").arg(why));
        }
        const bool ok = MemoFile::initialize(mfd, MemoFile::Format::Fpt, options.memoBlockSize, &err);
        ::close(mfd);
        if (!ok)
            return failed(QStringLiteral("memo file: %1").arg(err));
    }
    auto impl = std::make_unique<Impl>();
    // The table is attached as exclusive, matching the write lock taken above.
    if (!impl->attach(fd, path, true, false, options.codePage, memoPath, false)) {
        const QString why = impl->error;
        // Takes the descriptor back from impl, so that only the failure path closes it. A second
        // close could hit a descriptor another thread has just been given. The error text is
        // copied out first.
        impl->fd = -1;  // closed below
        return failed(why);
    }
    // Also true for the unnamed file in the table's folder, not just for the memory file;
    // unnamedFile tells the two apart.
    impl->inMemory = memory;
    impl->holdRows = memory;
    impl->unnamedFile = unnamed;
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
    // Io is the default answer for every early return, and an exception leaves it in place too.
    // Paths with a more exact reason override it, and None is set only once a table has been made.
    setKind(DbfError::Io);
    try {
        if (std::optional<QString> bad = validateFields(input, options.format)) {
            setOut(error, QStringLiteral("%1: %2").arg(path, *bad));
            setKind(DbfError::BadField);
            return nullptr;
        }
        // The header names its code page with a one-byte mark, and UTF-8 has none, so a reader
        // could not tell how to decode the text.
        if (options.codePage == CodePage::Utf8) {
            setOut(error, QStringLiteral("%1: tables cannot hold UTF-8 (it has no code-page mark)").arg(path));
            return nullptr;
        }
        // Validation normalizes its own copy, so the fields are normalized again here before use.
        // This fills in the fixed widths that buildHeader adds up: a date given with width 0 gets
        // 8.
        const QList<FieldDef> fields = normalizedFields(input, options.format);
        const bool withMemo = formatHasMemo(fields);
        if (withMemo && (options.memoBlockSize < 16 || options.memoBlockSize > 16384)) {
            setOut(error, QStringLiteral("%1: memo block size 16 to 16384").arg(path));
            return nullptr;
        }
        // Tables that need not survive a crash skip the staging below and are written directly at
        // their path.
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
        payCopiesOwedTo(*target);
        dbfstage::Stage s;
        // Everything from here to the commit is written to the stage and not to the target, so a
        // failure on the way does not leave a half-written table under the final name. An existing
        // target is accepted only when options.replace is set.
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
                // err is still empty when the open itself failed; the reason is then in errno.
                setOut(error, QStringLiteral("%1: memo file: %2").arg(label, err.isEmpty() ? errnoText() : err));
                return nullptr;
            }
        }
        if (!dbfstage::commit(s, &err)) {
            setOut(error, QStringLiteral("%1: %2").arg(label, err));
            return nullptr;
        }
        // The descriptor that wrote the table leaves the stage and goes on to serve the opened
        // table, so the file is not closed and reopened in between.
        const int fd = dbfstage::takeFd(s);
        const bool excl = options.share == ShareMode::Exclusive;
        // Locking the same byte again through the same descriptor converts the lock, with no
        // moment in which it is free. Readers can then share the table, while an exclusive opening
        // keeps the lock as it is.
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

// Deletes a table with its journal, memo files and leftover staging files. It refuses while anyone
// else holds the table open.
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
        payCopiesOwedTo(name);
        const std::optional<QString> path = paths::resolveExisting(name, {}, QStringLiteral("dbf"));
        if (!path)
            return failed(QStringLiteral("table %1 not found").arg(name), DbfError::NotFound);
        const QString label = QFileInfo(*path).fileName().toUpper();
        const QByteArray native = QFile::encodeName(*path);
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return failed(QStringLiteral("cannot open %1: %2").arg(label, errnoText()), DbfError::Io);
        QString reason;
        // Each opening made in these functions keeps a lock on this byte, shared or exclusive. A
        // write lock is granted only if there is no other holder.
        if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &reason)) {
            ::close(fd);
            return failed(QStringLiteral("%1 is in use (%2)").arg(label, reason), DbfError::InUse);
        }
        if (::unlink(native.constData()) != 0) {
            // The text is built before the close, which may overwrite errno.
            const QString text = QStringLiteral("cannot delete %1: %2").arg(label, errnoText());
            ::close(fd);
            return failed(text, DbfError::Io);
        }
        // The table itself goes first. If that fails nothing else has been touched, and the table
        // keeps its journal and memo.
        QStringList others = {WriteJournal::pathFor(*path), *path + QStringLiteral(".new~"),
                              *path + QStringLiteral(".commit~")};
        // Both memo extensions are looked for, whatever the table's version says.
        for (const char* ext : {"fpt", "dbt"}) {
            if (std::optional<QString> memo = paths::sibling(*path, QString::fromLatin1(ext)))
                others << *memo << *memo + QStringLiteral(".new~") << *memo + QStringLiteral(".commit~");
        }
        // Results are ignored, since most of these files normally do not exist. The descriptor,
        // and with it the lock, is held until they are gone.
        for (const QString& o : others)
            ::unlink(QFile::encodeName(o).constData());
        ::close(fd);
        return true;
    } catch (const std::exception& e) {
        return failed(QStringLiteral("%1: internal error: %2").arg(name, QString::fromUtf8(e.what())), DbfError::Io);
    }
}

}  // namespace dufo
