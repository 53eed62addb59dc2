#include "platform/ftp/ftp_client.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace dufo::ftp {

namespace {

void curlInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void wipe(QByteArray& bytes)
{
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
    bytes.clear();
}

bool validHost(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

QByteArray encodedPath(const QString& folder, const QString& name = QString())
{
    QByteArray out;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        out += QUrl::toPercentEncoding(part) + '/';
    if (!name.isEmpty())
        out += QUrl::toPercentEncoding(name);
    return out;
}

size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

size_t collect(char* data, size_t size, size_t n, void* target)
{
    auto* bytes = static_cast<QByteArray*>(target);
    if (bytes->size() + qsizetype(size * n) > 4 * 1024 * 1024)
        return 0;  // a name list of this size is not a folder of ours
    bytes->append(data, qsizetype(size * n));
    return size * n;
}

struct Sink {
    QSaveFile* file = nullptr;
    qint64 written = 0;
    qint64 cap = 0;
    bool tooLarge = false;
};

size_t toFile(char* data, size_t size, size_t n, void* target)
{
    auto* sink = static_cast<Sink*>(target);
    const qint64 len = qint64(size * n);
    if (sink->written + len > sink->cap) {
        sink->tooLarge = true;
        return 0;
    }
    if (sink->file->write(data, len) != len)
        return 0;
    sink->written += len;
    return size * n;
}

int onProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const auto* progress = static_cast<const std::function<bool(qint64, qint64)>*>(target);
    return (*progress)(qint64(received), qint64(total)) ? 0 : 1;
}

}  // namespace

struct FtpClient::Impl {
    FtpSettings s;
    QByteArray user, password;
    CURL* curl = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Impl()
    {
        if (curl)
            curl_easy_cleanup(curl);
        wipe(password);
        s.password.fill(QChar(0));
        s.password.clear();
    }

    QByteArray url(const QByteArray& path) const
    {
        return "ftp://" + s.host.trimmed().toLatin1() + ':' + QByteArray::number(s.port) + '/' + path;
    }

    // A request on the kept handle: every option set afresh.
    void prepare(const QByteArray& target)
    {
        curl_easy_reset(curl);
        errorText[0] = 0;
        const long timeout = std::max(1, s.timeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_URL, target.constData());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(s.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, s.verifyPeer ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, s.verifyPeer ? 2L : 0L);
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeout);
        curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, timeout);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout * 4);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    }

    FtpResult perform()
    {
        const CURLcode code = curl_easy_perform(curl);
        if (code == CURLE_OK)
            return {true, 0, {}};
        if (code == CURLE_USE_SSL_FAILED)
            return {false, int(code),
                    QStringLiteral("FTP server nenabízí šifrované spojení (TLS). Nešifrované spojení s ním "
                                   "není v nastavení povoleno, heslo nebylo odesláno.")};
        if (code == CURLE_PEER_FAILED_VERIFICATION)
            return {false, int(code),
                    QStringLiteral("Certifikát FTP serveru se nepodařilo ověřit, spojení bylo odmítnuto.")};
        QString text = QString::fromUtf8(curl_easy_strerror(code));
        const QString detail = QString::fromUtf8(errorText).trimmed();
        if (!detail.isEmpty() && detail != text)
            text += QStringLiteral(": ") + detail;
        return {false, int(code), text};
    }
};

FtpClient::FtpClient(FtpSettings settings) : d_(std::make_unique<Impl>())
{
    d_->s = std::move(settings);
    d_->user = d_->s.user.toUtf8();
    d_->password = d_->s.password.toUtf8();
}

FtpClient::~FtpClient() = default;

FtpResult FtpClient::open()
{
    close();
    if (!validHost(d_->s.host.trimmed()) || d_->s.port < 1 || d_->s.port > 65535)
        return {false, int(CURLE_URL_MALFORMAT), QStringLiteral("Neplatná adresa serveru")};
    curlInit();
    d_->curl = curl_easy_init();
    if (!d_->curl)
        return {false, int(CURLE_FAILED_INIT), QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT))};
    d_->prepare(d_->url({}));
    curl_easy_setopt(d_->curl, CURLOPT_NOBODY, 1L);
    FtpResult r = d_->perform();
    if (!r)
        close();
    return r;
}

void FtpClient::close()
{
    if (d_->curl) {
        curl_easy_cleanup(d_->curl);
        d_->curl = nullptr;
    }
}

