/*
 * Reads the update server's settings, fetches and compares versions, and gets a remote-support
 * program started. readUpdateServer or restoreFtpVariables fills an UpdateServer, and account()
 * copies it into an Ftp for both kinds of transfer. fetchVersionFile returns the raw text, which
 * parseVersionFile splits into fields, while isNewerVersion works on two version strings alone.
 * stahni_tv prefers the program named in the settings; otherwise downloadSupport supplies a path,
 * and only after signatureValid has accepted the file.
 */
#include "service/update/update.h"

#include "platform/ftp/ftp_client.h"
#include "platform/ui/dialogs.h"
#include "platform/value/savedvars.h"
#include "service/ftp/ftp.h"
#include "settings/secrets.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sodium.h>

namespace dufo {

namespace {

const QString kVersionFile = QStringLiteral("dufo");
const QString kSupportCaption = QStringLiteral("Upozornění ...");


// A variable missing from the file leaves the target alone, so defaults such as the support file's
// name survive. One that is present but blank replaces the default with an empty string.
void setIfThere(const SavedVars& v, const char* name, QString& target)
{
    const QString n = QString::fromLatin1(name);
    if (v.contains(n))
        target = v.value(n).text().trimmed();
}

// Must run before otevri_ftp(), which needs the host and account. It returns the same object so
// that the two calls can be chained.
Ftp& account(Ftp& f, const UpdateServer& s)
{
    f.xx_nazev_ftp = s.host;
    f.xx_jmeno_ftp = s.user;
    f.xx_heslo_ftp = s.password;
    f.port = s.port;
    f.timeoutSeconds = s.timeoutSeconds;
    f.xx_nesifrovane = s.allowPlain;
    return f;
}

}  // namespace

QString updateConfigPath(const AppState& app)
{
    return QDir(QFileInfo(secretKeyPath(app)).absolutePath()).filePath(QStringLiteral("AKTUAL.CFG"));
}

UpdateServer readUpdateServer(const AppState& app)
{
    UpdateServer s;
    SavedVars v;
    // Without a readable file the caller gets the defaults: an empty host, port 21 and plain FTP
    // not allowed.
    if (!v.read(updateConfigPath(app)))
        return s;
    setIfThere(v, "SERVER", s.host);
    setIfThere(v, "UZIVATEL", s.user);
    setIfThere(v, "SLOZKA_PODPORY", s.supportFolder);
    setIfThere(v, "SOUBOR_PODPORY", s.supportFile);
    setIfThere(v, "KLIC_PODPORY", s.supportKey);
    setIfThere(v, "PROGRAM_PODPORY", s.supportProgram);
    s.allowPlain = v.value(QStringLiteral("NESIFROVANE")).logical();
    const Value port = v.value(QStringLiteral("PORT"));
    // Only 1 to 65535 is taken over. A port of 0, 70000 or a text value leaves the default 21.
    if (port.isNumeric() && port.integer() > 0 && port.integer() < 65536)
        s.port = int(port.integer());
    // When no password can be revealed it stays empty, and the other settings are still returned.
    if (const auto password = revealSecret(app, v.value(QStringLiteral("HESLO")).text()))
        s.password = *password;
    return s;
}

bool restoreFtpVariables(const QString& path, UpdateServer& server)
{
    SavedVars v;
    // Returns before anything is assigned, so on failure the caller's server keeps all its values.
    if (!v.read(path))
        return false;
    setIfThere(v, "XX_NAZEV_FTP", server.host);
    setIfThere(v, "XX_JMENO_FTP", server.user);
    // Read directly because setIfThere would trim spaces that may belong to the password. Port,
    // key and the plain FTP setting are not touched by this function.
    if (v.contains(QStringLiteral("XX_HESLO_FTP")))
        server.password = v.value(QStringLiteral("XX_HESLO_FTP")).text();
    setIfThere(v, "XX_ZDROJOVY_ADRESAR", server.supportFolder);
    return true;
}

VersionFile parseVersionFile(const QString& text)
{
    VersionFile f;
    // Flags instead of tests for an empty field: a first tag with a blank value still counts, and
    // a later one of the same kind does not replace it.
    bool verze = false, datum = false, cas = false, velikost = false;
    QString normalized = text;
    // CRLF has to be replaced before the lone CR. In the other order each CRLF would become two
    // line breaks and add blank lines to the description.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalized.split(QLatin1Char('\n'));
    // A final line break leaves one empty element after the split. Just that one is dropped, so
    // further blank lines at the end stay in the description.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("<VERZE>"))) {
            // Seven characters of tag, then at most ten of value, cut before trimming: leading
            // spaces use up part of the ten. Every version line also goes into the description,
            // not only the first.
            const QString v = line.mid(7, 10).trimmed();
            if (!verze)
                f.verze = v, verze = true;
            f.popis += QStringLiteral("VERZE: ") + v + QLatin1Char('\n');
        } else if (line.startsWith(QLatin1String("<DATUM>"))) {
            if (!datum)
                f.datum = line.mid(7, 10).trimmed(), datum = true;
        } else if (line.startsWith(QLatin1String("<CAS>"))) {
            if (!cas)
                f.cas = line.mid(5, 10).trimmed(), cas = true;
        } else if (line.startsWith(QLatin1String("<VELIKOST>"))) {
            if (!velikost)
                f.velikost = line.mid(10, 12).trimmed(), velikost = true;
        } else if (!line.startsWith(QLatin1Char('<'))) {
            // Blank lines are kept as description, while a line starting with "<" and an unknown
            // tag is dropped.
            f.popis += line + QLatin1Char('\n');
        }
    }
    return f;
}

