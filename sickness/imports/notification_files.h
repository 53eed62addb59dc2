#pragma once
// The folder of notification files: the files whose names end in ".xml" in any letter case, read
// as UTF-8 text; set aside after an import by a new extension, or deleted on the clerk's word.

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo::sickness {

// A file larger than this is not a notification: it is left unread.
inline constexpr qint64 kMaxNotificationBytes = 8 * 1024 * 1024;

// The folder as the settings store it ("C:\DPN\" or "/home/x/dpn", any case), found on disk;
// empty when there is no such folder.
QString notificationFolder(const QString& stored);

// The notification files of the folder, as full paths, in name order.
QStringList notificationFiles(const QString& folder);

// The file's text (UTF-8, a byte-order mark skipped); nullopt when it cannot be read or is larger
// than kMaxNotificationBytes.
std::optional<QString> readNotificationFile(const QString& path);

// The extension of one import run: an underscore and nine letters and digits, not repeated.
QString setAsideExtension();

// Gives each file the extension `extension` in place of its own ("a.xml" -> "a._K2J0M1X8Z").
// The files that could not be renamed.
QStringList setAside(const QStringList& files, const QString& extension);

// Deletes the files; the ones that could not be deleted.
QStringList removeFiles(const QStringList& files);

}  // namespace dufo::sickness
