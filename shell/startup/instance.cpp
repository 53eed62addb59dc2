/*
 * Detects a second running copy through an flock on a named file, and keeps the workstation's
 * ICFMUL flag in a saved-variable file. The kernel drops the lock when the process ends, so a lock
 * file left on the disk blocks nothing by itself.
 */
#include "shell/startup/instance.h"

#include "platform/value/savedvars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dufo {

namespace {

// The lock files held by this process, by path; never closed.
QHash<QString, int>& heldLocks()
{
    static QHash<QString, int> held;
    return held;
}

}  // namespace

QString instanceLockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool FirstInstance(const QString& name, const QString& folder)
{
    const QString dir = folder.isEmpty() ? instanceLockFolder() : folder;
    QString base = name;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = QDir(dir).filePath(base + QStringLiteral(".lock"));
    // Opening the file again would make a separate flock owner that collides with this process's
    // own lock, so a held path is answered from the table.
    if (heldLocks().contains(path))
        return true;
    const QByteArray native = QFile::encodeName(path);
    // O_CLOEXEC keeps started programs from inheriting the descriptor and holding the lock after
    // this process ends.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;  // no place for the lock: the test cannot be made, the copy runs
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor stays open on purpose: closing it would release the lock.
    heldLocks().insert(path, fd);
    return true;
}

QString workstationSettingsFile()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir).filePath(QStringLiteral("pracoviste.cfg"));
}

bool readMultiCompanyMode(const QString& file)
{
    SavedVars vars;
    if (!vars.read(file))
        return false;
    const SavedVars::Var* v = vars.var(QStringLiteral("ICFMUL"));
    return v && !v->isArray() && v->value.type() == Value::Type::Logical && v->value.logical();
}

bool writeMultiCompanyMode(const QString& file, bool on)
{
    SavedVars vars;
    // Reading first keeps the file's other variables; the result is ignored so that a missing file
    // does not stop the write.
    vars.read(file);
    vars.set(QStringLiteral("ICFMUL"), Value(on));
    QDir().mkpath(QFileInfo(file).absolutePath());
    return vars.write(file);
}

}  // namespace dufo
