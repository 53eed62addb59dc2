// The pictures of the company settings windows.
#include "shell/ui/screens/settings_screens.h"

#include "settings/ui/company_window/fminfo.h"
#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/ui/controls/vq_pageframe.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

// Opens the settings window by its registered name on a desktop made for this picture. The caller
// counts pages from 1 and the page frame from 0, so page 8 becomes index 7.
QWidget* companySettingsScreen(Stage& s, int page)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    // Has to precede frm_reg, which looks the window up by this name.
    desktop->registerWindow<company::fminfo>(QStringLiteral("FMINFO"));
    auto* w = dynamic_cast<company::fminfo*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMINFO"))));
    if (!w)
        return nullptr;
    w->pages()->setCurrentIndex(page - 1);
    w->host()->move(0, 0);
    return w->host();
}

}  // namespace dufo::screens
