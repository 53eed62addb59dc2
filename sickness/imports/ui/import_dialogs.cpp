/*
 * Opens the import's dialogs in the list's data session: each method puts the session number into
 * shared_datasession before it constructs its dialog, and that order must be kept.
 */
#include "sickness/imports/ui/import_dialogs.h"

#include "sickness/imports/ui/fmdavky25.h"
#include "sickness/imports/ui/fmdavky25p.h"
#include "sickness/imports/ui/fmvypracdpn.h"
#include "vq_class/app_state.h"

namespace dufo::sickness {

qint64 ImportDialogs::pickEmployee(qint64 first, const QString& surname)
{
    app_.shared_datasession = session_;
    return pickEmployeeOfSurname(app_, first, surname);
}

void ImportDialogs::askCareEmployee()
{
    app_.shared_datasession = session_;
    fmdavky25 dialog(app_);
    // The result is not used; the clerk's choice stays in the XML_DATA row.
    dialog.run({Value(QStringLiteral("OSE"))});
}

void ImportDialogs::askMaternityStart()
{
    app_.shared_datasession = session_;
    fmdavky25p dialog(app_);
    dialog.run({Value(QStringLiteral("PPM"))});
}

}  // namespace dufo::sickness
