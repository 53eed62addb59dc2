#include "shell/ui/program/program_table.h"

#include "service/ui/fm_prostrw.h"
#include "service/ui/fmprg_nast.h"
#include "settings/companies/company_switch.h"
#include "settings/ui/companies/fmfirmy.h"
#include "shell/ui/forms/desktop.h"
#include "vq_class/app_state.h"

#include <QCoreApplication>

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.registerWindow<fmprg_nast>(QStringLiteral("FMPRG_NAST"));
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)desktop;
    programs.actions[QStringLiteral("nast_fm")] = [](AppState& a, const RepairShell& s, const QString&) {
        return nast_fm(a, s, {[](AppState& x) { runFmfirmy(x, false); }, [&a] {
                                  if (!a.konec || a.konec())
                                      QCoreApplication::exit(0);
                              }}) != SwitchResult::Refused;
    };
    programs.actions[QStringLiteral("prostrw")] = [](AppState& a, const RepairShell&, const QString&) {
        prostrw(a);
        return true;
    };
}

void chooseCompanyAtStartup(AppState& app)
{
    runFmfirmy(app, true);
}

}  // namespace dufo
