// Replacing a table (and its memo file) as a whole.
#include "platform/table/file/dbf_stage.h"

#include "platform/table/file/dbf_io.h"
#include "platform/table/file/filelock.h"
#include "platform/table/file/paths.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo::dbfstage {

using dbfimpl::errnoText;

namespace {

// Both suffixes are added to the full file name, as in stock.dbf.new~, which keeps the staged
// files in the directory of the files they replace. A name in .new~ is still being written and may
// be discarded; a table in .commit~ is complete and must be carried through.
const QString kNew = QStringLiteral(".new~");
const QString kCommit = QStringLiteral(".commit~");

QByteArray native(const QString& p)
{
    return QFile::encodeName(p);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool exists(const QString& p)
{
    struct stat st;
    return ::stat(native(p).constData(), &st) == 0;
}

bool renameFile(const QString& from, const QString& to, QString* error)
{
    // rename replaces an existing file of the new name in one step, so readers find either the old
    // file or the new one.
    if (::rename(native(from).constData(), native(to).constData()) != 0) {
        setError(error, QStringLiteral("cannot rename %1: %2").arg(QFileInfo(from).fileName(), errnoText()));
        return false;
    }
    return true;
}

QString stemOf(const QString& target)
{
    QString name = QFileInfo(target).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not start an extension: ".data" stays whole, while "a.b.dbf" gives
    // "a.b".
    if (dot > 0)
        name.truncate(dot);
    return name;
}

// The memo extension a committed table header calls for ("" for none).
QString memoExtensionOf(int fd)
{
    char h[32];
    // A file too short for the 32 header bytes counts as having no memo.
    if (dbfimpl::readSomeAt(fd, h, 32, 0, nullptr) != 32)
        return {};
    const std::uint8_t version = std::uint8_t(h[0]);
    switch (version) {
    case 0x83: case 0x8B: case 0x8E: case 0xCB:
        return QStringLiteral("dbt");
    case 0xF5: case 0xFB:
        return QStringLiteral("fpt");
    case 0x30: case 0x31: case 0x32:
        // For these versions the header flags decide: 0x03 in byte 28 has bit 0x02 set and gives
        // fpt, 0x01 gives none.
        return (std::uint8_t(h[28]) & 0x02) ? QStringLiteral("fpt") : QString();
    default:
        return {};
    }
}

}  // namespace

// Finishes a replacement that reached its .commit~ name but not its final one. None means there
// was nothing to do, Done that it is finished here or by another process, and Busy that another
// holds the lock.
Recovery recoverCommit(const QString& target, QString* error)
{
    const QString commitPath = target + kCommit;
    const QByteArray cp = native(commitPath);
    struct stat st;
    if (::stat(cp.constData(), &st) != 0)
        return Recovery::None;
    const int fd = ::open(cp.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        // The file was there a moment ago, so its absence means another process has just renamed
        // it into place.
        if (errno == ENOENT)
            return Recovery::Done;
        setError(error, QStringLiteral("cannot open %1: %2").arg(QFileInfo(commitPath).fileName(), errnoText()));
        return Recovery::Error;
    }
    if (!ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0})) {
        ::close(fd);
        return Recovery::Busy;
    }
    struct stat a;
    // The lock belongs to the opened file, not to its name. Comparing inodes after locking shows
    // whether the name still leads to that file.
    if (::fstat(fd, &a) != 0 || ::stat(cp.constData(), &st) != 0 || a.st_ino != st.st_ino) {
        ::close(fd);
        return Recovery::Done;  // finished by someone else meanwhile
    }
    bool ok = true;
    const QString ext = memoExtensionOf(fd);
    if (!ext.isEmpty()) {
        // the memo file committed with it, unless already renamed into place
        const QString memo = memoTargetFor(target, ext);
        // The memo goes first because the table's .commit~ name is what marks the work as
        // unfinished. Were the table renamed first, a crash in between would leave a memo that no
        // later recovery looks for. A missing memo .commit~ is therefore normal on a second try.
        if (exists(memo + kCommit))
            ok = renameFile(memo + kCommit, memo, error);
    }
    ok = ok && renameFile(commitPath, target, error);
    if (ok)
        dbfimpl::syncDirectoryOf(target, nullptr);
    ::close(fd);
    return ok ? Recovery::Done : Recovery::Error;
}

