#pragma once
// Password records of UZIVATEL.JM_HASH: Argon2id strings (libsodium), and the forms older data
// holds: a plain JM_HESLO and an unsalted MD5 digest (exactly 32 lowercase hex characters).

#include <QString>
#include <optional>

namespace dufo::users {

// A password as compared and hashed: surrounding blanks removed.
QString normalPassword(const QString& typed);

// A salted record of the password (empty for an empty password); nullopt when hashing failed.
std::optional<QString> hashPassword(const QString& password);

// Exactly 32 lowercase hexadecimal characters.
bool isMd5Record(const QString& record);
QString md5Record(const QString& password);

// Whether `typed` matches the record: an empty record matches only an empty password; an MD5
// record by its digest; an Argon2id record by libsodium's check. Anything else never matches.
bool matchesRecord(const QString& record, const QString& typed);

}  // namespace dufo::users
