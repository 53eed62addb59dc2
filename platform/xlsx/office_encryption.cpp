/*
 * Turns a plain package into a password-protected compound file, and recognises such a file by its
 * layout. encryptPackage draws a random key and salts, encrypts the package in segments,
 * authenticates the resulting stream, wraps the key under password-derived keys, and hands the
 * description and the stream to compoundFile, which lays them out through libgsf. The Crypto
 * methods report an OpenSSL failure with an empty array and a message in their shared `error`.
 * isEncryptedPackage reads back the version and size fields that encryptPackage writes, so the two
 * must change together.
 */
#include "platform/xlsx/office_encryption.h"

// glib names a member "signals", which Qt defines as a keyword macro
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <QtEndian>
#include <cstring>
#include <memory>
#include <mutex>

namespace dufo::xlsx {

namespace {

constexpr int kKeyBytes = 32;      // AES-256
constexpr int kBlock = 16;         // AES block, also the salt size
constexpr int kHashBytes = 64;     // SHA-512
// A multiple of kBlock, so aes() pads just a short last segment; otherwise zero bytes would land
// between segments.
constexpr int kSegment = 4096;

// Block keys of the password key derivation and of the data integrity IVs.
const unsigned char kVerifierInputBlock[8] = {0xfe, 0xa7, 0xd2, 0x76, 0x3b, 0x4b, 0x9e, 0x79};
const unsigned char kVerifierValueBlock[8] = {0xd7, 0xaa, 0x0f, 0x6d, 0x30, 0x61, 0x34, 0x4e};
const unsigned char kKeyValueBlock[8] = {0x14, 0x6e, 0x0b, 0xe7, 0xab, 0xac, 0xd0, 0xd6};
// This key and the next are hashed with the key data salt, not with the password hash, and the
// digest is cut to an IV.
const unsigned char kHmacKeyBlock[8] = {0x5f, 0xb2, 0xad, 0x01, 0x0c, 0xb9, 0xe1, 0xf6};
const unsigned char kHmacValueBlock[8] = {0xa0, 0x67, 0x7f, 0x02, 0xb2, 0x2c, 0x84, 0x33};

// The array reference makes the compiler insist on exactly 8 bytes.
QByteArray bytesOf(const unsigned char (&b)[8])
{
    return QByteArray(reinterpret_cast<const char*>(b), 8);
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le64(quint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// One instance serves one encryption: `error` is not cleared by later successful calls, so a check
// at the end of several steps still sees an earlier failure.
struct Crypto {
    QString error;

    QByteArray random(int n)
    {
        QByteArray b(n, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), n) != 1) {
            error = QStringLiteral("RAND_bytes");
            return {};
        }
        return b;
    }

    // Hashes a followed by b as one message; leaving b out adds no bytes.
    QByteArray sha512(const QByteArray& a, const QByteArray& b = {})
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        QByteArray out(kHashBytes, '\0');
        unsigned int len = 0;
        if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha512(), nullptr) != 1
            || EVP_DigestUpdate(ctx.get(), a.constData(), size_t(a.size())) != 1
            || EVP_DigestUpdate(ctx.get(), b.constData(), size_t(b.size())) != 1
            || EVP_DigestFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len) != 1) {
            error = QStringLiteral("SHA-512");
            return {};
        }
        return out;
    }

    // H0 = SHA512(salt + password), Hn = SHA512(n-1 as uint32 + Hn-1), spinCount rounds.
    QByteArray iteratedHash(const QString& password, const QByteArray& salt, int spinCount)
    {
        const QByteArray pw(reinterpret_cast<const char*>(password.utf16()), password.size() * 2);
        QByteArray h = sha512(salt, pw);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        if (h.isEmpty() || !ctx)
            return {};
        // Bytes 0 to 3 hold the round number, bytes 4 to 67 the running digest. Each digest
        // overwrites the previous one, so the buffer becomes the next round's input once the
        // number is replaced.
        unsigned char buf[4 + kHashBytes];
        std::memcpy(buf + 4, h.constData(), kHashBytes);
        for (int i = 0; i < spinCount; ++i) {
            // Rounds count from 0; with a spinCount of 0 the loop is skipped and H0 is returned.
            qToLittleEndian(quint32(i), buf);
            unsigned int len = 0;
            if (EVP_DigestInit_ex(ctx.get(), EVP_sha512(), nullptr) != 1
                || EVP_DigestUpdate(ctx.get(), buf, sizeof buf) != 1
                || EVP_DigestFinal_ex(ctx.get(), buf + 4, &len) != 1) {
                error = QStringLiteral("SHA-512");
                return {};
            }
        }
        return QByteArray(reinterpret_cast<const char*>(buf + 4), kHashBytes);
    }

    // The block key makes keys for different purposes differ although they share one hash. The
    // first 32 of the 64 digest bytes become the AES key.
    QByteArray derivedKey(const QByteArray& hash, const unsigned char (&block)[8])
    {
        return sha512(hash, bytesOf(block)).left(kKeyBytes);
    }

    // AES-256-CBC without padding; `data` is zero-padded to whole blocks first.
    QByteArray aes(const QByteArray& key, const QByteArray& iv, QByteArray data)
    {
        // A length of 20 gets 12 zero bytes and becomes 32; a multiple of 16 stays as it is. The
        // padding leaves no mark, so the true length has to be kept elsewhere, as the stream's
        // size prefix does.
        if (data.size() % kBlock)
            data.append(kBlock - data.size() % kBlock, '\0');
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
        QByteArray out(data.size() + kBlock, '\0');
        int n = 0, tail = 0;
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        if (!ctx
            || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.constData()),
                                  reinterpret_cast<const unsigned char*>(iv.constData())) != 1
            || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1
            || EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(data.constData()),
                                 int(data.size())) != 1
            || EVP_EncryptFinal_ex(ctx.get(), o + n, &tail) != 1) {
            error = QStringLiteral("AES-256-CBC");
            return {};
        }
        out.truncate(n + tail);
        return out;
    }

    QByteArray hmac(const QByteArray& key, const QByteArray& data)
    {
        QByteArray out(kHashBytes, '\0');
        unsigned int len = 0;
        if (!HMAC(EVP_sha512(), key.constData(), int(key.size()),
                  reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()),
                  reinterpret_cast<unsigned char*>(out.data()), &len)) {
            error = QStringLiteral("HMAC-SHA512");
            return {};
        }
        return out;
    }
};

