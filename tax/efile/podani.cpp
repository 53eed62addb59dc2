#include "tax/efile/podani.h"

#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo::tax {

QString nazev_podani(const QString& form, const CompanySettings& dod, const QDateTime& now)
{
    return form + u'-' + authority::safeFileName(dod.taxNumber()) + u'-'
           + now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".xml");
}

bool ulozit_podani(AppState& app, const CompanySettings& dod, const QString& proposed, const QByteArray& bytes,
                   const QString& schema)
{
    if (!authority::checkExportSchema(app, bytes, schema))
        return false;
    const QString folder = existingFolder(app, dod.dcesta_pl).value_or(QString());
    const QString target = app.vq->saveFile({QStringLiteral("Vytvořit soubor"), proposed, QStringLiteral("xml"), folder});
    if (target.isEmpty())
        return false;
    if (!authority::writeExportFile(app, target, bytes))
        return false;
    app.vq->info(QStringLiteral("Byl uložen soubor:\n") + QDir::toNativeSeparators(target));
    return true;
}

}  // namespace dufo::tax
