// The folders of an installation under its start folder.
#include "shell/installation.h"

#include <QDir>
#include <QStandardPaths>

namespace dufo {

bool Installation::ensureFolders(QString* error) const
{
    for (const QString& f : {startFolder, settingsFolder(), companyFolder(), workFolder()}) {
        // mkpath also makes missing parents and succeeds for a folder that already exists, so this
        // can run at every start.
        if (!QDir().mkpath(f)) {
            if (error)
                *error = QStringLiteral("Nelze vytvořit složku %1").arg(QDir::toNativeSeparators(f));
            // Folders made before the failing one stay on disk.
            return false;
        }
    }
    return true;
}

QString demoStartFolder()
{
    const QString env = qEnvironmentVariable("DUFO_DEMO_DIR");
    // Unset and empty count alike; a relative value is resolved against the current directory.
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QDir::homePath() + QStringLiteral("/.local/share/dufo/demo");
}

}  // namespace dufo
