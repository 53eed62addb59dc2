#pragma once
// The VPDPP file of the report on agreements to perform work: its text from the rows of
// POM_DPP and the company settings, the proposed file name and the sending step.
//
// The text: the declaration naming windows-1250, the root podaniVpdpp with the default
// namespace of the VPDPP 2024 schema as its only attribute, one formularVpdpp a row (its
// poradoveCislo the row's record number, so removed rows leave gaps), every line ended by a
// carriage return alone, the last one too. The header's values are indented by two tabs, the
// other values by four blanks, the group tags not at all. Texts trimmed and escaped, amounts
// "1500.50" or "1000", dates YYYY-MM-DD, the birth number without its "/".

#include "cssz/agreements/pom_dpp.h"
#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

namespace dufo {
struct AppState;
}

namespace dufo::cssz {

// No schema of the report is at hand: the namespace follows the administration's naming.
inline const QString kVpdpp2024Namespace = QStringLiteral("http://schemas.cssz.cz/POJ/VPDPP2024");

// The text of the file; `mesic` the month without a leading zero ("7"), `rok` four digits.
QString generuj_vpzzdpp(const std::vector<DppRow>& rows, const QString& mesic, const QString& rok,
                        const CompanySettings& dod);

// "VPDPP_", the period as six digits, "_", the short name and "_" when it is not empty, the
// date as YYYY-MM-DD and ".xml"; the short name keeps only [A-Za-z0-9_-].
QString vpdppFileName(int obdobi, const CompanySettings& dod, const QDate& today);

// The button "Odeslání": the text of the rows for `obdobi`, checked well-formed, the save
// question in the company's folder for authority files (DCESTA_PL, else CSSZ of the start
// folder; no folder when it does not exist), the checked write and "Byl uložen soubor:" with the
// name. Rows without an action or with insurer 0 are refused first, each named, and nothing is
// offered. True only when the file was written; a cancelled question shows nothing.
bool odeslani_vpdpp(AppState& app, const CompanySettings& dod, int obdobi, const std::vector<DppRow>& rows);

}  // namespace dufo::cssz
