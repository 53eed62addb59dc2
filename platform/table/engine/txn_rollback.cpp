// The rollback of a transaction from its journal, and the recovery that Table::open and
// Transaction::recover make.
#include "platform/table/engine/transaction_impl.h"

#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_stage.h"
#include "platform/table/file/filelock.h"
#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

using dbfimpl::errnoText;

namespace txnimpl {

namespace {

// Counts the NoRecoveryScope objects alive on this thread. A counter rather than a flag lets
// scopes nest: the inner one ending takes 2 to 1 and recovery stays off. Being thread-local, it
// leaves opens on other threads with their recovery.
thread_local int noRecovery = 0;

QByteArray native(const QString& p) { return QFile::encodeName(p); }

// Any failure of stat() counts as absent, not just a missing name. `out` is written on success
// alone, so callers read it after a true result.
bool exists(const QString& p, struct stat* out = nullptr)
{
    struct stat st;
    const bool ok = ::stat(native(p).constData(), &st) == 0;
    if (ok && out)
        *out = st;
    return ok;
}

// Two names are one file when inode and device agree, which is how hard links show. A missing name
// on either side gives false.
bool sameFile(const QString& a, const QString& b)
{
    struct stat x, y;
    return exists(a, &x) && exists(b, &y) && x.st_ino == y.st_ino && x.st_dev == y.st_dev;
}

// The result is false in every case, so callers can return it directly or put it after || in an
// expression.
bool failWith(QString* error, const QString& text)
{
    dbfimpl::setOut(error, text);
    return false;
}

// A kept old file back in place (or dropped when it is the file in place already).
bool putBack(const QString& kept, const QString& target, QString* error)
{
    // A kept file that is gone was put back by an earlier rollback that did not finish. Success
    // here lets the whole rollback be run again.
    if (!exists(kept))
        return true;
    // rename() between two links of one file succeeds and leaves both names, so the kept name has
    // to be unlinked instead.
    if (sameFile(kept, target))
        return ::unlink(native(kept).constData()) == 0 || failWith(error, errnoText());
    // The rename replaces the target in one step, so the target name leads to the new file or to
    // the old one, not to half of either.
    if (::rename(native(kept).constData(), native(target).constData()) != 0)
        return failWith(error, QStringLiteral("cannot put %1 back: %2").arg(QFileInfo(target).fileName(), errnoText()));
    return true;
}

// Cuts a file back to `size` and writes `bytes` at the offsets given.
struct Patch {
    std::int64_t at;
    QByteArray bytes;
};

// The steps run in a fixed order: lock, cut, patch, sync. The first failure stops the rest, keeps
// its reason in `why`, and still goes through the close at the end.
bool restoreFile(const QString& file, std::int64_t size, const std::vector<Patch>& patches, QString* error)
{
    const int fd = ::open(native(file).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return failWith(error, QStringLiteral("cannot open %1: %2").arg(QFileInfo(file).fileName(), errnoText()));
    QString why;
    bool ok = ofdLock(fd, dbflock::kOpen, 1, LockKind::Write, LockOptions{1, 0}, &why);
    if (!ok)
        why = QStringLiteral("in use (%1)").arg(why);
    // The cut comes before the patches, so that bytes added past the old size are gone. A file
    // shorter than `size` is extended with zeros by the same call.
    if (ok && ::ftruncate(fd, off_t(size)) != 0) {
        why = errnoText();
        ok = false;
    }
    // Patches are written in list order, so where two overlap the later one stays. rollbackTable
    // relies on this when it orders its row images.
    for (const Patch& p : patches) {
        if (!ok)
            break;
        ok = dbfimpl::writeAt(fd, p.bytes.constData(), std::size_t(p.bytes.size()), p.at, &why);
    }
    // The restored bytes must be on disk before the caller goes on, because the transaction
    // journal is removed afterwards and nothing could repeat the work then.
    if (ok && ::fdatasync(fd) != 0) {
        why = errnoText();
        ok = false;
    }
    ::close(fd);
    return ok || failWith(error, QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), why));
}

// Undoes one table in steps that can be repeated: drop staged files, finish a cut record write,
// restore rows and memo, put kept files back under their names, rebuild the index. A failure
// returns early with the transaction journal still there, and the next recovery starts again from
// the top.
bool rollbackTable(const QString& folder, TableState& t, QString* error)
{
    const QString path = folder + QLatin1Char('/') + t.name;
    const QString memo = t.memoName.isEmpty() ? QString() : folder + QLatin1Char('/') + t.memoName;
    const QString backup = t.rewritten ? folder + QLatin1Char('/') + t.backup : QString();
    const QString memoBackup = t.rewritten && !t.memoBackup.isEmpty() ? folder + QLatin1Char('/') + t.memoBackup : QString();
    QStringList madeMemos;  // memo files a rewrite may have made
    if (t.rewritten) {
        // Both memo extensions are handled, because the rewrite may have made a memo of another
        // kind than the old one, or the first memo of a table that had none.
        for (const char* ext : {"fpt", "dbt"}) {
            const QString m = dbfstage::memoTargetFor(path, QString::fromLatin1(ext));
            madeMemos << m;
            for (const char* stage : {".new~", ".commit~"})
                ::unlink(native(m + QLatin1String(stage)).constData());
        }
        for (const char* stage : {".new~", ".commit~"})
            ::unlink(native(path + QLatin1String(stage)).constData());
    }
    // The file the old rows are in: the kept one while it is not back in place.
    const QString file = !backup.isEmpty() && exists(backup) && !sameFile(backup, path) ? backup : path;
    // The same choice for the memo: the kept file while it is a separate file, otherwise the one
    // in place. With no memo before the transaction this ends up empty, and the memo restore below
    // is passed over.
    const QString memoFile = !memoBackup.isEmpty() && exists(memoBackup) && !sameFile(memoBackup, memo) ? memoBackup : memo;

    // a record write cut short is completed first, so that nothing redoes it over the images
    {
        const int fd = ::open(native(file).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return failWith(error, QStringLiteral("cannot open %1: %2").arg(t.name, errnoText()));
        dbfimpl::WriteJournal wj;
        QString why;
        bool ok = true;
        // The write journal is looked up by the table's own path, but its record is redone into
        // `file`, which may be the kept copy.
        if (wj.open(path, false, &why) && wj.isOpen()) {
            bool redone = false;
            ok = wj.recover(fd, &redone, &why);
            wj.close();
        }
        ::close(fd);
        // Stops before any image is written. The write journal is unlinked below this point, so
        // after a failed redo it is still there for the next attempt.
        if (!ok)
            return failWith(error, QStringLiteral("%1: %2").arg(t.name, why));
        ::unlink(native(dbfimpl::WriteJournal::pathFor(path)).constData());
    }

    // The end of the old rows follows from the journalled header, not from the file, which may
    // have grown. With header length 328, 10 rows and record length 50 it is 328 + 500 = 828. The
    // operands are widened to 64 bits before multiplying, so large tables do not overflow.
    const std::int64_t rowsEnd = std::int64_t(t.headerLength()) + std::int64_t(t.count()) * t.recordLength();
    std::vector<Patch> patches;
    // the earliest image of a row wins: applied last
    for (auto u = t.undo.rbegin(); u != t.undo.rend(); ++u) {
        // Record numbers start at 1. With the same figures row 3 starts at 328 + 2 * 50 = 428. Row
        // 10 ends at exactly 828 and is restored; row 11 would end at 878 and is passed over.
        const std::int64_t at = std::int64_t(t.headerLength()) + std::int64_t(u->recno - 1) * t.recordLength();
        if (at + t.recordLength() > rowsEnd)
            continue;  // beyond the old rows: cut off anyway
        // An empty image means that just the first byte of the record, its mark, has to be
        // restored; the rest of the row is left as it is.
        patches.push_back({at, u->image.isEmpty() ? QByteArray(1, u->mark) : u->image});
    }
    // The bytes that followed the old rows go back at rowsEnd, and the header is the last patch,
    // after the rows it describes.
    patches.push_back({rowsEnd, t.tail});
    patches.push_back({0, t.header});
    if (!restoreFile(file, t.size, patches, error))
        return false;
    // Cutting to the old size drops blocks added at the end of the memo, and the old head replaces
    // the present one.
    if (!memoFile.isEmpty() && exists(memoFile) && !restoreFile(memoFile, t.memoSize, {{0, t.memoHead}}, error))
        return false;
    // Names change after the contents are restored, memo first and table last. Until its own
    // rename the kept table remains, so a repeated run still finds the old rows in it.
    if (t.rewritten) {
        if (!memoBackup.isEmpty() && !putBack(memoBackup, memo, error))
            return false;
        // Removes a memo made by the rewrite under a name the table did not have. With memoName
        // "a.fpt" an "a.dbt" goes; with an empty memoName both go.
        for (const QString& m : madeMemos)
            if (QFileInfo(m).fileName() != t.memoName && exists(m))
                ::unlink(native(m).constData());
        if (!putBack(backup, path, error))
            return false;
        // The result is ignored here because rollback() syncs the folder again at its end and
        // returns that result.
        syncFolder(folder, nullptr);
    }
    // the index made anew from the definitions it had
    if (!t.indexName.isEmpty())
        ::unlink(native(folder + QLatin1Char('/') + t.indexName).constData());
    // Index entries may describe rows that have just been undone, so the index file is dropped and
    // built from the journalled tags through an exclusive open of the restored table.
    if (t.hadIndex && !t.tags.empty()) {
        // Without this scope the open would start recovery itself, meet the journal still locked
        // by the caller, and refuse the table as in use.
        const NoRecoveryScope scope;
        TableOptions o;
        o.share = ShareMode::Exclusive;
        o.tags = t.tags;
        QString why;
        auto table = Table::open(path, o, &why);
        // The reason comes from `why` when the open failed and from the table when its close
        // failed.
        if (!table || !table->close())
            return failWith(error, QStringLiteral("%1: the index cannot be rebuilt: %2").arg(t.name, table ? table->lastError() : why));
    }
    return true;
}

}  // namespace

NoRecoveryScope::NoRecoveryScope() { ++noRecovery; }
NoRecoveryScope::~NoRecoveryScope() { --noRecovery; }
bool NoRecoveryScope::active() { return noRecovery > 0; }

// Stops at the first table that fails. Tables already undone are undone again on the next attempt,
// which the steps of rollbackTable allow for.
bool rollback(const QString& folder, Parsed& p, QString* error)
{
    for (TableState& t : p.tables)
        if (!rollbackTable(folder, t, error))
            return false;
    // The sync decides the result: the caller removes the journal on success, and by then the
    // renames and removals must have reached the disk.
    return syncFolder(folder, error);
}

// Finishes a committed transaction whose writer ended before dropping the old files. Unlink
// results are ignored, so files already removed by an earlier run do no harm.
void removeKept(const QString& folder, const Parsed& p)
{
    for (const TableState& t : p.tables) {
        if (!t.rewritten)
            continue;
        for (const QString& kept : {t.backup, t.memoBackup})
            if (!kept.isEmpty())
                ::unlink(native(folder + QLatin1Char('/') + kept).constData());
    }
    syncFolder(folder, nullptr);
}

namespace {

// None is no journal at all, Busy a journal somebody holds locked, Done one that was finished here
// or by another process in the meantime.
enum class Found { None, Busy, Done, Failed };

// The journal of `folder` recovered when its writer is gone; `names` (when given) gets the
// tables a live writer's journal names.
Found recoverJournal(const QString& folder, QStringList* names, QString* error)
{
    const QString jp = Transaction::journalPath(folder);
    const QByteArray jn = native(jp);
    // Opened without O_CREAT, so a folder with no journal gives ENOENT and the quiet answer None.
    // Any other error is reported as a failure, since unfinished work may be waiting.
    const int fd = ::open(jn.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Found::None
                               : (failWith(error, QStringLiteral("cannot open the transaction journal: %1").arg(errnoText())), Found::Failed);
    auto readParsed = [&](Parsed& p) {
        const auto size = dbfimpl::fileSize(fd, nullptr);
        QByteArray bytes(qsizetype(size.value_or(0)), '\0');
        if (!bytes.isEmpty() && !dbfimpl::readAt(fd, bytes.data(), std::size_t(bytes.size()), 0, nullptr))
            return false;
        p = parse(bytes);
        return true;
    };
    Parsed p;
    // The lock tells whether the writer lives: it holds the first byte, and the system releases
    // that lock when its process ends. On Busy the journal is read without the lock, just to
    // collect table names.
    if (!ofdLock(fd, 0, 1, LockKind::Write, LockOptions{1, 0})) {
        if (names && readParsed(p))
            for (const TableState& t : p.tables)
                *names << t.name;
        ::close(fd);
        return Found::Busy;
    }
    struct stat a, b;
    // Another process may have recovered and unlinked the journal between the open and the lock.
    // The descriptor then refers to a file that is no longer the one at this path, and replaying
    // it would undo changes made since.
    if (::fstat(fd, &a) != 0 || ::stat(jn.constData(), &b) != 0 || a.st_ino != b.st_ino) {
        ::close(fd);
        return Found::Done;  // recovered by someone else meanwhile
    }
    bool ok = readParsed(p);
    if (!ok)
        failWith(error, QStringLiteral("cannot read the transaction journal: %1").arg(errnoText()));
    // The commit mark decides the direction: a committed transaction keeps its new files and loses
    // the old ones, any other is rolled back.
    if (ok && p.committed)
        removeKept(folder, p);
    else if (ok)
        ok = rollback(folder, p, error);
    // The journal goes last and while still locked. If the process ends before this, the next
    // recovery finds the journal and repeats the work.
    if (ok && ::unlink(jn.constData()) != 0)
        ok = failWith(error, QStringLiteral("cannot remove the transaction journal: %1").arg(errnoText()));
    if (ok)
        syncFolder(folder, nullptr);
    ::close(fd);
    return ok ? Found::Done : Found::Failed;
}

}  // namespace

bool recoverBeforeOpen(const QString& tablePath, QString* error)
{
    // Set while rollbackTable reopens a table to rebuild its index, so that recovery does not
    // enter itself.
    if (NoRecoveryScope::active())
        return true;
    // one look for the journal; names are resolved only when there is one
    QString folder = paths::folderOf(paths::normalizeSeparators(tablePath));
    // The spelling as given is tried first; the search for an existing match is made when that
    // folder is not found.
    if (!exists(folder)) {
        const std::optional<QString> f = paths::resolveExisting(folder);
        if (!f)
            return true;  // the open says what is missing
        folder = *f;
    }
    if (!exists(Transaction::journalPath(folder)))
        return true;
    const std::optional<QString> resolved = paths::resolveExisting(tablePath, {}, QStringLiteral("dbf"));
    if (!resolved)
        return true;
    QStringList names;
    QString why;
    const Found f = recoverJournal(folder, &names, &why);
    if (f == Found::Failed)
        return failWith(error, QStringLiteral("%1: an unfinished transaction cannot be rolled back: %2")
                                   .arg(paths::fileNameOf(*resolved).toUpper(), why));
    // A live transaction blocks the tables its journal names. Other tables of the folder, and
    // those whose journal is gone or finished, can be opened.
    if (f == Found::Busy && names.contains(paths::fileNameOf(*resolved)))
        return failWith(error, QStringLiteral("%1 is in use (a transaction is under way)").arg(paths::fileNameOf(*resolved).toUpper()));
    return true;
}

}  // namespace txnimpl

QString Transaction::journalPath(const QString& folder)
{
    return folder + QStringLiteral("/transaction.tjn");
}

bool Transaction::recover(const QString& given, QString* error)
{
    // the folder as settings store it ("DATA\", any case)
    const QString folder = paths::resolveExisting(given).value_or(given);
    // journals whose writer died before it named them (where the system has no unnamed files)
    const QString stem = QFileInfo(journalPath(folder)).fileName();
    // For the journal name "transaction.tjn" the pattern takes names such as "transaction.tjn.17~"
    // and leaves the journal itself alone.
    for (const QFileInfo& fi : QDir(folder).entryInfoList({stem + QStringLiteral(".*~")}, QDir::Files | QDir::Hidden)) {
        const int fd = ::open(txnimpl::native(fi.filePath()).constData(), O_RDWR | O_CLOEXEC);
        // A file is removed once its lock can be had; one that a running writer still holds locked
        // is left to it.
        if (fd >= 0 && ofdLock(fd, 0, 1, LockKind::Write, LockOptions{1, 0}))
            ::unlink(txnimpl::native(fi.filePath()).constData());
        if (fd >= 0)
            ::close(fd);
    }
    QString why;
    // No table names are asked for, because the question is about the whole folder: unlike in
    // recoverBeforeOpen, Busy is a failure here whatever tables are involved.
    switch (txnimpl::recoverJournal(folder, nullptr, &why)) {
    case txnimpl::Found::None:
    case txnimpl::Found::Done:
        return true;
    case txnimpl::Found::Busy:
        return txnimpl::failWith(error, QStringLiteral("a transaction is under way in %1").arg(folder));
    case txnimpl::Found::Failed:
        break;
    }
    return txnimpl::failWith(error, QStringLiteral("the unfinished transaction in %1 cannot be rolled back: %2").arg(folder, why));
}

}  // namespace dufo
