#pragma once
// One running copy per user session, and the workstation's own settings.

#include <QString>

namespace dufo {

// True when this process is the only one holding the lock named `name`: a lock file
// "<name>.lock" in `folder` (the user's runtime folder when empty), locked with flock and held
// open for the life of the process. A second call in the same process for the same name answers
// true again.
bool FirstInstance(const QString& name, const QString& folder = QString());
// The user's runtime folder (XDG_RUNTIME_DIR), else the temporary folder.
QString instanceLockFolder();

// The workstation settings file: "pracoviste.cfg" in the user's configuration folder of the
// program (QStandardPaths::AppConfigLocation), a saved-variable file.
QString workstationSettingsFile();
// ICFMUL of that file: the multi-company mode; false when the file or the variable is missing
// or not a logical value.
bool readMultiCompanyMode(const QString& file);
bool writeMultiCompanyMode(const QString& file, bool on);

}  // namespace dufo
