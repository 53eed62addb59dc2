#include "shell/ui/program/program_table.h"

#include "employees/ui/classification/fmzarazeni.h"
#include "employees/ui/contracts/contract_editor.h"
#include "employees/ui/contracts/fmsmlouvy.h"
#include "employees/ui/card/fmpracedit.h"
#include "employees/ui/list/fmprac.h"
#include "employees/ui/deductions/fmtrvsraz.h"
#include "monthly/ui/hub/fmvyplaty.h"
#include "monthly/ui/mesdata/fmmesdata.h"
#include "monthly/ui/allemployees/fmzadejsl.h"
#include "outputs/ui/averages/fmprum.h"
#include "outputs/ui/export/fmexpdat.h"
#include "payroll/ui/ledger/fmexpobd.h"
#include "payroll/ui/ledger/fmexport.h"
#include "payroll/ui/ledger/fmhlak.h"
#include "payroll/yearclose/year_close.h"
#include "settings/year/year_program.h"
#include "service/ui/fm_prostrw.h"
#include "service/ui/fmprg_nast.h"
#include "service/ui/backup/fmzaloha_unzip.h"
#include "service/ui/backup/fmzaloha_zip.h"
#include "service/ui/renumber/fmadmin.h"
#include "service/ui/update/fmakt.h"
#include "service/ui/wagesheet/fmedit_mzdy.h"
#include "settings/companies/company_switch.h"
#include "settings/ui/companies/fmfirmy.h"
#include "settings/ui/company_window/fminfo.h"
#include "settings/ui/codelists/fmpoj.h"
#include "settings/ui/codelists/fmslozkym.h"
#include "settings/ui/codelists/name_list_window.h"
#include "payroll/close/month_close.h"
#include "payroll/ui/close/fmuzavm.h"
#include "employees/ui/benefits/fmbenefity.h"
#include "employees/ui/benefits/fmbenlimpr.h"
#include "employees/ui/benefits/fmtiskben.h"
#include "monthly/ui/standing/fmstdata.h"
#include "monthly/ui/calculator/fmkalkul.h"
#include "monthly/ui/attendance/fmimp_doch.h"
#include "outputs/ui/sheets/fmmzdlist.h"
#include "outputs/ui/panel/fmarchiv.h"
#include "outputs/ui/panel/fmtiskv.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/filters/fmfiltr1.h"
#include "vq_class/ui/filters/fmpohl1.h"

