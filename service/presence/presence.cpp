/*
 * Announces a running program through a locked file and lists the others by probing their locks.
 * The lock, not the file's existence, is the proof of life: entering takes it and keeps the
 * descriptor open in the returned object, and the listing tries the same lock on each file it can
 * open. Both sides derive the folder through the same function, so they meet in one place whatever
 * spelling of the company folder they were given.
 */
#include "service/presence/presence.h"

#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dufo {

namespace {

const QString kSuffix = QStringLiteral(".pri");

QString companyPath(const QString& companyFolder)
{
    const auto found = paths::resolveExisting(companyFolder);
    if (!found || !QFileInfo(*found).isDir())
        return {};
    // The cleaned path has no trailing slash, which the suffix added by presenceFolder relies on:
    // "/data/firma/" must give "/data/firma.uzivatele", not a folder inside the company.
    return QDir::cleanPath(QFileInfo(*found).absoluteFilePath());
}

// Tries the write lock of the whole file; 1 taken, 0 held by someone, -1 error.
int tryLock(int fd)
{
    // A lock of this kind belongs to the open file description, so it conflicts even within one
    // process, and closing another descriptor of the same file does not drop it. Length 0 reaches
    // to the end of the file however it grows, so an empty file can be locked before it is
    // written.
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return 1;
    return (errno == EAGAIN || errno == EACCES) ? 0 : -1;
}

}  // namespace

QString presenceFolder(const QString& companyFolder)
{
    const QString company = companyPath(companyFolder);
    return company.isEmpty() ? QString() : company + QStringLiteral(".uzivatele");
}

QString workstationName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("?") : host;
}

std::unique_ptr<CompanyPresence> CompanyPresence::enter(const QString& companyFolder, const QString& workstation,
                                                        const QString& user)
{
    const QString folder = presenceFolder(companyFolder);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    static int count = 0;
    // The counter keeps two announcements of one process apart. Host "pc.site", process 4120,
    // first call: "pc.site-4120-1", which becomes "pc_site-4120-1.pri" below.
    const QString id = QStringLiteral("%1-%2-%3").arg(QSysInfo::machineHostName()).arg(::getpid()).arg(++count);
    QString safe;
    for (const QChar c : id)
        safe += (c.isLetterOrNumber() || c == QLatin1Char('-')) ? c : QLatin1Char('_');
    // The listing matches only names ending in kSuffix, so the unfinished file stays out of its
    // sight until the rename.
    const QString temp = QDir(folder).filePath(safe + QStringLiteral(".new"));
    const QString file = QDir(folder).filePath(safe + kSuffix);
    const int fd = ::open(QFile::encodeName(temp).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    const QByteArray text = (workstation.trimmed() + QLatin1Char('\n') + user.trimmed() + QLatin1Char('\n')).toUtf8();
    // Locked before the file takes its name, so nobody sees it unlocked.
    if (tryLock(fd) != 1 || ::write(fd, text.constData(), static_cast<size_t>(text.size())) != text.size()
        || ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(file).constData()) != 0) {
        ::close(fd);
        QFile::remove(temp);
        return nullptr;
    }
    std::unique_ptr<CompanyPresence> p(new CompanyPresence);
    p->company_ = companyPath(companyFolder);
    p->file_ = file;
    p->fd_ = fd;
    return p;
}

CompanyPresence::~CompanyPresence()
{
    if (fd_ >= 0) {
        // Removed while still locked; closing first would leave a moment in which the file looks
        // abandoned.
        QFile::remove(file_);
        ::close(fd_);
    }
}

QStringList otherWorkstations(const QString& companyFolder, const CompanyPresence* own)
{
    QStringList names;
    const QString folder = presenceFolder(companyFolder);
    if (folder.isEmpty())
        return names;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString path = info.absoluteFilePath();
        // Our own lock would refuse a second descriptor too, so without this test the program
        // would list itself.
        if (own && QFileInfo(own->file()).absoluteFilePath() == path)
            continue;
        // A write lock needs a descriptor open for writing, although the file is only read here.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Only 1 leads to removal; a failed lock call (-1) counts as held, so the workstation is
        // listed.
        const int locked = tryLock(fd);
        if (locked == 1) {
            // Nobody holds it: its program is gone.
            QFile::remove(path);
            ::close(fd);
            continue;
        }
        QByteArray text(4096, '\0');
        const ssize_t n = ::pread(fd, text.data(), static_cast<size_t>(text.size()), 0);
        ::close(fd);
        // "PC1\nNovak\n" gives "PC1 – Novak"; a missing line reads as empty, so an empty file
        // shows as "?".
        const QStringList lines = QString::fromUtf8(text.left(n > 0 ? n : 0)).split(QLatin1Char('\n'));
        const QString station = lines.value(0).trimmed();
        const QString user = lines.value(1).trimmed();
        QString name = station.isEmpty() ? QStringLiteral("?") : station;
        if (!user.isEmpty())
            name += QStringLiteral(" – ") + user;
        names << name;
    }
    return names;
}

}  // namespace dufo