bool isNewerVersion(const QString& offered, const QString& running)
{
    const qint64 o = offered.trimmed().isEmpty() ? 0 : trverze(offered);
    // Strictly greater, so the version already running is not reported as new.
    return o > trverze(running);
}

QString versionVerdict(const QString& offered, const QString& running)
{
    return isNewerVersion(offered, running) ? QStringLiteral("Je k dispozici nová verze programu!")
                                            : QStringLiteral("Není k dispozici nová verze programu!");
}

std::optional<QString> fetchVersionFile(AppState& app, const UpdateServer& server,
                                        const std::function<void(const QString&)>& status)
{
    const auto show = [&status](const QString& t) {
        if (status)
            status(t);
    };
    show(QStringLiteral("Nastavení stahování "));
    const QString prac = workFolder(app);
    QDir().mkpath(prac);
    // Remove the results of an earlier check first, so that an old version file cannot be read
    // below as the new one.
    QFile::remove(QDir(prac).filePath(QStringLiteral("dufo.zip")));
    QFile::remove(QDir(prac).filePath(kVersionFile + QStringLiteral(".id")));

    show(QStringLiteral("Otevírání FTP "));
    Ftp f(app);
    if (!account(f, server).otevri_ftp()) {
        show(QString());
        return std::nullopt;
    }
    show(QStringLiteral("Stahování ") + kVersionFile + QStringLiteral(".id"));
    f.xx_smaz_po_kopirovani = false;
    f.xx_cilovy_adresar = prac + QLatin1Char('/');
    // 1024 * 1024 is 1,048,576 bytes. The file is read into memory as a whole further down.
    f.maxFileBytes = 1024 * 1024;
    const bool ok = f.soubor_z_ftp(kVersionFile + QStringLiteral(".id"), true);
    // Close the connection and clear the status text before looking at the result, so that success
    // and failure both pass through here.
    f.zavri_ftp();
    show(QString());
    if (!ok) {
        app.vq->stop(QStringLiteral("Soubor ") + kVersionFile + QStringLiteral(".id nebyl nalezen."),
                     QStringLiteral("Aktualizace."));
        return std::nullopt;
    }
    QFile file(QDir(prac).filePath(kVersionFile + QStringLiteral(".id")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

bool startDetached(const QString& program, const QString& workFolder)
{
    return QProcess::startDetached(program, {}, workFolder);
}

QString supportFolder(const AppState& app)
{
    // The match ignores case, so a start folder such as D:/ve_zeda/x qualifies, but the folder
    // used is the one at the system's root. If that folder is missing or its subfolder cannot be
    // made, the work folder is used.
    if (app.startFolder.contains(QLatin1String("VE_ZEDA"), Qt::CaseInsensitive)) {
        const QString root = QDir::rootPath() + QStringLiteral("VE_ZEDA");
        if (QFileInfo(root).isDir()) {
            const QString sub = QDir(root).filePath(QStringLiteral("team_viewer"));
            if (QDir().mkpath(sub))
                return sub;
        }
    }
    return workFolder(app);
}

bool signatureValid(const QString& file, const QByteArray& signature, const QString& publicKeyHex)
{
    // sodium_init() returns 1 when the library is already initialised, so repeated calls pass;
    // only a negative result is a failure.
    if (sodium_init() < 0)
        return false;
    // fromHex skips characters that are not hex digits. The length of the text is therefore
    // checked as well: 64 digits plus one stray character decode to 32 bytes but are refused for
    // being 65 long.
    const QByteArray key = QByteArray::fromHex(publicKeyHex.trimmed().toLatin1());
    if (key.size() != int(crypto_sign_PUBLICKEYBYTES) || publicKeyHex.trimmed().size() != 2 * int(crypto_sign_PUBLICKEYBYTES)
        || signature.size() != int(crypto_sign_BYTES))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = f.readAll();
    // The function takes no length for signature or key and reads 64 and 32 bytes, so the size
    // checks above have to come first.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(content.constData()),
                                       std::size_t(content.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
}

namespace {

// Downloads the program and its signature; the program's path once the signature verified.
std::optional<QString> downloadSupport(AppState& app, const UpdateServer& server)
{
    // The name becomes part of a local path, so an unacceptable one ends the download here.
    // Without a folder or a key no connection is opened either.
    const auto name = ftp::safeRemoteName(server.supportFile.trimmed());
    if (!name || server.supportFolder.trimmed().isEmpty() || server.supportKey.trimmed().isEmpty())
        return std::nullopt;
    const QString folder = supportFolder(app);
    QDir().mkpath(folder);
    const QString program = QDir(folder).filePath(*name);
    const QString signature = program + QStringLiteral(".sig");
    Ftp f(app);
    if (!account(f, server).otevri_ftp())
        return std::nullopt;
    f.xx_smaz_po_kopirovani = false;
    f.xx_cilovy_adresar = folder + QLatin1Char('/');
    bool ok = false;
    if (f.zmena_ftp_adresare(server.supportFolder)) {
        if (app.statusBar)
            app.statusBar(QStringLiteral("Probíhá stažení programu pro vzdálenou správu z internetu ..."));
        // The signature is requested only once the program has arrived, and both must arrive for
        // the download to count.
        ok = f.soubor_z_ftp(*name, true) && f.soubor_z_ftp(*name + QStringLiteral(".sig"), true);
        if (app.statusBar)
            app.statusBar(QString());
    }
    f.zavri_ftp();
    QByteArray sig;
    if (ok) {
        QFile s(signature);
        // Reads one byte more than a signature has. An overlong file then yields 65 bytes and
        // fails the size check, instead of being cut to a fitting length.
        if (s.open(QIODevice::ReadOnly))
            sig = s.read(crypto_sign_BYTES + 1);
    }
    if (!ok || !signatureValid(program, sig, server.supportKey)) {
        // an unchecked program is never left where it could be started
        QFile::remove(program);
        QFile::remove(signature);
        return std::nullopt;
    }
    // Comes after verification, so a file that failed it never gets the right to execute.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return program;
}

}  // namespace

bool stahni_tv(AppState& app, const UpdateServer& server, const ProgramLauncher& launch)
{
    std::optional<QString> program;
    const QFileInfo installed(server.supportProgram.trimmed());
    // A program that is named but missing or not executable does not end the attempt; the download
    // is tried instead.
    if (!server.supportProgram.trimmed().isEmpty() && installed.isFile() && installed.isExecutable())
        program = installed.absoluteFilePath();
    else
        program = downloadSupport(app, server);

    if (program) {
        app.vq->info(QStringLiteral("Nyní bude spuštěn program pro povolení vzdálené správy.")
                         + QStringLiteral("V případě dotazu na povolení provedení změn ve Vašem počítače odpovězte kladně."),
                     kSupportCaption);
        // A launcher that returns false leads to the same warning as a failed download. The
        // launcher must not be empty, because calling an empty std::function throws.
        if (launch(*program, app.startFolder))
            return true;
    }
    QString text = QStringLiteral("Program pro povolení vzdálené správy počítače se nepodařilo stáhnout z internetu.");
    // Blank contacts are left out. With only a phone and a web address set, the text lists those
    // two separated by a comma; with none it refers to the supplier.
    QStringList contacts;
    if (!app.podpora_telefon.trimmed().isEmpty())
        contacts << QStringLiteral("telefon ") + app.podpora_telefon.trimmed();
    if (!app.podpora_email.trimmed().isEmpty())
        contacts << QStringLiteral("e-mail ") + app.podpora_email.trimmed();
    if (!app.podpora_web.trimmed().isEmpty())
        contacts << app.podpora_web.trimmed();
    text += contacts.isEmpty() ? QStringLiteral("\n\nO vzdálenou podporu požádejte svého dodavatele programu.")
                               : QStringLiteral("\n\nO vzdálenou podporu požádejte: ") + contacts.join(QStringLiteral(", "));
    app.vq->warning(text, kSupportCaption);
    return true;
}

}  // namespace dufo