#include <QCoreApplication>
#include <QDateTime>

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.registerWindow<fmexport>(QStringLiteral("FMEXPORT"));
    desktop.registerWindow<fmhlak>(QStringLiteral("FMHLAK"));
    desktop.registerWindow<fmexpobd>(QStringLiteral("FMEXPOBD"));
    desktop.registerWindow<fmprg_nast>(QStringLiteral("FMPRG_NAST"));
    desktop.registerWindow<company::fminfo>(QStringLiteral("FMINFO"));
    desktop.registerWindow<employees::fmbenefity>(QStringLiteral("FMBENEFITY"));
    desktop.registerWindow<employees::fmbenlimpr>(QStringLiteral("FMBENLIMPR"));
    desktop.registerWindow<employees::fmtiskben>(QStringLiteral("FMTISKBEN"));
    desktop.registerWindow<codelists::fmslozkym>(QStringLiteral("FMSLOZKYM"));
    desktop.registerWindow<codelists::fmpoj>(QStringLiteral("FMPOJ"));
    desktop.registerWindow<codelists::fmstred>(QStringLiteral("FMSTRED"));
    desktop.registerWindow<codelists::fmrizika>(QStringLiteral("FMRIZIKA"));
    desktop.registerWindow<employees::fmsmlouvy>(QStringLiteral("FMSMLOUVY"));
    desktop.registerWindow<employees::fmsmlouva>(QStringLiteral("FMSMLOUVA"));
    desktop.registerWindow<employees::fmsmlouvapr>(QStringLiteral("FMSMLOUVAPR"));
    desktop.registerWindow<employees::fmzarazeni>(QStringLiteral("FMZARAZENI"));
    desktop.registerWindow<employees::fmprac>(QStringLiteral("FMPRAC"));
    desktop.registerWindow<employees::fmpracedit>(QStringLiteral("FMPRACEDIT"));
    desktop.registerWindow<deductions::fmtrvsraz>(QStringLiteral("FMTRVSRAZ"));
    desktop.registerWindow<standing::fmstdata>(QStringLiteral("FMSTDATA"));
    desktop.registerWindow<monthly::fmvyplaty>(QStringLiteral("FMVYPLATY"));
    desktop.registerWindow<monthly::fmkalkul>(QStringLiteral("FMKALKUL"));
    desktop.registerWindow<mesdata::fmmesdata>(QStringLiteral("FMMESDATA"));
    desktop.registerWindow(QStringLiteral("FMZADEJSL"), &allemployees::fmzadejsl::create);
    desktop.registerWindow<attendance::fmimp_doch>(QStringLiteral("FMIMP_DOCH"));
    desktop.registerWindow<outputs::fmmzdlist>(QStringLiteral("FMMZDLIST"));
    desktop.registerWindow<filters::fmfiltr1>(QStringLiteral("FMFILTR1"));
    desktop.registerWindow<filters::fmpohl1>(QStringLiteral("FMPOHL1"));
    desktop.registerWindow<fmadmin>(QStringLiteral("FMADMIN"));
    desktop.registerWindow<fmedit_mzdy>(QStringLiteral("FMEDIT_MZDY"));
    desktop.registerWindow(QStringLiteral("FMTISKV"), &outputs::fmtiskv::create);
    desktop.registerWindow<outputs::fmarchiv>(QStringLiteral("FMARCHIV"));
    desktop.registerWindow<outputs::fmprum>(QStringLiteral("FMPRUM"));
    desktop.registerWindow<outputs::fmexpdat>(QStringLiteral("FMEXPDAT"));
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)desktop;
    programs.actions[QStringLiteral("puzav")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return puzav(a, a.obdobi, shell, {fmuzavmDialog(a), {}});
    };
    programs.actions[QStringLiteral("pvratm")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return pvratm(a, a.obdobi, shell, {fmuzavmDialog(a), {}});
    };
    programs.actions[QStringLiteral("puzavr")] = [](AppState& a, const RepairShell& s, const QString&) {
        return puzavr(a, a.obdobi, s, fmuzavmDialog(a));
    };
    programs.actions[QStringLiteral("pk2025")] = [](AppState& a, const RepairShell& s, const QString&) {
        return pk2025(a, s);
    };
    programs.actions[QStringLiteral("nast_fm")] = [](AppState& a, const RepairShell& s, const QString&) {
        return nast_fm(a, s, {[](AppState& x) { runFmfirmy(x, false); }, [&a] {
                                  if (!a.konec || a.konec())
                                      QCoreApplication::exit(0);
                              }}) != SwitchResult::Refused;
    };
    programs.actions[QStringLiteral("zuloz")] = [](AppState& a, const RepairShell& s, const QString&) {
        return backup::zuloz(a, s, [](AppState& x, const QString& cesta) {
            fmzaloha_zip(x, cesta, QDateTime::currentDateTime()).run();
        });
    };
    programs.actions[QStringLiteral("zobnov")] = [](AppState& a, const RepairShell& s, const QString&) {
        return backup::zobnov(a, s, [](AppState& x, const QString& cesta) { fmzaloha_unzip(x, cesta).run(); });
    };
    programs.actions[QStringLiteral("prostrw")] = [](AppState& a, const RepairShell&, const QString&) {
        prostrw(a);
        return true;
    };
    programs.actions[QStringLiteral("aktual")] = [](AppState& a, const RepairShell&, const QString&) {
        aktual(a);
        return true;
    };
    programs.actions[QStringLiteral("stahni_tv")] = [](AppState& a, const RepairShell&, const QString&) {
        return runStahniTv(a);
    };
}

void chooseCompanyAtStartup(AppState& app)
{
    runFmfirmy(app, true);
}

}  // namespace dufo
