/*
 * Finds the notification folder on disk, lists its .xml files, reads one as text and later renames
 * or deletes them. The folder found feeds the listing, and the listed paths feed the other
 * functions. Failures come back as values: an empty string or list, nullopt, or the paths that
 * were not handled.
 */
#include "sickness/imports/notification_files.h"

#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace dufo::sickness {

QString notificationFolder(const QString& stored)
{
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty())
        return {};
    const std::optional<QString> found = paths::resolveExisting(trimmed);
    if (!found || !QFileInfo(*found).isDir())
        return {};
    return *found;
}

QStringList notificationFiles(const QString& folder)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (f.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && f.isFile())
            out << f.absoluteFilePath();
    return out;
}

std::optional<QString> readNotificationFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxNotificationBytes)
        return std::nullopt;
    // Asks for one byte more than the limit, so a file that grew after the size check is still
    // caught: 8388609 bytes read means too large.
    const QByteArray bytes = f.read(kMaxNotificationBytes + 1);
    if (bytes.size() > kMaxNotificationBytes || f.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    return QString(utf8(bytes));
}

QString setAsideExtension()
{
    return rt::uniqueName();
}

QStringList setAside(const QStringList& files, const QString& extension)
{
    QStringList failed;
    for (const QString& path : files) {
        const QFileInfo info(path);
        const QString target = info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension);
        // A taken target counts as a failure, so an earlier file is not replaced. "a.xml" and
        // "a.XML" share one target, so the second is reported.
        if (QFileInfo::exists(target) || !QFile::rename(path, target))
            failed << path;
    }
    return failed;
}

QStringList removeFiles(const QStringList& files)
{
    QStringList failed;
    for (const QString& path : files)
        if (!QFile::remove(path))
            failed << path;
    return failed;
}

}  // namespace dufo::sickness
