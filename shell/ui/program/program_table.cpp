/*
 * Collects the window declarations of all the window libraries into one list and ties the names of
 * menu programs to the functions that run them. programRegistry() and registerProgramWindows()
 * both read the list that programWindows() builds, so a window added there reaches the registry
 * and the desktops without a second entry. A desktop needs registerProgramWindows() before
 * forms::frm_reg is asked for one of these windows by its code. The menu actions get the state,
 * the repair shell and a text when they are called and keep nothing from the time they were added.
 * The companies window serves both the nast_fm action and the choice at start-up, told apart by
 * one flag.
 */
#include "shell/ui/program/program_table.h"

#include "bank/ui/declarations.h"
#include "certificates/earnings/ui/earnings_ui.h"
#include "cssz/antivirus/opr_anti.h"
#include "cssz/antivirus/ui/declarations.h"
#include "cssz/eldp/ui/declarations.h"
#include "cssz/overviews/ui/declarations.h"
#include "cssz/ui/declarations.h"
#include "employees/ui/benefits/declarations.h"
#include "employees/ui/card/declarations.h"
#include "employees/ui/classification/declarations.h"
#include "employees/ui/contracts/declarations.h"
#include "employees/ui/deductions/declarations.h"
#include "employees/ui/leave/declarations.h"
#include "employees/ui/list/declarations.h"
#include "employees/ui/lists/declarations.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/declarations.h"
#include "linecosting/shop/ui/fmkeru_ma.h"
#include "linecosting/ui/setup_windows.h"
#include "monthly/ui/allemployees/declarations.h"
#include "monthly/ui/attendance/declarations.h"
#include "monthly/ui/calculator/declarations.h"
#include "monthly/ui/entry/declarations.h"
#include "monthly/ui/hub/declarations.h"
#include "monthly/ui/mesdata/declarations.h"
#include "monthly/ui/standing/declarations.h"
#include "outputs/ui/averages/declarations.h"
#include "outputs/statistics/ui/declarations.h"
#include "outputs/ispv/ui/fmispv.h"
#include "outputs/liability/ui/fmpovruc.h"
#include "outputs/pension/ui/fmdpp.h"
#include "outputs/ui/export/declarations.h"
#include "outputs/ui/panel/declarations.h"
#include "outputs/ui/payslips/declarations.h"
#include "outputs/ui/recap/declarations.h"
#include "outputs/ui/sheets/declarations.h"
#include "linecosting/costing/ui/declarations.h"
#include "cssz/insurers/ui/declarations.h"
#include "cssz/health/ui/declarations.h"
#include "payroll/close/month_close.h"
#include "payroll/ui/close/declarations.h"
#include "payroll/ui/close/fmuzavm.h"
#include "payroll/ui/ledger/declarations.h"
#include "payroll/yearclose/year_close.h"
#include "service/ui/backup/declarations.h"
#include "service/ui/backup/fmzaloha_unzip.h"
#include "service/ui/backup/fmzaloha_zip.h"
#include "service/ui/declarations.h"
#include "service/ui/fm_prostrw.h"
#include "service/ui/ftp/declarations.h"
#include "service/ui/renumber/declarations.h"
#include "service/ui/update/declarations.h"
#include "service/ui/update/fmakt.h"
#include "service/ui/wagesheet/declarations.h"
#include "settings/companies/company_switch.h"
#include "settings/ui/codelists/declarations.h"
#include "settings/ui/companies/declarations.h"
#include "settings/ui/companies/fmfirmy.h"
#include "settings/ui/company_window/declarations.h"
#include "settings/year/year_program.h"
#include "sickness/attachments/ui/declarations.h"
#include "sickness/reports/ui/declarations.h"
#include "sickness/ui/declarations.h"
#include "sickness/imports/ui/declarations.h"
#include "tax/pension/ui/fmvyuct_ds.h"
#include "tax/settlement/ui/declarations.h"
#include "bank/statements/ui/declarations.h"
#include "cssz/agreements/ui/declarations.h"
#include "tax/bonus/ui/declarations.h"
#include "certificates/withholding/ui/declarations.h"
#include "tax/statements/ui/declarations.h"
#include "certificates/income/ui/fmpotvrz_dp.h"
#include "certificates/hub/ui/declarations.h"
#include "certificates/hub/ui/fmobd_58.h"
#include "employees/ui/children/page_deti.h"
#include "cssz/discount/ui/fmsl_sp.h"
#include "tax/ui/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/dochaz/declarations.h"
#include "vq_class/ui/filters/declarations.h"
#include "vq_class/ui/print/declarations.h"
#include "vq_class/ui/variants/declarations.h"