bool FtpClient::isOpen() const { return d_->curl != nullptr; }

std::optional<QStringList> FtpClient::list(const QString& folder, FtpResult* result)
{
    FtpResult r{false, int(CURLE_FAILED_INIT), QStringLiteral("Spojení není otevřeno")};
    QByteArray names;
    if (d_->curl) {
        d_->prepare(d_->url(encodedPath(folder)));
        curl_easy_setopt(d_->curl, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(d_->curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(d_->curl, CURLOPT_WRITEDATA, &names);
        r = d_->perform();
    }
    if (result)
        *result = r;
    if (!r)
        return std::nullopt;
    QStringList out;
    for (const QByteArray& line : names.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            out << QString::fromUtf8(l);
    }
    return out;
}

FtpResult FtpClient::enter(const QString& folder)
{
    FtpResult r;
    list(folder, &r);
    return r;
}

FtpResult FtpClient::download(const QString& folder, const QString& name, const QString& localPath)
{
    if (!d_->curl)
        return {false, int(CURLE_FAILED_INIT), QStringLiteral("Spojení není otevřeno")};
    if (!safeRemoteName(name))
        return {false, int(CURLE_URL_MALFORMAT), QStringLiteral("Neplatný název souboru")};
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return {false, int(CURLE_WRITE_ERROR), file.errorString()};
    Sink sink{&file, 0, std::max<qint64>(0, d_->s.maxFileBytes), false};
    d_->prepare(d_->url(encodedPath(folder, name)));
    curl_easy_setopt(d_->curl, CURLOPT_WRITEFUNCTION, toFile);
    curl_easy_setopt(d_->curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(d_->curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.cap));
    if (d_->s.progress) {
        curl_easy_setopt(d_->curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(d_->curl, CURLOPT_XFERINFODATA, &d_->s.progress);
        curl_easy_setopt(d_->curl, CURLOPT_NOPROGRESS, 0L);
    }
    FtpResult r = d_->perform();
    if (r.code == int(CURLE_ABORTED_BY_CALLBACK))
        r.error = QStringLiteral("Stahování bylo přerušeno");
    if (r && !file.commit())
        r = {false, int(CURLE_WRITE_ERROR), file.errorString()};
    if (!r)
        file.cancelWriting();
    if (sink.tooLarge || r.code == int(CURLE_FILESIZE_EXCEEDED))
        r.error = QStringLiteral("Soubor je větší než %1 bajtů").arg(sink.cap);
    return r;
}

FtpResult FtpClient::remove(const QString& folder, const QString& name)
{
    if (!d_->curl)
        return {false, int(CURLE_FAILED_INIT), QStringLiteral("Spojení není otevřeno")};
    if (!safeRemoteName(name))
        return {false, int(CURLE_URL_MALFORMAT), QStringLiteral("Neplatný název souboru")};
    QString path;
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += part + QLatin1Char('/');
    const QByteArray command = "DELE " + (path + name).toUtf8();
    if (command.contains('\r') || command.contains('\n'))
        return {false, int(CURLE_URL_MALFORMAT), QStringLiteral("Neplatný název složky")};
    curl_slist* quote = curl_slist_append(nullptr, command.constData());
    d_->prepare(d_->url({}));
    curl_easy_setopt(d_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(d_->curl, CURLOPT_QUOTE, quote);
    FtpResult r = d_->perform();
    curl_easy_setopt(d_->curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(quote);
    return r;
}

std::optional<QString> safeRemoteName(const QString& listed)
{
    const QString n = listed;
    if (n.isEmpty() || n == QLatin1String(".") || n.contains(QLatin1String("..")) || n.contains(QLatin1Char('/'))
        || n.contains(QLatin1Char('\\')) || n.contains(QLatin1Char(':')) || n.trimmed() != n)
        return std::nullopt;
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    return n;
}

std::optional<QString> listedFileName(const QString& listed, const QString& folder)
{
    QString name = listed;
    QString prefix = folder;
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    if (!prefix.isEmpty()) {
        for (const QString& p : {prefix + QLatin1Char('/'), QLatin1Char('/') + prefix + QLatin1Char('/')})
            if (name.startsWith(p)) {
                name = name.mid(p.size());
                break;
            }
    }
    return safeRemoteName(name);
}

bool matchesMask(const QString& name, const QString& mask)
{
    QString m = mask.trimmed();
    if (m.isEmpty() || m == QLatin1String("*.*"))
        return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

}  // namespace dufo::ftp