void removeStale(const QString& target)
{
    const QByteArray staged = native(target + kNew);
    struct stat st;
    if (::stat(staged.constData(), &st) != 0)
        return;
    const int fd = ::open(staged.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    // a live writer holds its lock; a dead one's files go
    if (ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0})) {
        struct stat a;
        // Between open and lock the name may have passed to another file, which must not be
        // deleted.
        if (::fstat(fd, &a) == 0 && ::stat(staged.constData(), &st) == 0 && a.st_ino == st.st_ino) {
            // Nothing here tells which memo type the dead writer used, so both names are tried;
            // unlinking an absent one does nothing. The staged table goes last, so its lock covers
            // the memo removal.
            for (const char* ext : {"fpt", "dbt"}) {
                const QString memo = memoTargetFor(target, QString::fromLatin1(ext)) + kNew;
                ::unlink(native(memo).constData());
            }
            ::unlink(staged.constData());
        }
    }
    ::close(fd);
}

Stage::~Stage()
{
    // Abort runs before the descriptors close, so the staged names are removed while the lock is
    // still held.
    if (!committed)
        abort(*this);
    if (fd >= 0)
        ::close(fd);
    if (targetFd >= 0)
        ::close(targetFd);
}

QString memoTargetFor(const QString& target, const QString& extension)
{
    // An existing memo file keeps its own spelling, so it is replaced and not joined by a second
    // one in other case.
    if (std::optional<QString> existing = paths::sibling(target, extension))
        return *existing;
    const QFileInfo fi(target);
    const QString suffix = fi.suffix();
    // A new memo follows the case of the table's suffix: STOCK.DBF gets FPT, stock.dbf gets fpt. A
    // suffix without letters, or none, gives lower case.
    const bool upper = !suffix.isEmpty() && suffix == suffix.toUpper() && suffix != suffix.toLower();
    return fi.path() + QLatin1Char('/') + stemOf(target) + QLatin1Char('.')
        + (upper ? extension.toUpper() : extension.toLower());
}

