/*
 * Changes the open company in one pass: it refuses while windows are open, takes the choice from
 * the list, sets ccfcis, firma and the search path, and lets nastav_firmu open the result. The
 * folder, name and path of the previous company are saved first, so that a failed opening can
 * return to them. Once the toolbar is switched off, every way out switches it on again.
 */
#include "settings/companies/company_switch.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/firmy.h"
#include "settings/companies/company_list.h"
#include "settings/companies/company.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using FirmyF = rec::FIRMY::F;

namespace {

// Either callback of the shell may be unset; an empty one is skipped.
void toolbar(const RepairShell& shell, bool on)
{
    if (shell.enableToolbar)
        shell.enableToolbar(on);
    if (shell.refreshToolbar)
        shell.refreshToolbar();
}

void setSearchPath(AppState& app)
{
    app.searchPath = companySearchPath(app);
}

}  // namespace

SwitchResult nast_fm(AppState& app, const RepairShell& shell, const CompanySwitchHooks& hooks)
{
    if (shell.posledni && shell.posledni() > 0) {
        app.vq->zprava({QStringLiteral("Nejprve uzavřete všechny okna aplikace !"), app.msgcap,
                        ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
        return SwitchResult::Refused;
    }
    toolbar(shell, false);
    app.vq->nastavds(Value(1));
    DataSession& s = app.vq->session();

    // These three values describe one company and go back together if the chosen one does not
    // open.
    const QString previousFolder = app.ccfcis;
    const QString previousName = app.firma;
    const QStringList previousPath = app.searchPath;
    app.firma.clear();

    if (app.icfmul && app.vq->use(kCompanyListAlias, companyListFile(app))) {
        s.select(kCompanyListAlias);
        app.ikonec = false;
        app.shared_datasession = 1;
        if (hooks.choose)
            hooks.choose(app);
        if (app.ikonec) {
            // The list is closed before konec runs, on this way out as on the normal one.
            app.vq->closeReported(s, kCompanyListAlias, QStringLiteral("ZMENA_FIRMY"));
            if (hooks.konec)
                hooks.konec();
            toolbar(shell, true);
            return SwitchResult::Ended;
        }
        WorkArea* list = s.area(kCompanyListAlias);
        QString folder;
        if (list && standsOnCompany(*list))
            folder = companyFolderOf(app, rec::get(*list, FirmyF::cesta));
        if (!folder.isEmpty()) {
            app.firma = rec::get(*list, FirmyF::nazev).trimmed();
            app.ccfcis = folder;
        } else {
            // no company to open: the current one stays
            app.ccfcis = previousFolder;
            app.firma = previousName;
        }
        app.vq->closeReported(s, kCompanyListAlias, QStringLiteral("ZMENA_FIRMY"));
    }

    // The path is built only now because ccfcis has just been settled by the choice.
    setSearchPath(app);
    app.je_to_ok = true;
    SwitchResult result = SwitchResult::Opened;
    if (!nastav_firmu(app)) {
        result = SwitchResult::Failed;
        // Going back makes sense only for a different folder. When the current company itself
        // fails to open, a second try would repeat the same opening, so the result stays Failed.
        if (app.ccfcis != previousFolder && !previousFolder.isEmpty()) {
            // the chosen company did not open: back to the one that was open
            app.ccfcis = previousFolder;
            app.firma = previousName;
            app.searchPath = previousPath;
            app.je_to_ok = true;
            if (nastav_firmu(app))
                result = SwitchResult::Restored;
        }
    }
    toolbar(shell, true);
    return result;
}

}  // namespace dufo
