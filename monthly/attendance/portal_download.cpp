/*
 * Fetches the attendance file of one period from the company's FTP server and returns its raw
 * bytes. The settings are checked first, then a temporary folder is made, and only then is a
 * connection opened, so an incomplete setup is reported without any network traffic. The client
 * goes through open, enter, download and close in that order, and each failure shows a message and
 * gives nullopt. The downloaded copy lives only as long as the call.
 */
#include "monthly/attendance/portal_download.h"

#include "monthly/attendance/portal_source.h"
#include "platform/ftp/ftp_client.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace dufo::attendance {

namespace {

const QString kFolder = QStringLiteral("attendance");
const QString kCaption = QStringLiteral("Upozornění ... ");
constexpr int kRemoteFileNotFound = 78;  // the transfer library's code for a missing remote file

}  // namespace

std::optional<std::pair<QString, int>> splitHostPort(const QString& server)
{
    const QString s = server.trimmed();
    // Splits at the last colon: "srv:2121" gives srv and 2121, plain "srv" gets the standard FTP
    // port 21. "srv:" fails because the port is empty, and a host part that still holds a colon is
    // refused, which rules out bare IPv6 addresses.
    const qsizetype colon = s.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return s.isEmpty() ? std::nullopt : std::optional(std::pair(s, 21));
    bool ok = false;
    const int port = s.mid(colon + 1).toInt(&ok);
    const QString host = s.left(colon).trimmed();
    if (!ok || port < 1 || port > 65535 || host.isEmpty() || host.contains(QLatin1Char(':')))
        return std::nullopt;
    return std::pair(host, port);
}

std::optional<QByteArray> downloadPortalFile(AppState& app, const CompanySettings& dod, int period,
                                             const PortalOptions& options)
{
    if (dod.dftp_s.trimmed().isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaven ftp server !"));
        return std::nullopt;
    }
    if (dod.dftp_u.trimmed().isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaveno uživatelské jméno na ftp server !"));
        return std::nullopt;
    }
    const std::optional<QString> password = dod.secret(CompanySecret::FtpPassword, app);
    // A password that cannot be obtained and an empty one are treated alike.
    if (!password || password->isEmpty()) {
        app.vq->stop(QStringLiteral("Nemáte nastaveno heslo na ftp server !"));
        return std::nullopt;
    }
    const auto server = splitHostPort(dod.dftp_s);
    if (!server) {
        app.vq->stop(QStringLiteral("Adresa ftp serveru ") + dod.dftp_s.trimmed() + QStringLiteral(" není platná !"));
        return std::nullopt;
    }
    const QString name = portalFileName(period);
    // chopped(5) takes off the length of ".json", which the message then puts back; it needs a
    // name of at least five characters.
    const QString notFound = QStringLiteral("Soubor ") + name.chopped(5) + QStringLiteral(".json nebyl nalezen.");

    // A folder of this download only: nothing shared is emptied or read.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/dufo-doch-XXXXXX"));
    if (!work.isValid()) {
        app.vq->stop(QStringLiteral("Nelze vytvořit dočasnou složku pro stažení souboru."));
        return std::nullopt;
    }
    // Leaves access to the folder to its owner alone, before any data arrives in it.
    QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ftp::FtpSettings fs;
    fs.host = server->first;
    fs.port = server->second;
    fs.user = dod.dftp_u.trimmed();
    fs.password = *password;
    fs.timeoutSeconds = options.timeoutSeconds;
    // The same limit is tested again on the local file after the download.
    fs.maxFileBytes = options.maxFileBytes;
    fs.allowPlain = dod.dftp_nesif;
    ftp::FtpClient client(fs);
    app.vq->wait(QStringLiteral("Navazuji spojení s FTP serverem ... "));
    const ftp::FtpResult opened = client.open();
    app.vq->wait(QString());
    if (!opened) {
        app.vq->stop(QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!\n\n") + QString::number(opened.code)
                         + QLatin1Char(' ') + opened.error,
                     kCaption);
        return std::nullopt;
    }
    // From here on the connection is open, so every way out has to close it.
    if (const ftp::FtpResult entered = client.enter(kFolder); !entered) {
        client.close();
        app.vq->stop(QStringLiteral("Na FTP serveru nelze otevřít složku ") + kFolder + QStringLiteral(". Data nebyla stažena.\n\n")
                         + QString::number(entered.code) + QLatin1Char(' ') + entered.error,
                     kCaption);
        return std::nullopt;
    }
    const QString local = QDir(work.path()).filePath(name);
    app.vq->wait(QStringLiteral("Stahování souboru ") + name + QStringLiteral(" ..."));
    const ftp::FtpResult got = client.download(kFolder, name, local);
    app.vq->wait(QString());
    // Closed before the result is looked at, so success and failure share one call; got keeps the
    // code and text for the message.
    client.close();
    if (!got) {
        app.vq->stop(QStringLiteral("Chyba při stažení souboru: ") + name + QStringLiteral("\n\n") + QString::number(got.code)
                         + QLatin1Char(' ') + got.error,
                     kCaption);
        if (got.code == kRemoteFileNotFound)
            app.vq->stop(notFound);
        return std::nullopt;
    }
    // Declared after the temporary folder and so destroyed before it, which closes the file before
    // the folder is removed.
    QFile f(local);
    // A file of exactly maxFileBytes passes, one byte more does not.
    if (!f.open(QIODevice::ReadOnly) || f.size() > options.maxFileBytes) {
        app.vq->stop(notFound);
        return std::nullopt;
    }
    // The bytes are copied into the result before the folder and its file disappear at the end of
    // the call.
    return f.read(options.maxFileBytes + 1);
}

}  // namespace dufo::attendance
