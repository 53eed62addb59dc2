#include "sickness/hzupn20/cssz_file.h"

#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo::sickness {

QString csszFileName(const QString& prefix, const CompanySettings& dod, const QString& prijmeni, const QDate& today)
{
    QString name = prefix;
    if (!dod.zkr_fm.trimmed().isEmpty())
        name += authority::safeFileName(dod.zkr_fm) + QLatin1Char('_');
    return name + today.toString(Qt::ISODate) + QLatin1Char('_') + authority::safeFileName(prijmeni)
           + QStringLiteral(".xml");
}

bool saveCsszFile(AppState& app, const CompanySettings& dod, const QString& prefix, const QString& prijmeni,
                  const QByteArray& bytes, const QString& schema)
{
    if (!schema.isEmpty() && !authority::checkExportSchema(app, bytes, schema))
        return false;
    QDir().mkpath(localFolder(app, QStringLiteral("CSSZ")));
    const QString folder = dod.dcesta_pl.trimmed().isEmpty() ? QStringLiteral("CSSZ") : dod.dcesta_pl;
    const QString target = authority::askExportFile(app, csszFileName(prefix, dod, prijmeni, QDate::currentDate()),
                                                    QStringLiteral("xml"), existingFolder(app, folder).value_or(QString()));
    if (target.isEmpty())
        return false;
    if (!authority::writeExportFile(app, target, bytes))
        return false;
    app.vq->info(QStringLiteral("Příloha byla uložena do souboru:\n") + QDir::toNativeSeparators(target));
    return true;
}

}  // namespace dufo::sickness
