#pragma once
// Sending a message at once over SMTP (libcurl): the server, its port, the TLS mode, an
// optional login. The connection is encrypted and the server's certificate and name are
// checked; plain SMTP (TlsMode::None) is used only where the settings allow it, and a server
// that offers no STARTTLS is refused before any login unless plain SMTP is allowed. The password is used for the login only: never logged, never shown, and
// wiped from the request's memory when the sending ends.

#include "platform/mail/message.h"

#include <QString>

namespace dufo::mail {

enum class TlsMode {
    None,      // plain SMTP (only with allowPlain)
    StartTls,  // plain connection upgraded by STARTTLS; refused when the server cannot (with
               // allowPlain: left plain then)
    Tls,       // TLS from the first byte (SMTPS)
};

struct SmtpSettings {
    QString host;
    int port = 25;
    TlsMode tls = TlsMode::StartTls;
    QString user;      // empty: no login
    QString password;
    QString from;      // the sender's address
    int timeoutSeconds = 30;
    bool verifyPeer = true;   // check the server's certificate and name
    bool allowPlain = false;  // the message and the password may go unencrypted
};

struct SendResult {
    bool ok = false;
    QString error;  // Czech, for the user; empty when ok
};

// "NONE", "STARTTLS", "TLS" (any case); anything else STARTTLS.
TlsMode tlsModeFromText(const QString& text);
QString tlsModeText(TlsMode mode);

// Composes `message` and sends it. Never throws.
SendResult sendSmtp(const SmtpSettings& settings, const Message& message);

// Several messages over one connection to the server (opened at the first message, kept while
// the server allows, opened again when it was closed). Never throws.
class SmtpSession {
public:
    explicit SmtpSession(SmtpSettings settings);
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    SendResult send(const Message& message);

private:
    SmtpSettings settings_;
    void* handle_ = nullptr;
};

}  // namespace dufo::mail
