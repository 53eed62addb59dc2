#include "shell/ui/program/program_table.h"

#include "payroll/ui/ledger/fmexpobd.h"
#include "payroll/ui/ledger/fmexport.h"
#include "payroll/ui/ledger/fmhlak.h"
#include "shell/ui/forms/desktop.h"

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.registerWindow<fmexport>(QStringLiteral("FMEXPORT"));
    desktop.registerWindow<fmhlak>(QStringLiteral("FMHLAK"));
    desktop.registerWindow<fmexpobd>(QStringLiteral("FMEXPOBD"));
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)programs;
    (void)desktop;
}

}  // namespace dufo