// On false the stage keeps whatever it had acquired, and its destructor releases it. Names are
// cleared where the file is not ours to delete.
bool begin(Stage& s, const QString& target, const QString& memoExtension, bool holdTarget,
           bool mustNotExist, QString* error)
{
    s.target = target;
    const QString label = QFileInfo(target).fileName().toUpper();

    // 1. the staged file, locked: one replacement of a table at a time
    s.dbfTmp = target + kNew;
    // Opened without O_TRUNC because another process may be writing this very file; it is emptied
    // only further down, once the lock is held.
    s.fd = ::open(native(s.dbfTmp).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (s.fd < 0) {
        setError(error, QStringLiteral("cannot create %1: %2").arg(QFileInfo(s.dbfTmp).fileName(), errnoText()));
        s.dbfTmp.clear();
        return false;
    }
    QString reason;
    if (!ofdLock(s.fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &reason)) {
        ::close(s.fd);
        s.fd = -1;
        s.dbfTmp.clear();  // another process's; leave it alone
        setError(error, QStringLiteral("%1 is in use (being replaced)").arg(label));
        return false;
    }
    // 2. a replacement committed before us is completed first
    const Recovery r = recoverCommit(target, error);
    if (r == Recovery::Busy) {
        setError(error, QStringLiteral("%1 is in use (being replaced)").arg(label));
        return false;
    }
    if (r == Recovery::Error)
        return false;

    // 3. the table being replaced must not be open anywhere
    // a new table gets the umask's mode; a replaced one keeps its own
    mode_t mode = mode_t(dbfimpl::newFileMode());
    struct stat st;
    if (::stat(native(target).constData(), &st) == 0) {
        if (mustNotExist) {
            setError(error, QStringLiteral("%1 already exists").arg(label));
            return false;
        }
        // Keeps the permission bits and drops the file type. They are applied with fchmod because
        // the mode given to open is reduced by the umask and ignored for a file that already
        // exists.
        mode = st.st_mode & 07777;
        if (holdTarget) {
            s.targetFd = ::open(native(target).constData(), O_RDWR | O_CLOEXEC);
            if (s.targetFd < 0) {
                setError(error, QStringLiteral("cannot open %1: %2").arg(label, errnoText()));
                return false;
            }
            if (!ofdLock(s.targetFd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &reason)) {
                setError(error, QStringLiteral("%1 is in use (%2)").arg(label, reason));
                return false;
            }
        }
    }
    if (::ftruncate(s.fd, 0) != 0) {
        setError(error, QStringLiteral("cannot truncate %1: %2").arg(QFileInfo(s.dbfTmp).fileName(), errnoText()));
        return false;
    }
    ::fchmod(s.fd, mode);
    if (!memoExtension.isEmpty()) {
        s.memoTarget = memoTargetFor(target, memoExtension);
        s.memoTmp = s.memoTarget + kNew;
        // Truncating at once is fine here, as the lock on the staged table already keeps other
        // writers of this memo out.
        const int mfd = ::open(native(s.memoTmp).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (mfd < 0) {
            setError(error, QStringLiteral("cannot create %1: %2").arg(QFileInfo(s.memoTmp).fileName(), errnoText()));
            s.memoTmp.clear();
            return false;
        }
        ::fchmod(mfd, mode);
        ::close(mfd);
    }
    return true;
}

bool commit(Stage& s, QString* error)
{
    // Data must be on disk before any rename, or a crash could leave a committed name on
    // incomplete content.
    if (::fsync(s.fd) != 0) {
        setError(error, QStringLiteral("sync failed: %1").arg(errnoText()));
        return false;
    }
    if (!s.memoTmp.isEmpty()) {
        // begin closed its descriptor for the memo, so it is reopened; fsync covers the file's
        // data whichever descriptor wrote it.
        const int mfd = ::open(native(s.memoTmp).constData(), O_RDWR | O_CLOEXEC);
        if (mfd < 0 || ::fsync(mfd) != 0) {
            setError(error, QStringLiteral("memo sync failed: %1").arg(errnoText()));
            if (mfd >= 0)
                ::close(mfd);
            return false;
        }
        ::close(mfd);
        if (!renameFile(s.memoTmp, s.memoTarget + kCommit, error))
            return false;
    }
    // This rename is the point of commit, since recoverCommit looks only for the table's .commit~
    // name. The memo must already have its own by then, and loses it again if this step fails.
    if (!renameFile(s.dbfTmp, s.target + kCommit, error)) {
        if (!s.memoTmp.isEmpty())
            ::unlink(native(s.memoTarget + kCommit).constData());
        return false;
    }
    // committed: from here on the next open completes the renames if we do not
    s.committed = true;
    // Makes the commit names durable before the old files are replaced. A failure below returns
    // false with committed set, so the destructor does not abort and the .commit~ files remain for
    // recoverCommit.
    dbfimpl::syncDirectoryOf(s.target, nullptr);
    bool ok = true;
    if (!s.memoTmp.isEmpty())
        ok = renameFile(s.memoTarget + kCommit, s.memoTarget, error);
    ok = ok && renameFile(s.target + kCommit, s.target, error);
    dbfimpl::syncDirectoryOf(s.target, nullptr);
    // The lock on the old table is held until the new one has its name.
    if (s.targetFd >= 0) {
        ::close(s.targetFd);
        s.targetFd = -1;
    }
    return ok;
}

void abort(Stage& s)
{
    // Without a descriptor the lock is not held here, so the staged table is left alone. Only
    // names are removed; closing is left to the destructor.
    if (s.fd >= 0 && !s.dbfTmp.isEmpty())
        ::unlink(native(s.dbfTmp).constData());
    if (!s.memoTmp.isEmpty())
        ::unlink(native(s.memoTmp).constData());
}

int takeFd(Stage& s)
{
    // The caller now owns the descriptor and must close it. Take it after commit, which still
    // needs s.fd for its sync; the descriptor follows the file through the renames.
    const int fd = s.fd;
    s.fd = -1;
    return fd;
}

}  // namespace dufo::dbfstage
