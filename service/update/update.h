#pragma once
// The update check (aktual, fmakt, aktweb) and the remote support (stahni_tv): the update
// server of the installation, the version file "dufo.id" and the verdict, the download of the
// version file, and the start of a remote-support program that the installation names or whose
// download carries a valid signature. Nothing here installs or runs an update.

#include <QString>

#include <functional>
#include <optional>

namespace dufo {

struct AppState;
class FtpProgress;

// The installation's update server, in AKTUAL.CFG beside the installation key in the settings
// folder (a saved-variable file; HESLO plain or protected by settings/secrets.h):
//   SERVER, PORT, UZIVATEL, HESLO        the update account
//   SLOZKA_PODPORY, SOUBOR_PODPORY       the remote-support program's folder and file on it
//   KLIC_PODPORY                         Ed25519 public key (64 hex digits) its signature
//                                        (the file's name + ".sig", 64 bytes) must verify against
//   PROGRAM_PODPORY                      a remote-support program installed on this computer
//   NESIFROVANE = .T.                    plain FTP allowed for this server (unsafe; missing:
//                                        a server without TLS is refused)
struct UpdateServer {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString supportFolder;
    QString supportFile = QStringLiteral("teamviewerqs_cs.exe");
    QString supportKey;
    QString supportProgram;
    int timeoutSeconds = 30;
    bool allowPlain = false;
};

QString updateConfigPath(const AppState& app);
UpdateServer readUpdateServer(const AppState& app);
// Restores the FTP variables of a saved-variable file (vqftp.cfg): XX_NAZEV_FTP, XX_JMENO_FTP,
// XX_HESLO_FTP and XX_ZDROJOVY_ADRESAR (the remote-support folder); any other variable of the
// file is ignored. False when the file is missing or unreadable.
bool restoreFtpVariables(const QString& path, UpdateServer& server);

// The version file as aktweb shows it.
struct VersionFile {
    QString verze;      // the first <VERZE>
    QString datum;      // the first <DATUM>
    QString cas;        // the first <CAS>
    QString velikost;   // the first <VELIKOST>
    QString popis;      // "VERZE: " lines and description lines, each ending with a line break
};
VersionFile parseVersionFile(const QString& text);
// Whether the offered version is newer than the running one (by trverze; no version is 0).
bool isNewerVersion(const QString& offered, const QString& running);
// "Je k dispozici nová verze programu!" or "Není k dispozici nová verze programu!".
QString versionVerdict(const QString& offered, const QString& running);

// The check of "Zjistit dostupnou verzi": fetches dufo.id into the work folder PRAC of the start
// folder and returns its text; nullopt after a failure that has been shown. `status` gets the
// status line's texts (an empty text clears it).
std::optional<QString> fetchVersionFile(AppState& app, const UpdateServer& server,
                                        const std::function<void(const QString&)>& status = {});

// Starts a program without a shell: the program, its working folder; true when it started.
using ProgramLauncher = std::function<bool(const QString& program, const QString& workFolder)>;
bool startDetached(const QString& program, const QString& workFolder);

// The folder the remote-support program is downloaded into (the work folder PRAC, or the
// team_viewer folder of a VE_ZEDA installation).
QString supportFolder(const AppState& app);
// Whether `file` carries a valid detached Ed25519 signature (`signature`, 64 bytes) by `publicKeyHex`.
bool signatureValid(const QString& file, const QByteArray& signature, const QString& publicKeyHex);

// The remote support: the installed program of the settings when it exists, else the download
// whose signature verifies; otherwise the user is told how to get support. Returns true.
bool stahni_tv(AppState& app, const UpdateServer& server, const ProgramLauncher& launch = startDetached);

}  // namespace dufo
