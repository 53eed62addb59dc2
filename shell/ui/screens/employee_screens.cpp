/*
 * Opens the employee list or the employee card on a fresh desktop in the main window. Each
 * function registers the window class under its code, opens it through frm_reg and returns its
 * host, so the picture shows that window without the desktop around it. A window that does not
 * open gives a null pointer.
 */
#include "shell/ui/screens/employee_screens.h"

#include "employees/ui/card/fmpracedit.h"
#include "employees/ui/list/fmprac.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

QWidget* employeeListScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    desktop->registerWindow<employees::fmprac>(QStringLiteral("FMPRAC"));
    auto* w = dynamic_cast<employees::fmprac*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRAC"))));
    if (!w)
        return nullptr;
    w->host()->move(0, 0);
    return w->host();
}

QWidget* employeeCardScreen(Stage& s, int page)
{
    if (!s.openCompany())
        return nullptr;
    WorkArea* prac = s.app().vq->session().area(QStringLiteral("PRAC"));
    // The card needs an employee, so an empty PRAC gives no picture.
    if (!prac || !prac->goTop() || prac->eof())
        return nullptr;
    const Value ccis = prac->value(u"CCIS").value_or(Value());
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    desktop->registerWindow<employees::fmpracedit>(QStringLiteral("FMPRACEDIT"));
    auto* w = dynamic_cast<employees::fmpracedit*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRACEDIT")), ccis));
    if (!w)
        return nullptr;
    // If the card has no such page, it stays on the one it opened with and the picture is still
    // made.
    if (QWidget* p = w->page(page))
        w->pages()->setCurrentWidget(p);
    w->host()->move(0, 0);
    return w->host();
}

}  // namespace dufo::screens
