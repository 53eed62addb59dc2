// The installation's SMTP settings.
#include "vq_class/mail/smtp_config.h"

#include "platform/value/savedvars.h"
#include "settings/secrets.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

namespace dufo {

QString smtpConfigPath(const AppState& app)
{
    // The folder comes from the key file's path, so moving the key file moves the place where
    // SMTP.CFG is sought.
    return QDir(QFileInfo(secretKeyPath(app)).absolutePath()).filePath(QStringLiteral("SMTP.CFG"));
}

// Returns nullopt for two different reasons, and sendBySmtp tells them apart by `error` alone. The
// early returns for a missing file or server must therefore leave it untouched.
std::optional<mail::SmtpSettings> readSmtpSettings(const AppState& app, QString* error)
{
    SavedVars v;
    if (!v.read(smtpConfigPath(app)))
        return std::nullopt;
    mail::SmtpSettings s;
    s.host = v.value(QStringLiteral("SERVER")).text().trimmed();
    if (s.host.isEmpty())
        return std::nullopt;
    s.tls = mail::tlsModeFromText(v.value(QStringLiteral("TLS")).text());
    const Value port = v.value(QStringLiteral("PORT"));
    // TLS has to be read first because the default port depends on it: 465 for Tls, 25 for None,
    // 587 otherwise. A numeric PORT overrides all three.
    s.port = port.isNumeric() ? int(port.integer()) : (s.tls == mail::TlsMode::Tls ? 465 : s.tls == mail::TlsMode::None ? 25 : 587);
    s.user = v.value(QStringLiteral("UZIVATEL")).text().trimmed();
    s.from = v.value(QStringLiteral("ODESILATEL")).text().trimmed();
    if (s.from.isEmpty())
        s.from = s.user;
    const Value timeout = v.value(QStringLiteral("TIMEOUT"));
    // Zero, a negative or a missing value keeps the default of SmtpSettings; 900 becomes 600. The
    // cap is applied in 64 bits, before the narrowing to int, so a huge number cannot wrap.
    if (timeout.isNumeric() && timeout.integer() > 0)
        s.timeoutSeconds = int(std::min<qint64>(timeout.integer(), 600));
    s.allowPlain = v.value(QStringLiteral("NESIFROVANE")).logical();
    const QString stored = v.value(QStringLiteral("HESLO")).text();
    const auto password = revealSecret(app, stored);
    // An unreadable password fails the whole read, so no login is tried with an empty one.
    if (!password) {
        if (error)
            *error = QStringLiteral("Heslo k poštovnímu serveru nelze přečíst. Zadejte je znovu.");
        return std::nullopt;
    }
    s.password = *password;
    // A password written into the file by hand is stored protected from its first use on.
    if (!s.password.isEmpty() && !isProtectedSecret(stored))
        if (const auto sealed = protectSecret(app, s.password, kSmtpPasswordLength)) {
            // `v` still holds everything read from the file, so the rewrite changes HESLO only.
            // The settings are returned even if this write fails; HESLO then remains plain and the
            // next read tries again.
            v.set(QStringLiteral("HESLO"), Value(*sealed));
            v.write(smtpConfigPath(app));
        }
    return s;
}

bool saveSmtpSettings(AppState& app, const mail::SmtpSettings& s)
{
    const QString path = smtpConfigPath(app);
    // The settings folder may not exist yet, and the write below needs it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The password is protected before anything is written, so one that is refused leaves the
    // previous SMTP.CFG as it was.
    const auto stored = protectSecret(app, s.password, kSmtpPasswordLength);
    auto fail = [&app](const QString& text) {
        app.vq->stop(text);
        return false;
    };
    if (!stored)
        return fail(QStringLiteral("Heslo k poštovnímu serveru nelze uložit (nejvýše %1 znaků bez neobvyklých znaků).")
                        .arg(kSmtpPasswordLength));
    // Starts from an empty set without reading the old file, so any setting added to SmtpSettings
    // needs its own line here as well as in readSmtpSettings.
    SavedVars v;
    v.set(QStringLiteral("SERVER"), Value(s.host.trimmed()));
    v.set(QStringLiteral("PORT"), Value(qint64(s.port)));
    v.set(QStringLiteral("TLS"), Value(mail::tlsModeText(s.tls)));
    v.set(QStringLiteral("UZIVATEL"), Value(s.user.trimmed()));
    v.set(QStringLiteral("HESLO"), Value(*stored));
    v.set(QStringLiteral("ODESILATEL"), Value(s.from.trimmed()));
    v.set(QStringLiteral("TIMEOUT"), Value(qint64(s.timeoutSeconds)));
    v.set(QStringLiteral("NESIFROVANE"), Value(s.allowPlain));
    if (!v.write(path))
        return fail(QStringLiteral("Nastavení poštovního serveru se nepodařilo uložit do souboru %1.").arg(path));
    return true;
}

}  // namespace dufo
