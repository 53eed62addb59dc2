#include "shell/ui/program/program_table.h"

#include "payroll/close/month_close.h"
#include "payroll/ui/close/fmuzavm.h"
#include "shell/ui/forms/desktop.h"

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    (void)desktop;
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)desktop;
    programs.actions[QStringLiteral("puzav")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return puzav(a, shell, {fmuzavmDialog(a), {}});
    };
    programs.actions[QStringLiteral("pvratm")] = [](AppState& a, const RepairShell& shell, const QString&) {
        return pvratm(a, shell, {fmuzavmDialog(a), {}});
    };
}

}  // namespace dufo
