// The print panel for the open period and the payroll archive, on the demo company.
#include "shell/ui/screens/panel_screens.h"

#include "outputs/ui/panel/fmarchiv.h"
#include "outputs/ui/panel/fmtiskv.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

QWidget* panelScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
    registerProgramWindows(*desktop);
    forms::frmparent* w = nullptr;
    // This window is created and opened by hand, as it needs its own parameter, CCIS. The session
    // is set before it is created, and a failed open deletes it here.
    if (QString::fromLatin1(code) == QLatin1String("FMTISKV")) {
        app.shared_datasession = app.vq->vratds();
        w = outputs::fmtiskv::create(*desktop);
        if (!w->open({Value(QStringLiteral("CCIS"))})) {
            delete w;
            return nullptr;
        }
    } else {
        w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(QString::fromLatin1(code))));
    }
    // One check serves both branches: it catches a code that frm_reg did not open and a window
    // without a host, which is used from here on.
    if (!w || !w->host())
        return nullptr;
    w->host()->move(0, 0);
    // The host takes its preferred size, and it alone is the picture.
    w->host()->resize(w->host()->sizeHint());
    return w->host();
}

}  // namespace dufo::screens
