/*
 * Opens a list window on a stage, puts sample rows into its table when that is empty and, for page
 * 2, turns to the detail. The rows have to be written before the grid rereads the table.
 */
#include "linecosting/lines/ui/screens.h"

#include "forms/ui/screen_stage.h"
#include "settings/ui/codelists/codelist_window.h"
#include "vq_class/ui/grid/vq_grid.h"

namespace dufo::linecosting {

QWidget* codeListPage(forms::ScreenStage& s, const forms::WindowFactory& factory, int page,
                      const std::function<void(WorkArea&)>& fill)
{
    QWidget* shown = codelists::codeListScreen(s, factory);
    auto* w = shown ? shown->findChild<codelists::CodeListWindow*>() : nullptr;
    // Without a window or a work area there is nothing to fill; the screen is returned as it came.
    if (!w || !w->area())
        return shown;
    WorkArea& a = *w->area();
    a.goTop();
    if (a.eof()) {
        fill(a);
        if (a.buffering() != Buffering::None)
            (void)a.write();
        a.goTop();
        w->grid()->gridModel().reload();
        w->grid()->refresh();
    }
    if (page == 2)
        w->showDetail();
    return shown;
}

}  // namespace dufo::linecosting
