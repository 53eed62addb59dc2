/*
 * Replaces a file's content as a whole: the bytes go into a temporary file in the target's folder,
 * which is then renamed over the target. The steps run in a fixed order, write, permissions,
 * fsync, close, rename, so the target keeps its old content until the last of them. A step that
 * fails removes the temporary file and hands its reason to the caller's error text, when there is
 * one.
 */
#include "vq_class/export/authority/checked_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo::authority {

namespace {

WriteCall& writeCall()
{
    // One replacement for ::write, shared by the whole process; while it is empty, writeChecked
    // calls ::write itself.
    static WriteCall call;
    return call;
}

QString reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace

void setWriteCall(WriteCall call)
{
    writeCall() = std::move(call);
}

bool writeChecked(const QString& target, const QByteArray& bytes, QString* error)
{
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo info(target);
    if (info.fileName().isEmpty())
        return fail(QStringLiteral("Soubor nemá jméno"));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("Složka %1 neexistuje").arg(QDir::toNativeSeparators(folder)));

    QByteArray pattern = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // mkstemp writes the real name into pattern, which the later unlink and rename calls rely on.
    // The folder is the target's own because rename cannot cross file systems.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return fail(QStringLiteral("Nelze vytvořit dočasný soubor ve složce %1: %2")
                        .arg(QDir::toNativeSeparators(folder), reason(errno)));
    const auto abandon = [&](const QString& what, int err) {
        ::close(fd);
        ::unlink(pattern.constData());
        return fail(QStringLiteral("Soubor %1 nebyl zapsán (%2: %3), původní soubor zůstal beze změny")
                        .arg(QDir::toNativeSeparators(info.absoluteFilePath()), what, reason(err)));
    };

    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        // A call may take only part of the bytes, so p and left move on by n; a result of 0 sets
        // no errno and is reported as ENOSPC.
        const ssize_t n = writeCall() ? writeCall()(fd, p, left) : ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return abandon(QStringLiteral("zápis"), n < 0 ? errno : ENOSPC);
        p += n;
        left -= size_t(n);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones (mkstemp gives 0600).
    struct stat old {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        static const mode_t mask = [] {
            // umask can only be read by setting it, so the old value is put back at once; it is
            // read a single time, and later changes are not seen.
            const mode_t m = ::umask(0);
            ::umask(m);
            return m;
        }();
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        return abandon(QStringLiteral("práva"), errno);
    // The data must reach the disk before the rename; after a crash the name could otherwise point
    // to incomplete content.
    if (::fsync(fd) != 0)
        return abandon(QStringLiteral("uložení na disk"), errno);
    // abandon does not fit from here on, since it would close fd a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(pattern.constData());
        return fail(QStringLiteral("Soubor %1 nebyl zapsán (zavření: %2), původní soubor zůstal beze změny")
                        .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason(err)));
    }
    if (::rename(pattern.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const int err = errno;
        ::unlink(pattern.constData());
        return fail(QStringLiteral("Soubor %1 nebyl zapsán (přejmenování: %2), původní soubor zůstal beze změny")
                        .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason(err)));
    }
    // Syncing the folder makes the rename itself last; a failure here does not change the result,
    // as the new file is already in place.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace dufo::authority
