#include "shell/ui/program/program_table.h"

#include "settings/ui/company_window/fminfo.h"
#include "shell/ui/forms/desktop.h"

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.registerWindow<company::fminfo>(QStringLiteral("FMINFO"));
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)programs;
    (void)desktop;
}

}  // namespace dufo
