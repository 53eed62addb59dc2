/*
 * Builds paths from the folder settings in AppState and the start folder, in two ways: localFolder
 * works on the text alone, while existingFolder and folderOnDisk ask the disk through
 * paths::resolveExisting. The functions for a particular folder pick a setting or its fallback,
 * and the two file functions only join strings. Nothing here creates a folder or changes the
 * state.
 */
#include "vq_class/folders.h"

#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"

#include <QDir>
#include <QFileInfo>

namespace dufo {

namespace {

// The folder `folder` (relative to `base`) when it is on disk and is a folder.
std::optional<QString> foundFolder(const QString& folder, const QString& base)
{
    const auto found = paths::resolveExisting(folder, base);
    if (found && QFileInfo(*found).isDir())
        return found;
    return std::nullopt;
}

}  // namespace

QString localFolder(const AppState& app, const QString& folder)
{
    QString p = folder;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(p) || app.startFolder.isEmpty())
        return QDir::cleanPath(p.isEmpty() ? QStringLiteral(".") : p);
    // With the start folder /srv/app, "DATA\" becomes /srv/app/DATA; cleanPath drops the trailing
    // separator.
    return QDir::cleanPath(QDir(app.startFolder).filePath(p));
}

std::optional<QString> existingFolder(const AppState& app, const QString& folder)
{
    const QString f = folder.trimmed();
    if (f.isEmpty())
        return std::nullopt;
    return foundFolder(f, app.startFolder);
}

QString folderOnDisk(const AppState& app, const QString& folder)
{
    const QString f = paths::normalizeSeparators(folder);
    if (const auto found = paths::resolveExisting(f, app.startFolder))
        return *found;
    // Nothing was found, so the result may name a folder that does not exist.
    return QDir::isAbsolutePath(f) || app.startFolder.isEmpty() ? f : QDir(app.startFolder).filePath(f);
}

QString companyFolder(const AppState& app, MissingCompany missing)
{
    if (missing == MissingCompany::Path)
        return folderOnDisk(app, app.ccfcis);
    if (const auto f = existingFolder(app, app.ccfcis))
        return *f;
    // companySearchPath puts the work folder first and the company folder last; workFolder and
    // this fallback read the list by those positions.
    if (!app.searchPath.isEmpty())
        if (const auto f = foundFolder(app.searchPath.last(), app.startFolder))
            return *f;
    return {};
}

QString settingsFolder(const AppState& app)
{
    const QString folder = app.ccfnas.trimmed();
    if (folder.isEmpty())
        return QDir(app.startFolder).filePath(QStringLiteral("DATA_NAST"));
    return folderOnDisk(app, folder);
}

QString workFolder(const AppState& app, WorkFolder which)
{
    if (which == WorkFolder::SearchPath && !app.searchPath.isEmpty())
        return app.searchPath.constFirst();
    return localFolder(app, QStringLiteral("PRAC"));
}

QString exportFolder(const AppState& app)
{
    // Trimmed here because localFolder keeps blanks.
    return localFolder(app, (app.ccfexp.isEmpty() ? QStringLiteral("EXPORT\\") : app.ccfexp).trimmed());
}

QStringList companySearchPath(const AppState& app)
{
    // workFolder's default does not read searchPath, so the new list does not depend on the
    // present one.
    return {workFolder(app), localFolder(app, app.ccfcis)};
}

QString companyFile(const AppState& app, const QString& name)
{
    // No separator is added: ccfcis must end with its own, or folder and name run together.
    return app.ccfcis + name;
}

QString settingsFile(const AppState& app, const QString& name)
{
    return app.ccfnas + name;
}

}  // namespace dufo
