#include "shell/ui/program/program_table.h"

#include "shell/ui/forms/desktop.h"

namespace dufo {

void registerProgramWindows(forms::Desktop& desktop)
{
    (void)desktop;
}

void addProgramActions(AppState& app, MenuPrograms& programs, forms::Desktop* desktop)
{
    (void)app;
    (void)programs;
    (void)desktop;
}

}  // namespace dufo