// A length-prefixed UTF-16LE text padded to 4 bytes (the data-space structures' strings).
QByteArray lpUnicode(const char* ascii)
{
    const QString s = QString::fromLatin1(ascii);
    // The prefix counts the text without its padding: a 25-character name gives the prefix 50, 54
    // bytes so far, then 2 zero bytes to reach 56.
    QByteArray b = le32(quint32(s.size() * 2));
    b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    while (b.size() % 4)
        b.append('\0');
    return b;
}

QByteArray versionTriple()
{
    return le32(1) + le32(1) + le32(1);  // reader, updater, writer: 1.0 each
}

QByteArray dataSpaceVersion()
{
    return lpUnicode("Microsoft.Container.DataSpaces") + versionTriple();
}

QByteArray dataSpaceMap()
{
    // The first name is the encrypted stream; the second must match the child that compoundFile
    // writes under DataSpaceInfo.
    QByteArray entry = le32(1) + le32(0) + lpUnicode("EncryptedPackage") + lpUnicode("StrongEncryptionDataSpace");
    // The entry's length includes its own 4-byte field, hence the + 4: the entry is 4 + 4 + 36 +
    // 56 = 100 bytes, so 104 is written.
    return le32(8) + le32(1) + le32(quint32(entry.size() + 4)) + entry;
}

