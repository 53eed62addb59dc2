#pragma once
// The folders of the installation and of the open company as paths on this system, and the
// names of the files in them as the service object's use takes them.
//
// A folder global (ccfcis "DATA\", ccfnas "DATA_NAST\" ...) holds a folder as the settings store
// it: "\" and "/" alike, relative to the start folder unless absolute, in any case of its names.

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo {

struct AppState;

// The folder as a path: "\" read as "/", relative to the start folder (as written while there is
// no start folder), cleaned; "." for an empty folder without a start folder. Does not look at
// the disk.
QString localFolder(const AppState& app, const QString& folder);

// The folder found on disk (whatever the case of its names), the folder trimmed and relative to
// the start folder; nullopt when it is empty, missing or not a folder.
std::optional<QString> existingFolder(const AppState& app, const QString& folder);

// The folder found on disk, else the path it names ("\" read as "/", relative to the start
// folder while there is one).
QString folderOnDisk(const AppState& app, const QString& folder);

// What companyFolder gives when ccfcis names no folder on disk.
enum class MissingCompany {
    Path,        // the path ccfcis names, as folderOnDisk gives it
    SearchPath,  // the company folder of the search path (its last folder) found on disk, else ""
};

// The company folder ccfcis on disk. With MissingCompany::SearchPath, ccfcis (trimmed) counts
// only when it names a folder.
QString companyFolder(const AppState& app, MissingCompany missing = MissingCompany::Path);

// The settings folder ccfnas (trimmed) on disk, as folderOnDisk gives it; DATA_NAST under the
// start folder while ccfnas is empty.
QString settingsFolder(const AppState& app);

// Which work folder workFolder gives.
enum class WorkFolder {
    Installation,  // PRAC under the start folder
    SearchPath,    // the first folder of the search path; PRAC under the start folder while it is empty
};

// The work folder, as a path (see localFolder); it may not exist yet.
QString workFolder(const AppState& app, WorkFolder which = WorkFolder::Installation);

// The export folder ccfexp (trimmed; "EXPORT\" while it is empty) as a path (see localFolder).
QString exportFolder(const AppState& app);

// The search path of the open company: the work folder, then the company folder ccfcis, as paths
// (see localFolder).
QStringList companySearchPath(const AppState& app);

// A file of the company folder as the service object's use and the path helpers take it: ccfcis
// followed by the name ("DATA\" + "MESIC.DBF"), relative to the start folder.
QString companyFile(const AppState& app, const QString& name);
// The same for the settings folder: ccfnas followed by the name.
QString settingsFile(const AppState& app, const QString& name);

}  // namespace dufo
