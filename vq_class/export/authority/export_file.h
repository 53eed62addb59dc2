#pragma once
// The last step of every authority and bank file: the user chooses the target ("Exportní
// soubor"), the document is checked against its schema, and only a valid document is written,
// by the checked write. A failure is shown through vq (caption "Exportní soubor") and gives false;
// the old file of that name is then unchanged.

#include <QByteArray>
#include <QString>

#include <functional>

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

// Where the save question of a file for an authority opens.
enum class AuthorityFolder {
    Filings,            // the company's folder for filings (DOD.DCESTA_PL); none when empty or missing
    FilingsOrCssz,      // the same, the folder CSSZ while DCESTA_PL is empty; none when missing
    FilingsOrCsszMade,  // the same, the folder CSSZ made first when it is missing
};

// How saveAuthorityFile asks for and reports a file.
struct AuthoritySave {
    QString proposed{};                     // the name offered, a safe name with ".xml"
    QString schema{};                       // checked before the question; empty for none
    QString caption = kExportCaption;       // the caption of the question
    AuthorityFolder folder = AuthorityFolder::FilingsOrCsszMade;
    QString savedText = QStringLiteral("Byl uložen soubor:\n");  // before the path, once all is done
    std::function<bool()> afterWrite{};     // a step after the write; false (it says why) ends there
};

// The save step of a file for an authority: the schema check, the question in the folder
// `how.folder` names (`filings` is DOD.DCESTA_PL as stored), the checked write of `bytes`,
// `how.afterWrite`, and only then `how.savedText` with the path. False when refused, cancelled or
// failed.
bool saveAuthorityFile(AppState& app, const QString& filings, const QByteArray& bytes, const AuthoritySave& how);

}  // namespace dufo::authority