QByteArray dataSpaceDefinition()
{
    // Must equal the name of the storage under TransformInfo that holds the Primary stream.
    return le32(8) + le32(1) + lpUnicode("StrongEncryptionTransform");
}

QByteArray transformPrimary()
{
    const QByteArray id = lpUnicode("{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}");
    // The length covers itself, the number after it and the identifier, but not the name that
    // follows: 8 + 80 = 88 for this 38-character identifier.
    QByteArray b = le32(quint32(8 + id.size())) + le32(1) + id;
    b += lpUnicode("Microsoft.Container.EncryptionTransform") + versionTriple();
    b += le32(0) + le32(0) + le32(0) + le32(4);  // no name, block size, cipher mode, reserved
    return b;
}

QByteArray encryptionInfoXml(const QByteArray& keySalt, const QByteArray& hmacKey, const QByteArray& hmacValue,
                             int spinCount, const QByteArray& pwSalt, const QByteArray& verifierInput,
                             const QByteArray& verifierValue, const QByteArray& keyValue)
{
    // Shared by keyData and encryptedKey, and bound to the constants above: kBlock is 16,
    // kKeyBytes * 8 is 256, kHashBytes is 64. Changing a constant alone would make the description
    // disagree with the data.
    const QByteArray cipher = "saltSize=\"16\" blockSize=\"16\" keyBits=\"256\" hashSize=\"64\" "
                              "cipherAlgorithm=\"AES\" cipherChaining=\"ChainingModeCBC\" hashAlgorithm=\"SHA512\"";
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                   "<encryption xmlns=\"http://schemas.microsoft.com/office/2006/encryption\" "
                   "xmlns:p=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\" "
                   "xmlns:c=\"http://schemas.microsoft.com/office/2006/keyEncryptor/certificate\">";
    // Base64 contains no quotes, ampersands or angle brackets, so the values need no escaping in
    // attributes.
    x += "<keyData " + cipher + " saltValue=\"" + keySalt.toBase64() + "\"/>";
    x += "<dataIntegrity encryptedHmacKey=\"" + hmacKey.toBase64() + "\" encryptedHmacValue=\""
         + hmacValue.toBase64() + "\"/>";
    x += "<keyEncryptors><keyEncryptor uri=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\">";
    x += "<p:encryptedKey spinCount=\"" + QByteArray::number(spinCount) + "\" " + cipher + " saltValue=\""
         + pwSalt.toBase64() + "\" encryptedVerifierHashInput=\"" + verifierInput.toBase64()
         + "\" encryptedVerifierHashValue=\"" + verifierValue.toBase64() + "\" encryptedKeyValue=\""
         + keyValue.toBase64() + "\"/>";
    x += "</keyEncryptor></keyEncryptors></encryption>";
    return x;
}

// The flag makes gsf_init run once even when several threads arrive together.
void initGsf()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

bool writeChild(GsfOutfile* dir, const char* name, const QByteArray& data)
{
    GsfOutput* s = gsf_outfile_new_child(dir, name, FALSE);
    if (!s)
        return false;
    bool ok = gsf_output_write(s, size_t(data.size()), reinterpret_cast<const guint8*>(data.constData()));
    // The close stands first in the expression so that it also happens after a failed write.
    ok = gsf_output_close(s) && ok;
    g_object_unref(s);
    return ok;
}

GsfOutfile* childDir(GsfOutfile* parent, const char* name)
{
    return GSF_OUTFILE(gsf_outfile_new_child(parent, name, TRUE));
}

// Closes and releases dir even when ok is already false, and passes that failure on. A null dir
// counts as a failure, so callers can hand over the result of childDir unchecked.
bool closeDir(GsfOutfile* dir, bool ok)
{
    if (!dir)
        return false;
    ok = gsf_output_close(GSF_OUTPUT(dir)) && ok;
    g_object_unref(dir);
    return ok;
}

