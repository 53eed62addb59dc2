#include "shell/ui/program/program_table.h"

#include "payroll/yearclose/year_close.h"
#include "settings/year/year_program.h"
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
    // January's day counts keep the computed ones until the day-count dialog is wired in
    programs.actions[QStringLiteral("puzavr")] = [](AppState& a, const RepairShell& s, const QString&) {
        return puzavr(a, s);
    };
    programs.actions[QStringLiteral("pk2025")] = [](AppState& a, const RepairShell& s, const QString&) {
        return pk2025(a, s);
    };
}

}  // namespace dufo
