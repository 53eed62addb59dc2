/*
 * Runs one FTP session: connects from the public fields, enters a remote folder, downloads the
 * files that match a mask and closes. otevri_ftp must succeed first; adresar_z_ftp then works
 * through a whole folder, using zmena_ftp_adresare and calling soubor_z_ftp for one name at a
 * time. They share folder_, the remote folder that listing, download and removal refer to. Errors
 * go to message boxes, connection states to the status bar and the course of a folder download to
 * the optional progress object.
 */
#include "service/ftp/ftp.h"

#include "platform/ftp/ftp_client.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace dufo {

namespace {

const QString kCaption = QStringLiteral("Upozornění ...");

// Milliseconds as seconds with two decimals: 1534 gives "1.53".
QString seconds(qint64 ms) { return QString::number(double(ms) / 1000.0, 'f', 2); }

}  // namespace

Ftp::Ftp(AppState& app) : app_(app) {}

// Defined here because the header only declares FtpClient, and unique_ptr needs the complete type
// to delete it.
Ftp::~Ftp() = default;

// The flag silences the message boxes only; status bar texts still appear.
void Ftp::error(const QString& text)
{
    if (!llBezChybovychVypisu)
        app_.vq->stop(text, kCaption);
}

void Ftp::statusBar(const QString& text)
{
    if (app_.statusBar)
        app_.statusBar(text);
}

bool Ftp::isOpen() const { return xx_ftp && xx_ftp->isOpen(); }

