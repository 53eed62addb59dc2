/*
 * Builds the name under which an e-filing is proposed and passes its bytes, schema and target
 * folder to the shared authority saver, whose result is returned unchanged.
 */
#include "tax/efile/podani.h"

#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/export_file.h"
#include "vq_class/export/authority/file_names.h"

namespace dufo::tax {

QString nazev_podani(const QString& form, const CompanySettings& dod, const QDateTime& now)
{
    // Only the tax number goes through safeFileName; form is used as given. In the Qt pattern MM
    // is the month and mm the minute.
    return form + u'-' + authority::safeFileName(dod.taxNumber()) + u'-'
           + now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".xml");
}

bool ulozit_podani(AppState& app, const CompanySettings& dod, const QString& proposed, const QByteArray& bytes,
                   const QString& schema)
{
    return authority::saveAuthorityFile(app, dod.dcesta_pl, bytes,
                                        {.proposed = proposed,
                                         .schema = schema,
                                         .caption = QStringLiteral("Vytvořit soubor"),
                                         .folder = authority::AuthorityFolder::Filings});
}

}  // namespace dufo::tax
