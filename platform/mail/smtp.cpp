// SMTP sending with libcurl.
#include "platform/mail/smtp.h"

#include "platform/mail/mime.h"

#include <QRegularExpression>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string.h>

namespace dufo::mail {

namespace {

struct Payload {
    const QByteArray* data;
    qsizetype at = 0;
};

size_t readPayload(char* buffer, size_t size, size_t count, void* user)
{
    auto* p = static_cast<Payload*>(user);
    const size_t room = size * count;
    const size_t left = size_t(p->data->size() - p->at);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, p->data->constData() + p->at, n);
    p->at += qsizetype(n);
    return n;
}

// A byte copy that is wiped when it goes.
struct SecretBytes {
    QByteArray bytes;
    explicit SecretBytes(const QString& s) : bytes(s.toUtf8()) {}
    ~SecretBytes()
    {
        if (!bytes.isEmpty())
            explicit_bzero(bytes.data(), size_t(bytes.size()));
    }
};

bool validHost(const QString& host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

QString curlError(CURLcode code, long response, const SmtpSettings& s)
{
    const QString server = QStringLiteral("%1:%2").arg(s.host).arg(s.port);
    if (code == CURLE_LOGIN_DENIED || response == 535 || response == 534 || response == 530)
        return QStringLiteral("Poštovní server odmítl přihlášení. Zkontrolujte uživatelské jméno a heslo.");
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Poštovní server %1 nebyl nalezen.").arg(s.host);
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Nepodařilo se spojit s poštovním serverem %1.").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Poštovní server %1 neodpověděl včas.").arg(server);
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Poštovní server %1 nenabízí šifrované spojení (STARTTLS). Nešifrované spojení s ním "
                              "není v nastavení povoleno, heslo ani zpráva nebyly odeslány.")
            .arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Certifikát poštovního serveru %1 se nepodařilo ověřit, spojení bylo odmítnuto.").arg(server);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Zabezpečené spojení s poštovním serverem %1 se nepodařilo navázat.").arg(server);
    default:
        break;
    }
    if (response >= 500 && response < 600)
        return QStringLiteral("Poštovní server zprávu odmítl (odpověď %1).").arg(response);
    return QStringLiteral("Zprávu se nepodařilo odeslat: spojení s poštovním serverem %1 selhalo (chyba %2).")
        .arg(server)
        .arg(int(code));
}

void curlInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TlsMode tlsModeFromText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QStringLiteral("NONE"))
        return TlsMode::None;
    if (t == QStringLiteral("TLS"))
        return TlsMode::Tls;
    return TlsMode::StartTls;
}

QString tlsModeText(TlsMode mode)
{
    switch (mode) {
    case TlsMode::None: return QStringLiteral("NONE");
    case TlsMode::Tls: return QStringLiteral("TLS");
    case TlsMode::StartTls: break;
    }
    return QStringLiteral("STARTTLS");
}

namespace {

// One message over the handle; curl keeps the connection for the next message on it.
SendResult perform(CURL* c, const SmtpSettings& s, const Message& message)
{
    const QString host = s.host.trimmed();
    if (!validHost(host) || s.port < 1 || s.port > 65535)
        return {false, QStringLiteral("Adresa poštovního serveru není platná.")};
    if (s.tls == TlsMode::None && !s.allowPlain)
        return {false, QStringLiteral("Nešifrované spojení s poštovním serverem %1:%2 není v nastavení povoleno. "
                                      "Zvolte STARTTLS nebo TLS.")
                           .arg(host)
                           .arg(s.port)};
    if (!headerValueSafe(s.user))
        return {false, QStringLiteral("Uživatelské jméno pro poštovní server není platné.")};
    QString error;
    const std::optional<Composed> composed = composeMime(message, s.from, &error);
    if (!composed)
        return {false, error};

    const QByteArray url = (s.tls == TlsMode::Tls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://"))
        + host.toLatin1() + ':' + QByteArray::number(s.port);
    const auto bare = addressList(s.from);
    const QByteArray mailFrom = '<' + (bare && !bare->isEmpty() ? bare->first().toUtf8() : QByteArray()) + '>';

    curl_slist* rcpt = nullptr;
    for (const QString& r : composed->recipients)
        rcpt = curl_slist_append(rcpt, ('<' + r.toUtf8() + '>').constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcptHolder(rcpt, &curl_slist_free_all);

    Payload payload{&composed->data};
    const SecretBytes user(s.user), password(s.password);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(c, CURLOPT_READDATA, &payload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(composed->data.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(std::max(1, s.timeoutSeconds)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, s.timeoutSeconds) * 4));
    if (s.tls == TlsMode::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(s.allowPlain ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    if (!s.verifyPeer) {
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    if (!s.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.bytes.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.bytes.constData());
    }
    const CURLcode code = curl_easy_perform(c);
    long response = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response);
    if (code == CURLE_OK)
        return {true, {}};
    return {false, curlError(code, response, s)};
}

}  // namespace

SendResult sendSmtp(const SmtpSettings& s, const Message& message)
{
    SmtpSession session(s);
    return session.send(message);
}

SmtpSession::SmtpSession(SmtpSettings settings) : settings_(std::move(settings))
{
    curlInit();
    handle_ = curl_easy_init();
}

SmtpSession::~SmtpSession()
{
    if (handle_)
        curl_easy_cleanup(static_cast<CURL*>(handle_));
    if (!settings_.password.isEmpty()) {
        settings_.password.fill(QLatin1Char(' '));
        settings_.password.clear();
    }
}

SendResult SmtpSession::send(const Message& message)
{
    if (!handle_)
        return {false, QStringLiteral("Odesílání pošty nelze spustit.")};
    CURL* c = static_cast<CURL*>(handle_);
    // The options of the previous message are dropped; the connection stays.
    curl_easy_reset(c);
    return perform(c, settings_, message);
}

}  // namespace dufo::mail
