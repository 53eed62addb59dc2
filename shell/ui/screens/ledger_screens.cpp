// The pictures of the ledger export, the journal and the period export.
#include "shell/ui/screens/ledger_screens.h"

#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"

#include <QMainWindow>

namespace dufo::screens {

QWidget* ledgerScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    registerProgramWindows(*desktop);
    auto* w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
    if (!w)
        return nullptr;
    w->host()->move(20, 20);
    return &s.mainWindow();
}

}  // namespace dufo::screens
