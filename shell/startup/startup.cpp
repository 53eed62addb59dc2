/*
 * Takes the program from the single-copy test to the end of the event loop in one fixed sequence.
 * AppState carries the results from step to step: folders, then the user, then settings, then the
 * company, each needed by what follows. Windows are reached through StartupUi, and each early end
 * returns its own StartupEnd.
 */
#include "shell/startup/startup.h"

#include "platform/table/file/paths.h"
#include "settings/companies/company.h"
#include "forms/folders.h"
#include "shell/startup/instance.h"
#include "shell/startup/program_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFileInfo>

namespace dufo {

QString secondCopyText()
{
    return QStringLiteral("Pokoušíte se spustit tuto aplikaci podruhé.\nKončím ...");
}

// An empty date or workstation file in the options is replaced here, so the later steps can use
// both without checking.
Startup::Startup(AppState& app, StartupUi& ui, StartupOptions options)
    : app_(app), ui_(ui), opt_(std::move(options))
{
    if (opt_.today.isNull())
        opt_.today = QDate::currentDate();
    if (opt_.workstationFile.isEmpty())
        opt_.workstationFile = workstationSettingsFile();
}

bool Startup::firstInstanceCheck()
{
    // With editace.txt in the start folder the lock is neither tested nor taken, so further copies
    // may run.
    if (QFileInfo::exists(QDir(app_.startFolder).filePath(QStringLiteral("editace.txt"))))
        return true;
    if (FirstInstance(QStringLiteral("dufo"), opt_.lockFolder))
        return true;
    app_.vq->zprava({secondCopyText(), QStringLiteral("CHYBA"), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

void Startup::setUpFolders()
{
    // Order matters: defaults first, then the stored settings over them, then the user's edits,
    // and last the folders derived from the result.
    setFolderDefaults(app_);
    const QString cfg = folderSettingsFile(app_);
    if (QFileInfo::exists(cfg))
        readFolderSettings(app_, cfg);
    if (asksForFolderSettings(opt_.argument)) {
        const ui::Answer a = app_.vq->zprava({QStringLiteral("Nastavit cesty k souborům ?"),
                                              QStringLiteral("Nastavení cest"), ui::Icon::Question,
                                              ui::Buttons::YesNo, ui::Answer::No});
        if (a == ui::Answer::Yes && ui_.folderDialog(app_) == 1) {
            deriveFolders(app_);  // ccfuzi of the edited ccfnas goes into the file too
            writeFolderSettings(app_, cfg);
        }
    }
    // Needed even after the call above, since without an accepted dialog nothing has been derived
    // yet.
    deriveFolders(app_);
}

StartupEnd Startup::run()
{
    // 1: one copy
    if (!firstInstanceCheck())
        return StartupEnd::SecondCopy;
    app_.datum = opt_.today;
    app_.msgcap = app_.vq->fmtext;
    app_.cappicon = app_.vq->fmikona;

    // 6-10: folders, the workstation's company mode, the help file
    setUpFolders();
    // Read from the workstation's file, so the mode is known before sign-in and decides below
    // whether a company is chosen.
    app_.icfmul = readMultiCompanyMode(opt_.workstationFile);
    app_.helpFile.clear();
    // helpFile stays empty when the path does not resolve or names a folder.
    if (const auto help = paths::resolveExisting(app_.ccfhlp, app_.startFolder); help && QFileInfo(*help).isFile())
        app_.helpFile = *help;
    app_.mainCaption = programCaption(app_);
    if (app_.applyMainCaption)
        app_.applyMainCaption();

    // 12-14: sign-in and rights
    app_.uz_datum = opt_.today;
    app_.uz_jmeno = QString(10, QLatin1Char(' '));
    app_.uz_cislo = 0;
    if (!ui_.signIn(app_))
        return StartupEnd::SignInFailed;
    app_.vq->chyba(0, QStringLiteral("Přihlášení uživatele ") + QString::number(app_.uz_cislo) + QLatin1Char(' ')
                          + app_.uz_jmeno);
    app_.ddatum = app_.uz_datum;
    ui_.restoreRights(app_);

    // 15-17: program settings
    const ProgramSettingsCheck check = checkProgramSettings(app_, opt_.today);
    // Stops before the desktop is created and the company is set.
    if (!check.goOn)
        return StartupEnd::OlderVersion;
    // The date is stored only when the update window reports success and the user agrees;
    // otherwise POSL_AKT is unchanged and the check stays due. recordUpdateCheck opens PRG_NAST
    // anew, as the checks have closed it.
    if (check.updateDue && ui_.updateWindow(app_)) {
        if (app_.vq->zprava({QStringLiteral("Zaznamenat datum provedení kontroly nové verze ?"), app_.msgcap,
                             ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
            == ui::Answer::Yes)
            recordUpdateCheck(app_, opt_.today);
    }
    if (check.structureDue)
        app_.vq->zprava({settingsStructureText(), app_.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});

    // 18-19: the user's last company and the choice
    ui_.restoreParameters(app_);
    // The firm is cleared after restoreParameters, so a restored one does not stand as chosen
    // before the user has picked. In single-company mode it is kept.
    if (app_.icfmul) {
        app_.firma.clear();
        if (chooseCompany(app_, [this](AppState& a) { ui_.chooseCompany(a); }) == CompanyChoice::EndProgram)
            return StartupEnd::EndedAtChoice;
    }

    // 20: the search path
    app_.searchPath = companySearchPath(app_);

    // 22-24: the desktop, the background window, the company
    ui_.createDesktop(app_);
    ui_.showBackground(app_);
    // Set before nastav_firmu because the flag is its only answer read here: finding it false
    // afterwards means the company was not accepted.
    app_.je_to_ok = true;
    nastav_firmu(app_);
    if (!app_.je_to_ok)
        return StartupEnd::CompanyDeclined;

    // 25-26
    ui_.runEventLoop(app_);
    // ended from the error window: no logout either
    if (app_.quitRequested)
        return StartupEnd::ErrorWindow;
    // With exit_x set, neither the parameters nor the sign-out are written, yet the end still
    // counts as regular.
    if (!app_.exit_x) {
        ui_.saveParameters(app_);
        app_.vq->chyba(0, QStringLiteral("Odhlášen uživatel: ") + QString::number(app_.uz_cislo) + QLatin1Char(' ')
                              + app_.uz_jmeno.trimmed());
    }
    return StartupEnd::Regular;
}

}  // namespace dufo
