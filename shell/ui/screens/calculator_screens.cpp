// The wage calculator on the first demo employee.
#include "shell/ui/screens/calculator_screens.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

// Returns null if the company, the employee or the window cannot be had.
QWidget* calculatorScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    WorkArea* prac = s.app().vq->session().area(QStringLiteral("PRAC"));
    // goTop() puts PRAC on its first row; an empty table ends here, before a value is read.
    if (!prac || !prac->goTop() || prac->eof())
        return nullptr;
    // A missing field gives an empty Value, which is passed to the window as its parameter.
    const Value ccis = prac->value(u"CCIS").value_or(Value());
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    registerProgramWindows(*desktop);
    auto* w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMKALKUL")), ccis));
    if (!w)
        return nullptr;
    w->host()->move(0, 0);
    // Just the window's host is pictured, not the whole main window.
    return w->host();
}

}  // namespace dufo::screens
