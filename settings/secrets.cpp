// The protected secrets of the company settings (HESLO_PDF and DFTP_H of DOD).
#include "settings/secrets.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dufo {

namespace {

// sizeof counts the closing zero of the literal, which is not part of the mark.
constexpr int kMarkLength = int(sizeof(kSecretMark) - 1);

bool sodiumReady()
{
    // Initialised once per process. sodium_init returns 1 when it has already run, so only a
    // negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool readKey(const QString& path, QByteArray& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // One byte more than a key is requested, so that a file that is too long fails the size test
    // instead of passing as its first 32 bytes.
    key = f.read(crypto_secretbox_KEYBYTES + 1);
    return key.size() == int(crypto_secretbox_KEYBYTES);
}

// The installation's key; made when the key file is missing. Two workstations making it at
// once agree on one: the file appears whole by a link, and the one that loses reads the other's.
bool installationKey(const AppState& app, QByteArray& key)
{
    if (!sodiumReady())
        return false;
    const QString path = secretKeyPath(app);
    if (readKey(path, key))
        return true;
    if (QFile::exists(path))
        return false;  // there, but unreadable or damaged: never replaced behind the others' back

    // The process number keeps processes of one machine apart, and O_EXCL makes the open fail if
    // the name is already there, so another's half-written file is not touched.
    const QString temp = path + QStringLiteral(".%1.tmp").arg(::getpid());
    const QByteArray tempName = QFile::encodeName(temp);
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(fresh.data()));
    // fchmod sets the exact mode whatever the umask is. The bytes are synced before the link
    // below, so the final name does not appear ahead of its contents.
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, fresh.constData(), size_t(fresh.size())) == fresh.size()
        && ::fsync(fd) == 0;
    ::close(fd);
    // link fails when the target exists, whereas a rename would replace it and make everything
    // sealed with the earlier key unreadable.
    const bool linked = written && ::link(tempName.constData(), QFile::encodeName(path).constData()) == 0;
    ::unlink(tempName.constData());
    // The local copy can go: the key handed to the caller is read back from the file, whoever made
    // it.
    sodium_memzero(fresh.data(), size_t(fresh.size()));
    return (linked || errno == EEXIST) && readKey(path, key);
}

// Wipes the key on every way out of a function, early returns included. `key` must not be shared
// with another QByteArray: data() would then detach, and only the new copy would be wiped.
class KeyHolder {
public:
    QByteArray key;
    ~KeyHolder()
    {
        if (!key.isEmpty())
            sodium_memzero(key.data(), size_t(key.size()));
    }
    const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(key.constData()); }
};

QString storedValue(WorkArea& dod, const QString& field)
{
    const std::optional<Value> v = dod.value(field);
    return v ? v->text() : QString();
}

}  // namespace

QString secretFieldName(CompanySecret which)
{
    return which == CompanySecret::PdfPassword ? QStringLiteral("HESLO_PDF") : QStringLiteral("DFTP_H");
}

const QStringList& secretFields()
{
    // CHESLO_PDF has no CompanySecret of its own, so only the whole-table protectPlainSecrets
    // below reaches it.
    static const QStringList all{QStringLiteral("HESLO_PDF"), QStringLiteral("DFTP_H"), QStringLiteral("CHESLO_PDF")};
    return all;
}

