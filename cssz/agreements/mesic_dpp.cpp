/*
 * Replaces the month's table in two steps: writeTable fills a new file, and zapis_mesic_dpp
 * renames it over the old one only after that has succeeded. A failure at any earlier point
 * therefore leaves the old table untouched.
 */
#include "cssz/agreements/mesic_dpp.h"

#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace dufo::cssz {

namespace {

bool writeTable(const QString& path, const std::vector<DppRow>& rows, QString* error)
{
    auto t = Table::create(path, pomDppFields(), {}, error);
    if (!t)
        return false;
    for (const DppRow& r : rows)
        if (!t->append(pomDppValues(r))) {
            *error = t->lastError();
            return false;
        }
    // Closing counts as part of the writing: a table that does not close properly is not put in
    // place.
    return t->close();
}

}  // namespace

bool zapis_mesic_dpp(AppState& app, int obdobi, std::vector<DppRow> rows)
{
    app.vq->wait(QStringLiteral("Kopíruji data do souboru MESIC_DPP.DBF"));
    for (DppRow& r : rows)
        r.obdobi = obdobi;
    // When no file is found, as before the first report, the path in the company folder is used.
    const QString target = paths::resolveExisting(companyFile(app, QStringLiteral("MESIC_DPP.DBF")), app.startFolder)
                               .value_or(QDir::cleanPath(companyFolder(app) + QStringLiteral("/MESIC_DPP.DBF")));
    // Placed in the target's own folder, since a rename cannot cross file systems.
    const QString staged = QFileInfo(target).absolutePath() + QStringLiteral("/MESIC_DPP_NOVY.DBF");
    QString error;
    // Clears away what an interrupted run may have left under this name.
    QFile::remove(staged);
    bool ok = writeTable(staged, rows, &error);
    if (ok) {
        // The new table takes the old one's place: rename over it (atomic on one file system).
        ok = std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) == 0;
    }
    app.vq->wait(QString());
    if (!ok) {
        QFile::remove(staged);
        app.vq->stop(QStringLiteral("Kopírování do souboru MESIC_DPP.DBF se nezdařilo.\n"
                                    "Tato chyba má vliv na správný výpočet DPP ."));
        return false;
    }
    return true;
}

}  // namespace dufo::cssz
