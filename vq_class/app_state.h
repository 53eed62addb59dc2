#pragma once
// The program's global state: what the rest of the system reaches by the global names vq,
// msgcap, obdobi, firma, ccfcis ... One object, made at start-up (tests make their own).

#include "platform/value/period.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace dufo {
namespace ui { class Dialogs; }
namespace forms { class frm_admin; }
class vq_proc;
class DataSessions;
class CompanyPresence;
class security;
class parametrs;
namespace print {
class ReportOutput;
class PrintDialogRunner;
class MailHandover;
}  // namespace print

struct AppState {
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    // The data sessions (1 is the default); created with the state, before vq.
    std::unique_ptr<DataSessions> sessions;
    // The service object; created with the state.
    std::unique_ptr<vq_proc> vq;
    // How the user is reached; not owned (the Qt dialogs in the program, scripted in tests).
    ui::Dialogs* dialogs = nullptr;

    QString msgcap = QStringLiteral("VQ-Dufo");
    QString vq_verze;

    // Folders. startFolder holds icesty.cfg and the logs; searchPath is the work folder PRAC
    // and the open company's folder, in that order.
    QString startFolder;
    QStringList searchPath;
    QString ccfnas, ccfdef, ccfcis, ccfimp, ccfexp, ccfrep, ccfzal, cesta_h, cappuziv;

    // The open company and period.
    Period obdobi;
    QString firma;
    QDate datum;
    int dnu = 0;
    QString tdnu;

    // The signed-in user.
    qint64 uz_cislo = 0;
    QString uz_jmeno;
    QDate uz_datum;

    int shared_datasession = 1;
    // 1 once the payroll computation has shown its rule-of-four garnishment message.
    int lcis_9999 = 0;
    QString xxheslo_pdf;

    // Error reports.
    QString nast_eml_prg;
    bool nast_eml_chyby = false;
    QString nast_eml_program = QStringLiteral("DUFO");

    // Window framework: the form manager frm_app (it sets this itself; null without one).
    forms::frm_admin* frm_app = nullptr;
    // Users, sign-in and rights: uz_heslo never holds a password; the rights and parameters of
    // the signed-in user; the support contacts of the sign-in dialog (settings, empty: hidden).
    QString uz_heslo = QString(10, QLatin1Char(' '));
    std::shared_ptr<security> osecurity;
    std::shared_ptr<parametrs> oparametrs;
    QString podpora_telefon, podpora_web, podpora_email;

    // Start-up: the remaining folder globals, the workstation's company mode, the user's last
    // company and employee, and the state of the company opening.
    QString ccfexe;
    QString ccfhlp = QStringLiteral("help\\dufo.chm");
    int ccfcfi = 0;              // companies list variant 0-9: FIRMY, FIRMY1 ... FIRMY9
    QString ccfuzi;              // ccfnas with a final backslash + "UZIVATEL.DBF"
    QString cappicon = QStringLiteral("VIROR.ico");
    QString helpFile;            // ccfhlp when that file exists
    bool icfmul = false;         // multi-company mode of the workstation
    QString aktiv_f;             // name of the company chosen last
    qint64 aktiv_p = 0;          // number of the employee selected last
    bool ikonec = false;         // the company choice ended the program
    bool exit_x = false;         // the company's settings could not be opened: store nothing at the end
    bool je_to_ok = true;        // false when the user declined the company's period
    bool cfg_keru_ma = false;
    QDate ddatum;
    QString mainCaption;         // the main window's caption
    // Set by the program while the background window exists: shows firma, obdobi and tdnu.
    std::function<void()> showCompanyOnBackground;
    // Set by the program: applies mainCaption to the main window.
    std::function<void()> applyMainCaption;

    // program wiring: set by the program while its windows exist; asks every registered window to
    // close (konec), false when one refused. The error window's end goes through it first.
    std::function<bool()> konec;

    // Print dialog: the report engine and export kit, the dialog fm_tiskw and the mail hand-over
    // behind tiskw (not owned; null: none), and the run's printer (the last chosen for printing).
    print::ReportOutput* reportOutput = nullptr;
    print::PrintDialogRunner* tiskwDialog = nullptr;
    print::MailHandover* mailHandover = nullptr;
    QString tiskPrinter;

    // Backup, restore and renumbering: this program's announcement in the open company's folder
    // (made by the company opening; null without a company).
    std::shared_ptr<CompanyPresence> presence;
    // FTP, update check and remote support: the main window's status bar (set by the program;
    // null: none) and whether the update check showed the server's version file.
    std::function<void(const QString&)> statusBar;
    bool zjistil_verzi = false;

    // Set when the user ended the program from the error window; quit (when set, by the
    // program's main) then ends the event loop.
    bool quitRequested = false;
    std::function<void()> quit;
};

}  // namespace dufo
