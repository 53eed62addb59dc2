/*
 * Collects facts about the runtime, the current folder's storage and the workstation, and formats
 * a kilobyte count for display.
 */
#include "service/environment.h"

#include "vq_class/app_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>
#include <QSysInfo>

namespace dufo {

EnvironmentInfo environmentInfo(const AppState& app)
{
    EnvironmentInfo e;
    e.runtimeCaption = QStringLiteral("Verze Qt");
    e.runtimeVersion = QString::fromLatin1(qVersion());
    e.currentFolder = QDir::toNativeSeparators(QDir::currentPath());
    const QStorageInfo storage(QDir::currentPath());
    // Without valid storage the drive stays empty and the free space is 0.
    e.drive = storage.isValid() ? storage.rootPath() : QString();
    e.freeKb = storage.isValid() ? storage.bytesAvailable() / 1024 : 0;
    if (QCoreApplication::instance())
        e.resourceFile = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    QStringList path;
    for (const QString& p : app.searchPath)
        path << QDir::toNativeSeparators(p);
    e.searchPath = path.join(QLatin1Char(','));
    e.station = QSysInfo::machineHostName();
    return e;
}

QString freeSpaceText(qint64 kb)
{
    // Negative values show as 0. A blank goes in wherever the digits left are a multiple of three:
    // 1234567 gets one before the 2 and the 5, giving "1 234 567", then six blanks of padding on
    // the left.
    QString digits = QString::number(qMax<qint64>(kb, 0));
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += digits[i];
    }
    return out.rightJustified(15, QLatin1Char(' '));
}

}  // namespace dufo