// The compound file with the two streams and the data spaces.
QByteArray compoundFile(const QByteArray& info, const QByteArray& package)
{
    initGsf();
    GsfOutput* mem = gsf_output_memory_new();
    GsfOutfile* root = gsf_outfile_msole_new(mem);
    if (!root) {
        g_object_unref(mem);
        return {};
    }
    bool ok = writeChild(root, "EncryptionInfo", info) && writeChild(root, "EncryptedPackage", package);
    if (ok) {
        // The literal is split because \x takes in all hex digits that follow, and the D and a of
        // the name would count as such.
        GsfOutfile* ds = childDir(root, "\x06" "DataSpaces");
        ok = ds && writeChild(ds, "Version", dataSpaceVersion()) && writeChild(ds, "DataSpaceMap", dataSpaceMap());
        if (ok) {
            GsfOutfile* infoDir = childDir(ds, "DataSpaceInfo");
            ok = closeDir(infoDir, infoDir && writeChild(infoDir, "StrongEncryptionDataSpace", dataSpaceDefinition()));
        }
        if (ok) {
            GsfOutfile* tInfo = childDir(ds, "TransformInfo");
            GsfOutfile* tr = tInfo ? childDir(tInfo, "StrongEncryptionTransform") : nullptr;
            // Inner storages are closed before outer ones: tr, tInfo, ds, then root. `ok` carries
            // a failure outward while the remaining closes still run.
            ok = closeDir(tr, tr && writeChild(tr, "\x06" "Primary", transformPrimary()));
            ok = closeDir(tInfo, ok);
        }
        ok = closeDir(ds, ok);
    }
    // libgsf completes the compound file when the root is closed, so the size and bytes are taken
    // from mem only afterwards.
    ok = gsf_output_close(GSF_OUTPUT(root)) && ok;
    g_object_unref(root);
    QByteArray out;
    if (ok) {
        const gsf_off_t size = gsf_output_size(mem);
        // These bytes belong to mem; the QByteArray copies them before mem is released.
        const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(mem));
        if (bytes && size > 0)
            out = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
    }
    if (!gsf_output_is_closed(mem))
        gsf_output_close(mem);
    g_object_unref(mem);
    return out;
}

}  // namespace