bool isSecretField(QStringView field)
{
    const QStringView name = field.trimmed();
    for (const QString& f : secretFields())
        if (name.compare(f, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString secretKeyPath(const AppState& app)
{
    return QDir(settingsFolder(app)).filePath(QStringLiteral("secrets.key"));
}

bool isProtectedSecret(const QString& stored)
{
    // The mark alone does not decide: a password of permitted length that happens to begin with
    // the mark still counts as plain, because sealed texts are longer.
    return stored.startsWith(QLatin1String(kSecretMark)) && rt::rtrimBlanks(stored).size() > kSecretTextLength;
}

std::optional<QString> protectSecret(const AppState& app, const QString& plain, int maxLength)
{
    const QString text = rt::rtrimBlanks(plain);
    // An empty password stays an empty text and needs no key, so a password can be cleared even
    // when the key file is unreadable.
    if (text.isEmpty())
        return QString();
    bool lost = false;
    QByteArray bytes = encode(text, CodePage::Windows1250, &lost);
    // A character that windows-1250 lacks is refused, since the password would otherwise come back
    // altered.
    if (lost || text.size() > maxLength)
        return std::nullopt;
    KeyHolder k;
    if (!installationKey(app, k.key))
        return std::nullopt;
    // The layout is nonce, authentication tag, ciphertext: 24 + 16 bytes and one byte per
    // character. Eight characters make 48 bytes, or 64 Base64 characters after the mark.
    // revealSecret depends on the same order.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + bytes.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(box.data());
    // A nonce must not repeat under one key, so each sealing draws a new one. The same password
    // therefore gives a different text every time, and stored texts cannot be compared to see
    // whether it changed.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(bytes.constData()),
                          size_t(bytes.size()), out, k.bytes());
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    return QLatin1String(kSecretMark) + QString::fromLatin1(box.toBase64());
}

std::optional<QString> revealSecret(const AppState& app, const QString& stored)
{
    const QString value = rt::rtrimBlanks(stored);
    // A value not yet sealed is returned as it is, so callers need not know which form the row
    // holds.
    if (!isProtectedSecret(value))
        return value;
    const QByteArray box = QByteArray::fromBase64(value.mid(kMarkLength).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Damaged Base64 decodes to an empty array and ends here too. The test also keeps the size of
    // `bytes` below from going negative.
    if (box.size() < overhead)
        return std::nullopt;
    KeyHolder k;
    if (!installationKey(app, k.key))
        return std::nullopt;
    QByteArray bytes(box.size() - overhead, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(box.constData());
    // Opening fails when the key is another one or a single byte has changed. The caller then gets
    // nullopt, which differs from the empty text of an unset password.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(bytes.data()), in + crypto_secretbox_NONCEBYTES,
                                   size_t(box.size()) - crypto_secretbox_NONCEBYTES, in, k.bytes())
        != 0)
        return std::nullopt;
    const QString text = decode(bytes, CodePage::Windows1250);
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    return text;
}

bool storeCompanySecret(AppState& app, WorkArea& dod, CompanySecret which, const QString& plain)
{
    const QString field = secretFieldName(which);
    auto refuse = [&](const QString& text) {
        app.vq->chyba(0, text, QStringLiteral("DOD/") + field);
        app.vq->stop(text);
        return false;
    };
    const int f = dod.fieldIndex(field);
    // The width is checked before sealing, because a sealed text that lost its end could not be
    // opened again.
    if (f < 0 || dod.fields().at(f).width < kSecretFieldWidth)
        return refuse(QStringLiteral("Pole %1 souboru DOD nemá potřebnou šířku. Proveďte opravu struktur.").arg(field));
    const std::optional<QString> stored = protectSecret(app, plain);
    // An empty password does not come here: it is sealed to an empty text, which is then stored
    // and clears the field.
    if (!stored)
        return refuse(QStringLiteral("Heslo v poli %1 nelze uložit: nejvýše %2 znaků bez neznámých znaků, "
                                     "klíč instalace musí být čitelný (%3).")
                          .arg(field)
                          .arg(kSecretTextLength)
                          .arg(QDir::toNativeSeparators(secretKeyPath(app))));
    if (!dod.replace(f, Value(*stored)))
        return refuse(QStringLiteral("Heslo v poli %1 se nepodařilo zapsat do souboru DOD.").arg(field));
    return true;
}

// Works on the current row without any message: a field that is too narrow or cannot be sealed
// keeps its plain text and is tried again on the next call.
void protectPlainSecrets(AppState& app, WorkArea& dod)
{
    if (dod.eof() || dod.table().isReadOnly())
        return;
    for (CompanySecret which : {CompanySecret::PdfPassword, CompanySecret::FtpPassword}) {
        const QString field = secretFieldName(which);
        const int f = dod.fieldIndex(field);
        if (f < 0 || dod.fields().at(f).width < kSecretFieldWidth)
            continue;
        const QString stored = rt::rtrimBlanks(storedValue(dod, field));
        // Sealing a sealed text again would make revealSecret return the inner sealed text instead
        // of the password.
        if (stored.isEmpty() || isProtectedSecret(stored))
            continue;
        if (const std::optional<QString> safe = protectSecret(app, stored))
            dod.replace(f, Value(*safe));
    }
}

// Goes through all rows of any table and finds the fields by type, width and name. A value that
// cannot be sealed is counted and left plain; only a failed write gives false, and rows sealed
// before it stay sealed.
bool protectPlainSecrets(const AppState& app, Table& table, int* unprotected, QString* error)
{
    if (unprotected)
        *unprotected = 0;
    std::vector<int> fields;
    for (int f = 0; f < table.fieldCount(); ++f) {
        const FieldDef& def = table.fields().at(f);
        if (def.type == 'C' && def.width >= kSecretFieldWidth && isSecretField(def.name))
            fields.push_back(f);
    }
    if (fields.empty())
        return true;
    const std::uint32_t count = table.recordCount();
    for (std::uint32_t recno = 1; recno <= count; ++recno) {
        FieldValues sealed;
        for (int f : fields) {
            const QString stored = rt::rtrimBlanks(table.value(recno, f).value_or(Value()).text());
            if (stored.isEmpty() || isProtectedSecret(stored))
                continue;
            if (const std::optional<QString> safe = protectSecret(app, stored))
                sealed.emplace_back(f, Value(*safe));
            else if (unprotected)
                ++*unprotected;
        }
        // The sealed fields of one row go in a single replace, and rows with nothing to seal are
        // not written.
        if (!sealed.empty() && !table.replace(recno, sealed)) {
            if (error)
                *error = table.tableName() + QStringLiteral(": ") + table.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace dufo