#include <QCoreApplication>
#include <QDateTime>

namespace dufo {

// Returns the same list at each call. The reference stays valid until the static objects are
// destroyed at the end of the program, so callers need no copy.
const forms::WindowDeclarations& programWindows()
{
    // The lambda runs once, at the first call, and C++ guards that first run against calls from
    // several threads. The assignment of page_deti::rokDialog() inside it is a side effect of the
    // same run: this code puts the year dialog in place only when the list is first asked for, so
    // the children page depends on that call having been made.
    static const forms::WindowDeclarations windows = [] {
        // The pictures are taken in this order; a library whose pictures write sample rows that
        // another library's pictures show comes before it.
        forms::WindowDeclarations all;
        forms::append(all, pickerWindows());
        forms::append(all, employees::employeeListsWindows());
        forms::append(all, outputs::recapWindows());
        forms::append(all, closeWindows());
        forms::append(all, print::printWindows());
        forms::append(all, variants::variantWindows());
        forms::append(all, ledgerWindows());
        forms::append(all, deductions::deductionWindows());
        forms::append(all, mesdata::mesdataWindows());
        forms::append(all, attendance::attendanceWindows());
        forms::append(all, outputs::sheetWindows());
        forms::append(all, outputs::payslipWindows());
        forms::append(all, leave::leaveWindows());
        forms::append(all, entry::entryWindows());
        forms::append(all, tax::settlementDialogs());
        forms::append(all, standing::standingWindows());
        forms::append(all, allemployees::allEmployeesWindows());
        forms::append(all, companyListWindows());
        forms::append(all, serviceWindows());
        forms::append(all, backupWindows());
        forms::append(all, renumberWindows());
        forms::append(all, wageSheetWindows());
        forms::append(all, updateWindows());
        forms::append(all, ftpWindows());
        forms::append(all, company::companyWindowWindows());
        forms::append(all, employees::employeeListWindows());
        forms::append(all, codelists::codeListWindows());
        forms::append(all, employees::contractWindows());
        forms::append(all, cssz::csszWindows());
        forms::append(all, employees::classificationWindows());
        forms::append(all, employees::benefitWindows());
        forms::append(all, monthly::hubWindows());
        forms::append(all, employees::employeeCardWindows());
        forms::append(all, monthly::calculatorWindows());
        forms::append(all, filters::filterWindows());
        forms::append(all, outputs::panelWindows());
        forms::append(all, bank::bankWindows());
        forms::append(all, outputs::averagesWindows());
        forms::append(all, outputs::statisticsWindows());
        forms::append(all, outputs::pensionWindows());
        forms::append(all, outputs::liabilityWindows());
        forms::append(all, outputs::ispvWindows());
        forms::append(all, linecosting::costingWindows());
        forms::append(all, outputs::exportWindows());
        forms::append(all, dochaz::dochazWindows());
        forms::append(all, sickness::sicknessReportWindows());
        forms::append(all, sickness::sicknessWindows());
        forms::append(all, sickness::importWindows());
        forms::append(all, sickness::attachmentWindows());
        forms::append(all, bank::statementWindows());
        forms::append(all, cssz::insurerWindows());
        forms::append(all, cssz::eldpWindows());
        forms::append(all, cssz::overviewWindows());
        forms::append(all, cssz::agreementWindows());
        forms::append(all, certificates::incomeWindows());
        forms::append(all, cssz::discountWindows());
        forms::append(all, cssz::healthWindows());
        forms::append(all, cssz::antivirusWindows());
        forms::append(all, tax::statementWindows());
        forms::append(all, tax::bonusWindows());
        forms::append(all, tax::taxWindows());
        forms::append(all, tax::pension::pensionWindows());
        forms::append(all, certificates::earningsWindows());
        forms::append(all, certificates::hubWindows());
        // the card's confirmation of the child benefit asks for its year in fmobd_58
        employees::page_deti::rokDialog() = certificates::rokPotvrzeni;
        forms::append(all, certificates::withholdingWindows());
        forms::append(all, linecosting::setupWindows());
        forms::append(all, linecosting::shopWindows());
        // New libraries go above this line, so that the title-only entries stay at the end of the
        // list.
        forms::append(all, forms::titleOnly(forms::unbuiltWindows()));
        return all;
    }();
    return windows;
}

// Made once, at the first call, from the finished list; later calls return the same object.
const forms::WindowRegistry& programRegistry()
{
    // The initializer calls programWindows(), so the list is complete before the registry is made,
    // whichever of the two functions is called first. As the list is finished first, it is also
    // destroyed after the registry.
    static const forms::WindowRegistry registry = forms::registryOf(programWindows());
    return registry;
}

// Each desktop needs its own call, since the declarations are handed to the object given here and
// not to a shared place.
void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.declare(programWindows());
}

