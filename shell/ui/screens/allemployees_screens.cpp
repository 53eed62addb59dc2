// The one-component window with the public-holiday component chosen, and its holiday and import dialogs.
#include "shell/ui/screens/allemployees_screens.h"

#include "monthly/ui/allemployees/fmimp_sl.h"
#include "monthly/ui/allemployees/fmzadejsl.h"
#include "monthly/ui/allemployees/fmzal_sl.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

// Gives the widget to be pictured, or null when the company does not open, the window is not made
// or the dialog does not prepare. Codes are compared with case: FMZADEJSL in capitals, the two
// dialogs in small letters.
QWidget* allEmployeesScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    const QString c = QString::fromLatin1(code);
    if (c == QLatin1String("FMZADEJSL")) {
        // The desktop must know the windows before frm_reg looks one up by its code.
        auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
        registerProgramWindows(*desktop);
        auto* w = dynamic_cast<allemployees::fmzadejsl*>(forms::frm_reg(*desktop, Value(c)));
        if (!w)
            return nullptr;
        w->number()->setText(QStringLiteral("160"));
        w->vyber_sl(false);
        w->host()->move(10, 10);
        w->host()->resize(960, 520);
        // This window sits inside the desktop, so the whole main window is returned; the dialogs
        // below are returned themselves.
        return &s.mainWindow();
    }
    // Set before the dialogs are constructed and prepared.
    app.shared_datasession = app.vq->vratds();
    forms::frmmodal* d = nullptr;
    if (c == QLatin1String("fmzal_sl"))
        d = s.own(new allemployees::fmzal_sl(app, &s.mainWindow()));
    else if (c == QLatin1String("fmimp_sl"))
        d = s.own(new allemployees::fmimp_sl(app, &s.mainWindow()));
    // An unknown code leaves d null and ends here too.
    if (!d || !d->prepare({}))
        return nullptr;
    d->show();
    return d;
}

}  // namespace dufo::screens
