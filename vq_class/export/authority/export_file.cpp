/*
 * Takes a finished document through its last step: the user picks a target, the bytes are checked
 * against a schema, and writeChecked puts them on disk. saveExportFile asks first and checks
 * afterwards; saveAuthorityFile checks first, so a document that fails its schema never reaches
 * the question. Refusals and write errors are shown through app.vq on the way, and the caller gets
 * only a bool.
 */
#include "vq_class/export/authority/export_file.h"

#include "vq_class/app_state.h"
#include "vq_class/export/authority/checked_write.h"
#include "vq_class/export/authority/schema_check.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace dufo::authority {

QString askExportFile(AppState& app, const QString& proposed, const QString& type, const QString& folder)
{
    return app.vq->saveFile({kExportCaption, proposed, type, folder});
}

bool writeExportFile(AppState& app, const QString& target, const QByteArray& bytes, const QString& schema)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    // An empty schema skips the check. saveAuthorityFile relies on this, as it has already checked
    // the same bytes.
    if (!schema.isEmpty()) {
        const SchemaCheck check = checkAgainstSchema(bytes, schema);
        if (!check.checked) {
            qWarning().noquote() << QStringLiteral("Soubor %1 zapsán bez kontroly: program nemá schéma %2").arg(shown, schema);
        } else if (!check.valid) {
            app.vq->stop(QStringLiteral("Soubor %1 nebyl zapsán, neodpovídá schématu %2:\n%3").arg(shown, schema, check.error),
                         kExportCaption);
            return false;
        }
    }
    QString error;
    if (!writeChecked(target, bytes, &error)) {
        app.vq->stop(error, kExportCaption);
        return false;
    }
    return true;
}

bool checkExportSchema(AppState& app, const QByteArray& bytes, const QString& schema)
{
    const SchemaCheck check = checkAgainstSchema(bytes, schema);
    // checked must be read before valid: for an unknown schema both are false, and the document
    // would otherwise be refused.
    if (!check.checked) {
        qWarning().noquote() << QStringLiteral("Soubor zapsán bez kontroly: program nemá schéma %1").arg(schema);
        return true;
    }
    if (!check.valid) {
        app.vq->stop(QStringLiteral("Soubor nebyl vytvořen, neodpovídá schématu %1:\n%2").arg(schema, check.error),
                     kExportCaption);
        return false;
    }
    return true;
}

bool saveExportFile(AppState& app, const QString& proposed, const QString& type, const QByteArray& bytes,
                    const QString& schema, const QString& folder)
{
    const QString target = askExportFile(app, proposed, type, folder);
    if (target.isEmpty())
        return false;
    return writeExportFile(app, target, bytes, schema);
}

bool saveAuthorityFile(AppState& app, const QString& filings, const QByteArray& bytes, const AuthoritySave& how)
{
    // Checked while nothing has been touched yet, so a refusal makes no folder and asks nothing.
    if (!how.schema.isEmpty() && !checkExportSchema(app, bytes, how.schema))
        return false;
    // The folder is made even when filings is filled in and will be used instead.
    if (how.folder == AuthorityFolder::FilingsOrCsszMade)
        QDir().mkpath(localFolder(app, QStringLiteral("CSSZ")));
    // Blank filings give "CSSZ", except with Filings, which passes the blank text on. A folder
    // that existingFolder does not find leaves the question without a starting folder.
    const QString folder = how.folder == AuthorityFolder::Filings || !filings.trimmed().isEmpty()
                               ? filings
                               : QStringLiteral("CSSZ");
    const QString target =
        app.vq->saveFile({how.caption, how.proposed, QStringLiteral("xml"), existingFolder(app, folder).value_or(QString())});
    if (target.isEmpty())
        return false;
    if (!writeExportFile(app, target, bytes))
        return false;
    // The file is already on disk here. A false from afterWrite leaves it there and only
    // suppresses the saved message.
    if (how.afterWrite && !how.afterWrite())
        return false;
    app.vq->info(how.savedText + QDir::toNativeSeparators(target));
    return true;
}

}  // namespace dufo::authority