// Each entry is set by assignment, so an action already stored under the same name is replaced and
// a second call leaves one entry per name. The lambdas capture nothing: they work on the state
// passed at the time of the call, not on the app given here, and desktop is not used either. The
// bool that an action returns is the result of its program, or a plain true where the program's
// result is not used.
void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)desktop;
    // a.obdobi is read when the action runs, so the program works with the period current at that
    // moment, not the one at registration. The dialog is also made for that run; the second member
    // of the braces is left empty.
    programs.actions[QStringLiteral("puzav")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return puzav(a, a.obdobi, shell, {fmuzavmDialog(a), {}});
    };
    // Takes the same period and the same pair of callbacks as puzav.
    programs.actions[QStringLiteral("pvratm")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return pvratm(a, a.obdobi, shell, {fmuzavmDialog(a), {}});
    };
    // Unlike the two actions above, this one takes the dialog directly and not inside a pair.
    programs.actions[QStringLiteral("puzavr")] = [](AppState& a, const RepairShell& s, const QString&) {
        return puzavr(a, a.obdobi, s, fmuzavmDialog(a));
    };
    // No period is passed here, only the state and the shell.
    programs.actions[QStringLiteral("pk2025")] = [](AppState& a, const RepairShell& s, const QString&) {
        return pk2025(a, s);
    };
    // nast_fm gets two callbacks: one shows the companies window, the other ends the program. The
    // action gives false just for SwitchResult::Refused; any other result counts as true.
    programs.actions[QStringLiteral("nast_fm")] = [](AppState& a, const RepairShell& s, const QString&) {
        // The flag is false here and true in chooseCompanyAtStartup(), which opens the same
        // window. The second callback holds a by reference, so it must not be kept beyond the life
        // of the state.
        return nast_fm(a, s, {[](AppState& x) { runFmfirmy(x, false); }, [&a] {
                                  // Without a konec handler the event loop is ended at once. With
                                  // one, the handler decides: if it returns false, exit() is not
                                  // called and the program goes on. The test for an empty handler
                                  // has to come first, as calling an empty one would throw.
                                  if (!a.konec || a.konec())
                                      QCoreApplication::exit(0);
                              }}) != SwitchResult::Refused;
    };
    // The window comes in as a callback, so zuloz itself decides whether and when it is shown, and
    // with which path.
    programs.actions[QStringLiteral("zuloz")] = [](AppState& a, const RepairShell& s, const QString&) {
        return backup::zuloz(a, s, [](AppState& x, const QString& cesta) {
            // The time is taken when the callback runs, not when the action starts. The window is
            // a temporary that lives until run() returns.
            fmzaloha_zip(x, cesta, QDateTime::currentDateTime()).run();
        });
    };
    // The same arrangement as zuloz, with the unzip window, which takes no time.
    programs.actions[QStringLiteral("zobnov")] = [](AppState& a, const RepairShell& s, const QString&) {
        return backup::zobnov(a, s, [](AppState& x, const QString& cesta) { fmzaloha_unzip(x, cesta).run(); });
    };
    // The shell is not used and the action reports true once prostrw() returns, whatever happened
    // in it.
    programs.actions[QStringLiteral("prostrw")] = [](AppState& a, const RepairShell&, const QString&) {
        prostrw(a);
        return true;
    };
    // Reports true in the same way as prostrw, so the caller cannot tell from it whether anything
    // was updated.
    programs.actions[QStringLiteral("aktual")] = [](AppState& a, const RepairShell&, const QString&) {
        aktual(a);
        return true;
    };
    // Here the program's own result goes back to the caller, and the shell is passed on to it.
    programs.actions[QStringLiteral("opr_anti")] = [](AppState& a, const RepairShell& s, const QString&) {
        return cssz::opr_anti(a, s);
    };
    // The result is passed on, but the shell is not needed.
    programs.actions[QStringLiteral("stahni_tv")] = [](AppState& a, const RepairShell&, const QString&) {
        return runStahniTv(a);
    };
}

// Returns nothing: the caller learns of the choice from the state and from the row on which FIRMY
// stands.
void chooseCompanyAtStartup(AppState& app)
{
    // true marks the start-up use of the window; the nast_fm action passes false.
    runFmfirmy(app, true);
}

}  // namespace dufo
