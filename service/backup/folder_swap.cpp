/*
 * Replaces a folder by two renames, with a marker file beside it that records the decision.
 * prepare settles any leftover, writes the first marker and makes the staging folder, which the
 * caller fills. commit adds the files to keep, syncs everything, writes the second marker and runs
 * finishSwap. finishSwap works out what remains from which of the three folders exist, so
 * finishFolderSwap can run it again after an interruption.
 */
#include "service/backup/folder_swap.h"

#include "platform/table/file/paths.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace dufo {

namespace {

void (*g_hook)(const char*) = nullptr;

void step(const char* name)
{
    if (g_hook)
        g_hook(name);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Empty when the path is missing or is no folder. The cleaned path has no trailing separator,
// which the suffixes below rely on: "/data/x/" becomes "/data/x", so the marker is
// "/data/x.obnova" beside the folder and not a file inside it.
QString cleanFolder(const QString& folder)
{
    const auto found = paths::resolveExisting(folder);
    if (!found || !QFileInfo(*found).isDir())
        return {};
    return QDir::cleanPath(QFileInfo(*found).absoluteFilePath());
}

QString markerOf(const QString& f) { return f + QStringLiteral(".obnova"); }
QString stagingOf(const QString& f) { return f + QStringLiteral(".obnova~"); }
QString oldOf(const QString& f) { return f + QStringLiteral(".puvodni~"); }

bool exists(const QString& path) { return QFileInfo::exists(path); }

// For a folder, fsync makes the creation, renaming and removal of its entries durable, which
// syncing the files themselves does not cover.
bool syncPath(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// rename() replaces an existing target file in one step, so a reader of the marker meets the
// previous state or the new one; QFile::rename would refuse an existing target.
bool renamePath(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool writeMarker(const QString& folder, const QByteArray& state)
{
    const QString marker = markerOf(folder);
    const QString temp = marker + QStringLiteral(".new");
    QFile f(temp);
    // The newline counts as one byte: "VYMENA" must report 7 written. A short write returns before
    // the rename and leaves the previous marker in force.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(state + '\n') != state.size() + 1)
        return false;
    f.flush();
    const bool synced = ::fsync(f.handle()) == 0;
    f.close();
    if (!synced || !renamePath(temp, marker))
        return false;
    return syncPath(QFileInfo(folder).absolutePath(), true);
}

// Trimmed because writeMarker ends the state with a newline and the caller compares it exactly.
QByteArray readMarker(const QString& folder)
{
    QFile f(markerOf(folder));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().trimmed();
}

// A marker that is already gone counts as success, so the removal can be repeated after an
// interruption.
bool removeMarker(const QString& folder)
{
    QFile::remove(markerOf(folder) + QStringLiteral(".new"));
    if (exists(markerOf(folder)) && !QFile::remove(markerOf(folder)))
        return false;
    return syncPath(QFileInfo(folder).absolutePath(), true);
}

// The engine's own files beside a table (journals, staged replacements, kept copies): they belong
// to the tables they sit beside and never outlive them.
bool isJournalFile(const QString& name)
{
    return name.compare(QStringLiteral("transaction.tjn"), Qt::CaseInsensitive) == 0
        || name.endsWith(QLatin1Char('~')) || name.endsWith(QStringLiteral(".jnl"), Qt::CaseInsensitive);
}

// The swap, from any state after "VYMENA" was written.
bool finishSwap(const QString& f, QString* error)
{
    const QString staging = stagingOf(f), old = oldOf(f);
    const QString parent = QFileInfo(f).absolutePath();
    // Nothing is renamed yet when staging and the folder both exist and the old one does not.
    // After the first rename the folder is missing, which selects the second block; after the
    // second, staging is missing and just the clean-up is left.
    if (exists(staging) && exists(f) && !exists(old)) {
        step("old-aside");
        if (!renamePath(f, old)) {
            setError(error, QStringLiteral("Složku %1 nelze přejmenovat.").arg(QDir::toNativeSeparators(f)));
            return false;
        }
        syncPath(parent, true);
    }
    if (exists(staging) && !exists(f)) {
        step("new-in-place");
        if (!renamePath(staging, f)) {
            setError(error, QStringLiteral("Složku %1 nelze přejmenovat.").arg(QDir::toNativeSeparators(staging)));
            return false;
        }
        syncPath(parent, true);
    }
    if (!exists(f)) {
        setError(error, QStringLiteral("Složka %1 chybí.").arg(QDir::toNativeSeparators(f)));
        return false;
    }
    // commit carries files only, so sub-folders come across here, once the new folder has its
    // final name. A name already present there is skipped, which covers those moved by an earlier
    // run.
    if (exists(old)) {
        const QDir oldDir(old);
        for (const QFileInfo& sub : oldDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString target = QDir(f).filePath(sub.fileName());
            if (!exists(target)) {
                step("move-sub-folder");
                renamePath(sub.absoluteFilePath(), target);
            }
        }
        syncPath(f, true);
        step("remove-old");
        QDir(old).removeRecursively();
        syncPath(parent, true);
    }
    // The marker goes last: until then a restart still reads "VYMENA" and comes back to this
    // function.
    step("marker-gone");
    return removeMarker(f);
}

}  // namespace

void setFolderSwapStepHook(void (*hook)(const char*))
{
    g_hook = hook;
}

bool finishFolderSwap(const QString& folder, QString* error)
{
    QString f = cleanFolder(folder);
    if (f.isEmpty()) {
        // The folder may be missing between the two renames.
        QString raw = QDir::cleanPath(paths::normalizeSeparators(folder));
        if (!exists(markerOf(raw)))
            return true;
        f = QFileInfo(raw).absoluteFilePath();
    }
    // A lone ".new" file also counts as a leftover: it is what remains when the program stops
    // before the first marker got its name. It has no readable state and takes the undo path
    // below.
    if (!exists(markerOf(f)) && !exists(markerOf(f) + QStringLiteral(".new")))
        return true;
    const QByteArray state = readMarker(f);
    if (state == "VYMENA")
        return finishSwap(f, error);
    // Not complete: undone.
    QDir(stagingOf(f)).removeRecursively();
    if (!removeMarker(f)) {
        setError(error, QStringLiteral("Značku obnovy %1 nelze odstranit.").arg(QDir::toNativeSeparators(markerOf(f))));
        return false;
    }
    return true;
}

std::unique_ptr<FolderSwap> FolderSwap::prepare(const QString& folder, QString* error)
{
    if (!finishFolderSwap(folder, error))
        return nullptr;
    // Looked up after the settling above, since finishing a swap cut between its two renames is
    // what gives the folder its name back.
    const QString f = cleanFolder(folder);
    if (f.isEmpty()) {
        setError(error, QStringLiteral("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(folder)));
        return nullptr;
    }
    // An old folder left here would make finishSwap skip its first rename.
    QDir(oldOf(f)).removeRecursively();
    QDir(stagingOf(f)).removeRecursively();
    // Marker first, staging second: finishFolderSwap returns early without a marker, so a staging
    // folder made before it could be left behind unnoticed.
    if (!writeMarker(f, "PRIPRAVA") || !QDir().mkdir(stagingOf(f))) {
        QDir(stagingOf(f)).removeRecursively();
        removeMarker(f);
        setError(error, QStringLiteral("Vedle složky %1 nelze připravit obnovu.").arg(QDir::toNativeSeparators(f)));
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used.
    std::unique_ptr<FolderSwap> s(new FolderSwap);
    s->folder_ = f;
    s->staging_ = stagingOf(f);
    return s;
}

FolderSwap::~FolderSwap()
{
    if (!done_)
        abandon();
}

void FolderSwap::abandon()
{
    if (done_)
        return;
    // Staging goes before the marker, so that an interruption between the two still leaves the
    // marker to trigger the clean-up.
    QDir(staging_).removeRecursively();
    removeMarker(folder_);
    done_ = true;
}

bool FolderSwap::commit(const QStringList& replaced, QString* error)
{
    const QDir old(folder_);
    for (const QFileInfo& info : old.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString name = info.fileName();
        // Symbolic links are not carried over either.
        if (zip::matchesMasks(name, replaced) || isJournalFile(name) || info.isSymLink())
            continue;
        const QString target = QDir(staging_).filePath(name);
        // A file already in staging wins over the old one of the same name.
        if (exists(target))
            continue;
        step("keep-file");
        // A hard link takes over the file without copying its data, and the data outlive the old
        // folder's name for it. The copy serves where linking fails, as on a file system without
        // hard links.
        if (::link(QFile::encodeName(info.absoluteFilePath()).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(info.absoluteFilePath(), target)) {
            setError(error, QStringLiteral("Soubor %1 nelze převzít.").arg(name));
            return false;
        }
    }
    // Contents and names are synced before the marker changes, because "VYMENA" tells a later run
    // that staging is complete.
    for (const QFileInfo& info : QDir(staging_).entryInfoList(QDir::Files | QDir::Hidden))
        syncPath(info.absoluteFilePath(), false);
    syncPath(staging_, true);
    step("staged");
    if (!writeMarker(folder_, "VYMENA")) {
        setError(error, QStringLiteral("Značku obnovy nelze zapsat."));
        return false;
    }
    // Set before the swap runs: if finishSwap fails, the destructor must not remove the staging
    // folder and marker that the later finish needs.
    done_ = true;
    // From here on the swap is decided: a failure is finished at the next opening.
    return finishSwap(folder_, error);
}

}  // namespace dufo
