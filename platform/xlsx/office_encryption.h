#pragma once
// The opening password of an Office package (an .xlsx): the standard agile encryption of Office
// 2010 and later. The package is encrypted with a random 256-bit key in AES-256-CBC, segment by
// segment (4096 bytes, each with its own IV from the key data salt and the segment number); the
// key is wrapped by keys derived from the password (SHA-512 of salt and UTF-16LE password, then
// `spinCount` rounds); a password verifier and an HMAC-SHA512 over the encrypted stream let a
// reader tell a wrong password and a damaged file. The result is an OLE compound file with the
// streams EncryptionInfo (version 4.4 and its XML) and EncryptedPackage, and the data-space
// description that spreadsheet programs expect beside them.
//
// Everything happens in memory; nothing is written to disk here. The password is never logged.

#include <QByteArray>
#include <QString>

namespace dufo::xlsx {

constexpr int kDefaultSpinCount = 100000;

// The compound file that holds `package` encrypted under `password` (not empty). Empty with
// *error set when OpenSSL or the compound-file writer fails.
QByteArray encryptPackage(const QByteArray& package, const QString& password, QString* error = nullptr,
                          int spinCount = kDefaultSpinCount);

// Whether `bytes` are a compound file with the two streams of an agile-encrypted package whose
// EncryptionInfo is version 4.4 and whose EncryptedPackage holds its stated size.
bool isEncryptedPackage(const QByteArray& bytes);

}  // namespace dufo::xlsx
