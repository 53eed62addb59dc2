#pragma once
// The file of every document that the sick-pay items and their attachments send to the
// social-security administration (the end-of-incapacity report, the benefit-claim attachments,
// the payment-change request): its proposed name and the one save step they share.

#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::sickness {

// The proposed name: `prefix` ("NEM_PRIL_"), the short name ZKR_FM and "_" when it is not empty,
// `today` as YYYY-MM-DD, "_", the surname and ".xml". The short name and the surname keep only
// letters without their diacritics, digits, "_" and "-" (Šťastná gives "Stastna"), so that no
// "/" or ".." of the data reaches the path.
QString csszFileName(const QString& prefix, const CompanySettings& dod, const QString& prijmeni, const QDate& today);

// The save step: the folder CSSZ of the start folder is made when it is missing (at every
// export); the user is asked for the file ("Exportní soubor", type xml) with the name proposed
// for today in the company's folder for files to the authorities DCESTA_PL, else CSSZ (the bare
// name when that folder does not exist). With `schema` ("NEMPRI25.xsd") the document is checked
// against it before the question: a document that does not match is refused with the element
// and the reason, and the user is not asked. The bytes are written whole by the checked write,
// replacing a file of that name, and "Příloha byla uložena do souboru:" with the path is shown.
// False when refused, cancelled (nothing written, nothing shown) or the write failed (shown).
bool saveCsszFile(AppState& app, const CompanySettings& dod, const QString& prefix, const QString& prijmeni,
                  const QByteArray& bytes, const QString& schema = QString());

}  // namespace dufo::sickness
