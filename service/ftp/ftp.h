#pragma once
// The class `ftp`: the program's FTP client with its checks, messages and the progress of a
// folder download, over platform/ftp. Created, filled, opened, used and closed within one
// action. Files named by a server's listing are saved under their bare name only.

#include <QString>
#include <QStringList>

#include <memory>

namespace dufo {

struct AppState;
namespace ftp { class FtpClient; }

// What a folder download shows: the window fmftp in the program, a recorder in tests.
class FtpProgress {
public:
    enum class Icon { Download, Yes, No };
    virtual ~FtpProgress() = default;
    virtual void show() = 0;
    // Adds the line as the selected last one (isNew false: replaces the last line first) and
    // writes it into the first section of the status bar.
    virtual void zapis(bool isNew, const QString& text, Icon icon) = 0;
    // Writes the trimmed text into a section (1 or 2) of the status bar.
    virtual void status(int section, const QString& text) = 0;
    // Whether the user asked to stop (checked between files and during each transfer).
    virtual bool cancelled() { return false; }
    // The downloads are over: closes by itself when `autoclose`, else stays until the user closes it.
    virtual void finish(bool autoclose) = 0;
};

class Ftp {
public:
    explicit Ftp(AppState& app);
    ~Ftp();
    Ftp(const Ftp&) = delete;
    Ftp& operator=(const Ftp&) = delete;

    QString xx_nazev_ftp;
    QString xx_jmeno_ftp;
    QString xx_heslo_ftp;
    QString xx_maska = QStringLiteral("*.*");
    QString xx_zdrojovy_adresar;
    QString xx_cilovy_adresar;  // "\" or "/" at the end
    bool xx_smaz_po_kopirovani = false;
    bool llBezChybovychVypisu = false;
    // Plain FTP allowed for this server (the password then goes unencrypted where the server
    // offers no TLS); otherwise such a server is refused before the login.
    bool xx_nesifrovane = false;

    // The connection's port, its connect and response time-out and the size cap of a file.
    int port = 21;
    int timeoutSeconds = 30;
    qint64 maxFileBytes = 64 * 1024 * 1024;
    // Where the folder download reports (not owned); null: nothing is shown.
    FtpProgress* progress = nullptr;

    bool otevri_ftp();
    bool zavri_ftp();
    bool isOpen() const;
    bool zmena_ftp_adresare(const QString& folder);
    bool soubor_z_ftp(const QString& name, bool quiet = false);
    bool adresar_z_ftp(bool quiet = false, bool autoclose = false);

    // Names of the last listing that were no plain file names (nothing was saved for them).
    const QStringList& refused() const { return refused_; }

private:
    void error(const QString& text);
    void statusBar(const QString& text);
    QString localPath(const QString& name) const;

    AppState& app_;
    std::unique_ptr<ftp::FtpClient> xx_ftp;
    QString folder_;  // the current remote folder, relative to the login folder
    QStringList refused_;
};

}  // namespace dufo
