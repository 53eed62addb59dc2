#pragma once
// Saving an e-filing document for the tax office: the document checked against its schema (a
// refused one is not offered, the element and the reason shown), the save question "Vytvořit
// soubor" in the company's folder for filings, the checked write, then "Byl uložen soubor:" with
// the file's name. A cancelled question writes nothing and shows nothing.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace dufo {
struct AppState;
struct CompanySettings;
}  // namespace dufo

namespace dufo::tax {

// "<form>-<tax number>-YYYYMMDD-hhmmss.xml"; the tax number without its country prefix, kept to
// letters, digits, "-" and "_".
QString nazev_podani(const QString& form, const CompanySettings& dod, const QDateTime& now);

// True when the file was written.
bool ulozit_podani(AppState& app, const CompanySettings& dod, const QString& proposed, const QByteArray& bytes,
                   const QString& schema);

}  // namespace dufo::tax