// An open session is closed before the fields are checked, so a call refused for a missing login
// also ends the previous connection.
bool Ftp::otevri_ftp()
{
    zavri_ftp();
    // The password is neither trimmed here nor below, since blanks may belong to it.
    if (xx_nazev_ftp.trimmed().isEmpty() || xx_jmeno_ftp.trimmed().isEmpty() || xx_heslo_ftp.isEmpty()) {
        error(QStringLiteral("Není zadáno jméno, název, nebo heslo pro připojení FTP !!!"));
        return false;
    }
    ftp::FtpSettings s;
    s.host = xx_nazev_ftp.trimmed();
    s.port = port;
    s.user = xx_jmeno_ftp.trimmed();
    s.password = xx_heslo_ftp;
    s.timeoutSeconds = timeoutSeconds;
    s.maxFileBytes = maxFileBytes;
    s.allowPlain = xx_nesifrovane;
    // progress is looked up at each call, so it may be set or changed after opening. The result is
    // false once the user has cancelled; without a progress object it is always true.
    s.progress = [this](qint64, qint64) { return !(progress && progress->cancelled()); };
    xx_ftp = std::make_unique<ftp::FtpClient>(std::move(s));
    statusBar(QStringLiteral("Navazuji spojení s FTP serverem ... "));
    const ftp::FtpResult r = xx_ftp->open();
    if (!r) {
        statusBar(QStringLiteral("Spojení s FTP serverem se nepodařilo provést ... "));
        error(QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"));
        error(QString::number(r.code) + QLatin1Char(' ') + r.error);
        xx_ftp.reset();
        statusBar(QString());
        return false;
    }
    // A new session starts in the login folder, which the empty string stands for.
    folder_.clear();
    statusBar(QStringLiteral("Spojení s FTP serverem bylo úspěšně provedeno ... "));
    return true;
}

// Closing with nothing open succeeds, so it can be called at any time.
bool Ftp::zavri_ftp()
{
    if (!xx_ftp)
        return true;
    statusBar(QStringLiteral("Ukončení spojení s FTP serverem ... "));
    xx_ftp->close();
    xx_ftp.reset();
    statusBar(QString());
    return true;
}

bool Ftp::zmena_ftp_adresare(const QString& folder)
{
    if (!isOpen())
        return false;
    QString f = folder.trimmed();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A leading slash replaces the current folder, anything else is appended: in "a", "b\c" leads
    // to "a/b/c". folder_ changes only after the server accepted the target, so a refusal keeps
    // the previous folder.
    const QString target = f.startsWith(QLatin1Char('/')) || folder_.isEmpty() ? f : folder_ + QLatin1Char('/') + f;
    if (!xx_ftp->enter(target))
        return false;
    folder_ = target;
    return true;
}

// Backslashes are turned round so that a folder stored as "data\in\" gives "data/in/a.txt" for
// "a.txt".
QString Ftp::localPath(const QString& name) const
{
    QString dir = xx_cilovy_adresar;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir(dir).filePath(name);
}

// A name that safeRemoteName does not accept, or a closed session, returns false without a
// message; quiet silences only the message for a failed download.
bool Ftp::soubor_z_ftp(const QString& name, bool quiet)
{
    const auto safe = ftp::safeRemoteName(name);
    if (!isOpen() || !safe)
        return false;
    const QString target = localPath(*safe);
    const ftp::FtpResult r = xx_ftp->download(folder_, *safe, target);
    if (!r) {
        if (!quiet)
            error(QStringLiteral("Chyba při stažení souboru: ") + *safe + QStringLiteral("\n\n") + QString::number(r.code)
                  + QLatin1Char(' ') + r.error);
        return false;
    }
    if (!QFileInfo::exists(target))
        return false;
    // The remote file is removed only after the local one is seen to exist. If the removal fails,
    // the result is false although the local file stays.
    if (xx_smaz_po_kopirovani && !xx_ftp->remove(folder_, *safe))
        return false;
    return true;
}

bool Ftp::adresar_z_ftp(bool quiet, bool autoclose)
{
    // Cleared before any check, so the list always belongs to the latest call.
    refused_.clear();
    if (!isOpen())
        return false;
    const auto folderError = [&](const QString& text) {
        if (!quiet)
            error(text);
        return false;
    };
    if (!xx_zdrojovy_adresar.trimmed().isEmpty() && !zmena_ftp_adresare(xx_zdrojovy_adresar))
        return folderError(QStringLiteral("Adresář ") + xx_zdrojovy_adresar
                           + QStringLiteral(" nebyl na FTP serveru nalezen. Data nebudou stažena!"));
    const QString mask = xx_maska.trimmed().isEmpty() ? QStringLiteral("*.*") : xx_maska.trimmed();
    const auto listed = xx_ftp->list(folder_);
    QStringList names;
    if (listed)
        for (const QString& entry : *listed) {
            // The mask is matched against the part after the last slash, "a.txt" for "in/a.txt",
            // or against the whole entry when that part is empty. The full entry is kept, because
            // listedFileName judges it together with the folder.
            const QString bare = entry.section(QLatin1Char('/'), -1);
            if (ftp::matchesMask(bare.isEmpty() ? entry : bare, mask))
                names << entry;
        }
    // A failed listing and one without a match end here alike, with one message for both.
    if (names.isEmpty())
        return folderError(QStringLiteral("Nepodařilo se načíst adresář ") + xx_zdrojovy_adresar
                           + QStringLiteral(" z FTP serveru, nebo je adresář prázdný. Data nebudou stažena!"));

    if (progress)
        progress->show();
    QElapsedTimer total;
    total.start();
    int failures = 0;
    bool stopped = false;
    for (const QString& entry : names) {
        if (entry == QLatin1String(".") || entry == QLatin1String(".."))
            continue;
        if (progress && progress->cancelled()) {
            stopped = true;
            break;
        }
        const auto name = ftp::listedFileName(entry, folder_);
        if (!name) {
            // a name with a path or a parent folder in it is not saved anywhere
            refused_ << entry;
            ++failures;
            if (progress)
                progress->zapis(true, QStringLiteral("Název ") + entry + QStringLiteral(" ze seznamu FTP serveru byl odmítnut ..."),
                                FtpProgress::Icon::No);
            continue;
        }
        if (progress)
            progress->zapis(true, QStringLiteral("Stahování souboru ") + *name + QStringLiteral(" ..."), FtpProgress::Icon::Download);
        QElapsedTimer one;
        one.start();
        const bool ok = soubor_z_ftp(*name, false);
        if (!ok)
            ++failures;
        if (progress) {
            // False replaces the line that announced this file, so each file ends with one line in
            // the window.
            progress->zapis(false,
                            QStringLiteral("Soubor ") + *name
                                + (ok ? QStringLiteral(" byl stažen z FTP serveru ...")
                                      : QStringLiteral(" se nepodařilo z FTP serveru stáhnout ...")),
                            ok ? FtpProgress::Icon::Yes : FtpProgress::Icon::No);
            progress->status(2, QStringLiteral("Čas: ") + seconds(one.elapsed()));
        }
    }
    if (progress) {
        if (stopped)
            progress->status(1, QStringLiteral("Stahování bylo přerušeno."));
        else
            progress->status(1, failures > 0 ? QStringLiteral("Během stahování došlo k ") + QString::number(failures)
                                                   + QStringLiteral(" chybám.")
                                             : QStringLiteral("Stažení dat bylo dokončeno."));
        progress->status(2, QStringLiteral("Čas: ") + seconds(total.elapsed()));
    }
    // A stopped run returns before zavri_ftp, so the session stays open.
    if (stopped) {
        if (progress)
            progress->finish(false);
        return false;
    }
    zavri_ftp();
    // After a failure the window stays even with autoclose, so that the user can read which files
    // failed.
    if (progress)
        progress->finish(autoclose && failures == 0);
    // True means that the list was worked through, even when single files failed or were refused;
    // their number is shown through progress only.
    return true;
}

}  // namespace dufo
