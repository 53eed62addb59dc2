#pragma once
// The last step of every authority and bank file: the user chooses the target ("Exportní
// soubor"), the document is checked against its schema, and only a valid document is written,
// by the checked write. A failure is shown through vq (caption "Exportní soubor") and gives false;
// the old file of that name is then unchanged.

#include <QByteArray>
#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::authority {

inline const QString kExportCaption = QStringLiteral("Exportní soubor");

// The save question through vq: `proposed` (already a safe name with its extension), the one
// type offered ("xml", "txt") and the folder it opens in. Empty when the user cancelled.
QString askExportFile(AppState& app, const QString& proposed, const QString& type, const QString& folder = QString());

// Checks `bytes` against `schema` ("NEMPRI25.xsd"; empty for a file without one, such as a bank's
// fixed records) and writes them to `target`. A schema the program does not carry leaves the
// document unchecked, with a note in the log.
bool writeExportFile(AppState& app, const QString& target, const QByteArray& bytes, const QString& schema = QString());

// The document checked against `schema` before the user is asked for a file: false, with the
// element and the reason shown, when it does not match. A schema the program does not carry lets
// it pass unchecked, with a note in the log.
bool checkExportSchema(AppState& app, const QByteArray& bytes, const QString& schema);

// Both steps: the question, then the write. False when cancelled (nothing shown) or failed.
bool saveExportFile(AppState& app, const QString& proposed, const QString& type, const QByteArray& bytes,
                    const QString& schema = QString(), const QString& folder = QString());

}  // namespace dufo::authority
