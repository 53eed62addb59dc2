/*
 * Builds the proposed name of a document for the authority and hands its bytes to the common save
 * step. Both the short name and the surname pass through safeFileName, because they come from data
 * and end up in a path.
 */
#include "sickness/hzupn20/cssz_file.h"

#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"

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
    // The proposed name carries the computer's current date, whatever date the document itself
    // holds.
    return authority::saveAuthorityFile(app, dod.dcesta_pl, bytes,
                                        {.proposed = csszFileName(prefix, dod, prijmeni, QDate::currentDate()),
                                         .schema = schema,
                                         .savedText = QStringLiteral("Příloha byla uložena do souboru:\n")});
}

}  // namespace dufo::sickness
