#pragma once
// A profile file of the Windows INI form: "[section]" lines and "key=value" entries, read and
// written by file, section and key. Sections and keys compare without regard to case; blanks
// around names and values are dropped; lines that are neither (comments, stray text) are kept
// as they are when the file is rewritten. Bytes on disk are windows-1250.

#include <QString>
#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::dochaz {

// The profile file of a user in a company: the company folder, the user's number without
// leading zeros and ".INI" ("/firma/" and 7 give "/firma/7.INI"). An existing file whose name
// differs only in case is taken instead.
QString profileFile(const QString& companyFolder, qint64 userNumber);
// The signed-in user's profile file in the open company (ccfcis, relative to the start folder
// unless absolute).
QString profileFile(const AppState& app);

// The entry's text; nullopt when the file, the section or the key is missing or unreadable.
std::optional<QString> readProfileEntry(const QString& file, const QString& section,
                                        const QString& key);

// Sets the entry, adding the section or the key when missing and creating the file when it does
// not exist; every other line stays. The file is replaced whole (written beside it, then
// renamed). False when it cannot be written.
bool writeProfileEntry(const QString& file, const QString& section, const QString& key,
                       const QString& value);

}  // namespace dufo::dochaz
