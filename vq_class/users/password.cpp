/*
 * Turns passwords into stored records and checks typed passwords against them. Hashing and
 * checking both go through normalPassword, so they work on the same trimmed text. New records come
 * from libsodium, and matchesRecord picks the check by the form of the record: empty, MD5, then
 * Argon2.
 */
#include "vq_class/users/password.h"

#include "platform/codepage/codepage.h"

#include <QCryptographicHash>
#include <sodium.h>

namespace dufo::users {

namespace {

bool sodiumReady()
{
    // The static runs sodium_init once; it returns 1 when the library is already initialised,
    // hence the test for 0 or more.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray utf8(const QString& password) { return normalPassword(password).toUtf8(); }

}  // namespace

QString normalPassword(const QString& typed) { return typed.trimmed(); }

std::optional<QString> hashPassword(const QString& password)
{
    const QByteArray bytes = utf8(password);
    if (bytes.isEmpty())
        return QString();
    if (!sodiumReady())
        return std::nullopt;
    // The buffer size includes the closing zero, so the result can be read as a C string.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return std::nullopt;
    const QString record = QString::fromLatin1(out);
    // A record that looked like MD5 would be sent to the wrong check by matchesRecord.
    if (record.isEmpty() || isMd5Record(record))
        return std::nullopt;
    return record;
}

bool isMd5Record(const QString& record)
{
    if (record.size() != 32)
        return false;
    for (QChar c : record)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

QString md5Record(const QString& password)
{
    // The digest depends on the code page: "ž" is the one byte 9E here but C5 BE in UTF-8.
    const QByteArray bytes = encode(normalPassword(password), CodePage::Windows1250);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

bool matchesRecord(const QString& storedRecord, const QString& typed)
{
    // Blanks around a stored record would otherwise break the 32-character test.
    const QString record = storedRecord.trimmed();
    const QString password = normalPassword(typed);
    if (record.isEmpty())
        return password.isEmpty();
    if (password.isEmpty())
        return false;
    if (isMd5Record(record))
        return md5Record(password) == record;
    if (!record.startsWith(QLatin1String("$argon2")) || !sodiumReady())
        return false;
    const QByteArray r = record.toLatin1();
    const QByteArray p = utf8(password);
    return crypto_pwhash_str_verify(r.constData(), p.constData(), static_cast<unsigned long long>(p.size())) == 0;
}

}  // namespace dufo::users