// The password does not encrypt the package itself: it protects `secret`, which encrypts the
// segments and the integrity values. The HMAC covers the finished stream, so the segments have to
// come first.
QByteArray encryptPackage(const QByteArray& package, const QString& password, QString* error, int spinCount)
{
    Crypto c;
    auto fail = [&](const QString& what) {
        if (error)
            *error = what;
        return QByteArray();
    };
    if (password.isEmpty())
        return fail(QStringLiteral("empty password"));

    const QByteArray secret = c.random(kKeyBytes);
    const QByteArray keySalt = c.random(kBlock);
    const QByteArray pwSalt = c.random(kBlock);
    const QByteArray verifier = c.random(kBlock);
    const QByteArray hmacKey = c.random(kHashBytes);
    if (!c.error.isEmpty())
        return fail(c.error);

    // The package, segment by segment, after its size.
    QByteArray stream = le64(quint64(package.size()));
    // Padding adds at most 15 bytes, so the extra block is enough. A 5000-byte package splits into
    // 4096 and 904 bytes, the latter padded to 912, and the stream is 8 + 4096 + 912 = 5016 bytes
    // long.
    stream.reserve(8 + package.size() + kBlock);
    for (qsizetype off = 0, i = 0; off < package.size(); off += kSegment, ++i) {
        // Segment numbers start at 0. With an IV of its own, a segment that repeats another's
        // content still encrypts differently, and a reader can decrypt one without those before
        // it.
        const QByteArray iv = c.sha512(keySalt, le32(quint32(i))).left(kBlock);
        const QByteArray enc = c.aes(secret, iv, package.mid(off, kSegment));
        if (enc.isEmpty())
            return fail(c.error);
        stream += enc;
    }

    // The size prefix is authenticated too, so a changed size shows up like changed content.
    const QByteArray hmacValue = c.hmac(hmacKey, stream);
    const QByteArray encHmacKey = c.aes(secret, c.sha512(keySalt, bytesOf(kHmacKeyBlock)).left(kBlock), hmacKey);
    const QByteArray encHmacValue =
        c.aes(secret, c.sha512(keySalt, bytesOf(kHmacValueBlock)).left(kBlock), hmacValue);

    // The slow hash runs once; the three keys below each cost one more short hash.
    const QByteArray h = c.iteratedHash(password, pwSalt, spinCount);
    if (h.isEmpty())
        return fail(c.error);
    const QByteArray encVerifierInput = c.aes(c.derivedKey(h, kVerifierInputBlock), pwSalt, verifier);
    // The verifier is stored beside its own hash, under a different key. A reader decrypts both,
    // hashes the first and compares: a mismatch means a wrong password.
    const QByteArray encVerifierValue = c.aes(c.derivedKey(h, kVerifierValueBlock), pwSalt, c.sha512(verifier));
    // pwSalt is one block long and serves directly as the IV; the 32-byte secret fills two blocks
    // without padding.
    const QByteArray encKey = c.aes(c.derivedKey(h, kKeyValueBlock), pwSalt, secret);
    // Also covers the HMAC and its two encryptions, which are not checked where they happen.
    if (!c.error.isEmpty())
        return fail(c.error);

    // These 8 bytes precede the XML; isEncryptedPackage tests bytes 0 and 2, the two version
    // numbers.
    QByteArray info = QByteArray::fromHex("0400040040000000");
    info += encryptionInfoXml(keySalt, encHmacKey, encHmacValue, spinCount, pwSalt, encVerifierInput,
                              encVerifierValue, encKey);
    QByteArray file = compoundFile(info, stream);
    if (file.isEmpty())
        return fail(QStringLiteral("compound file"));
    return file;
}

// Judges the layout alone: it needs no password and does not verify the HMAC.
bool isEncryptedPackage(const QByteArray& bytes)
{
    initGsf();
    // FALSE leaves the buffer with `bytes`, uncopied, so `bytes` must outlive `in` and whatever is
    // opened from it.
    GsfInput* in = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    if (!in)
        return false;
    GError* err = nullptr;
    GsfInfile* ole = gsf_infile_msole_new(in, &err);
    bool ok = false;
    if (ole) {
        GsfInput* info = gsf_infile_child_by_name(ole, "EncryptionInfo");
        GsfInput* pkg = gsf_infile_child_by_name(ole, "EncryptedPackage");
        // The minimum of 8 for the package keeps the subtraction of the size prefix below from
        // wrapping.
        if (info && pkg && gsf_input_size(info) > 8 && gsf_input_size(pkg) >= 8) {
            guint8 head[8];
            guint8 size[8];
            if (gsf_input_read(info, 8, head) && gsf_input_read(pkg, 8, size)) {
                const quint64 plain = qFromLittleEndian<quint64>(size);
                const quint64 body = quint64(gsf_input_size(pkg)) - 8;
                // body >= plain is tested before the unsigned subtraction, which could otherwise
                // wrap. For a 5000-byte package body is 5008: 8 bytes of padding, fewer than 16,
                // and 5008 is 313 * 16. A shortened stream fails one of these tests.
                ok = head[0] == 4 && head[2] == 4 && plain > 0 && body >= plain && body - plain < quint64(kBlock)
                     && body % kBlock == 0;
            }
        }
        if (info)
            g_object_unref(info);
        if (pkg)
            g_object_unref(pkg);
        g_object_unref(ole);
    }
    if (err)
        g_error_free(err);
    g_object_unref(in);
    return ok;
}

}  // namespace dufo::xlsx
