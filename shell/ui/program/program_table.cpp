#include "shell/ui/program/program_table.h"

#include "settings/ui/codelists/fmpoj.h"
#include "settings/ui/codelists/fmslozkym.h"
#include "settings/ui/codelists/name_list_window.h"
#include "shell/ui/forms/desktop.h"

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    desktop.registerWindow<codelists::fmslozkym>(QStringLiteral("FMSLOZKYM"));
    desktop.registerWindow<codelists::fmpoj>(QStringLiteral("FMPOJ"));
    desktop.registerWindow<codelists::fmstred>(QStringLiteral("FMSTRED"));
    desktop.registerWindow<codelists::fmrizika>(QStringLiteral("FMRIZIKA"));
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)programs;
    (void)desktop;
}

}  // namespace dufo
