#pragma once
// The secrets of the company settings, HESLO_PDF and DFTP_H of DOD, are stored protected: an
// authenticated secret box (XSalsa20-Poly1305) under a key of the installation, kept in the key
// file of its settings folder. Every workstation of the installation reads them; a company table
// copied elsewhere alone does not give them away.
//
// The stored form is kSecretMark followed by base64 of nonce, MAC and the text in windows-1250.
// A stored value without the mark is an older plain value: it reads as it is and is written
// back protected at the next read (readCompanySettings). Plain values are never logged.

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo {

struct AppState;
class Table;
class WorkArea;

enum class CompanySecret { PdfPassword, FtpPassword };

// "HESLO_PDF", "DFTP_H".
QString secretFieldName(CompanySecret which);

// Every field kept in the protected form: HESLO_PDF and DFTP_H of DOD, CHESLO_PDF (the
// employee's payslip password) of PRAC and of its snapshots OPRAC. Nothing copies such a field
// into a list, a file or a log in the clear.
const QStringList& secretFields();
bool isSecretField(QStringView field);

inline constexpr char kSecretMark[] = "SB1:";
// The longest text a secret holds, in characters.
inline constexpr int kSecretTextLength = 20;
// The width a field needs for the protected form of the longest text.
inline constexpr int kSecretFieldWidth = 4 + 4 * ((24 + 16 + kSecretTextLength + 2) / 3);

// The key file: "secrets.key" in the installation's settings folder (ccfnas, relative to the
// start folder; DATA_NAST under the start folder when ccfnas is empty).
QString secretKeyPath(const AppState& app);

// Whether a stored value is in the protected form.
bool isProtectedSecret(const QString& stored);

// The protected form of `plain` (empty for an empty text); the key file is created at first
// need, readable by its owner only. nullopt when the text is longer than maxLength or
// has characters windows-1250 lacks, or when the key cannot be had. (Installation secrets kept
// outside DOD, such as the SMTP password, allow longer texts.)
std::optional<QString> protectSecret(const AppState& app, const QString& plain, int maxLength = kSecretTextLength);

// The text of a stored value: the protected form opened, a plain value as it is (trailing
// blanks dropped). nullopt when it cannot be opened (another installation's key, damage).
std::optional<QString> revealSecret(const AppState& app, const QString& stored);

// Writes the protected form of `plain` into the secret's field of the current row of DOD. A
// failure is shown and logged without the text; false then.
bool storeCompanySecret(AppState& app, WorkArea& dod, CompanySecret which, const QString& plain);

// Writes the plain values of the current row of DOD back protected, where the field is wide
// enough; nothing is shown when the row cannot be written now (the next read tries again).
void protectPlainSecrets(AppState& app, WorkArea& dod);

// Writes every plain value of the secret fields of `table` back protected, in every stored row,
// where the field is wide enough for the protected form. A value that cannot be protected (longer than kSecretTextLength, a character
// windows-1250 lacks, no key) stays as it is and is counted in *unprotected. False, with *error
// naming the table, when a row cannot be written.
bool protectPlainSecrets(const AppState& app, Table& table, int* unprotected = nullptr, QString* error = nullptr);

}  // namespace dufo
