/*
 * Gathers what the attendance grid shows into a GridExport and passes it to exportGrid with a way
 * of choosing the file, by default the save dialog placed over the grid.
 */
#include "vq_class/ui/dochaz/grid_export_ui.h"

#include "platform/ui/save_dialog.h"
#include "forms/ui/frmparent.h"
#include "vq_class/ui/dochaz/vq_grid.h"

namespace dufo::dochaz {

namespace {

// The nearest enclosing frmparent gives the title; without one, the top-level window's title
// serves.
QString windowCaption(QWidget& grid)
{
    for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget())
        if (auto* form = dynamic_cast<forms::frmparent*>(w))
            return form->caption();
    return grid.window()->windowTitle();
}

}  // namespace

ExportOutcome export_(AppState& app, vq_grid& grid, const ChooseExportFile& choose)
{
    GridExport g;
    g.source = grid.recordSource();
    g.columns = grid.exportColumns();
    g.nahrada = grid.nahrada;
    g.title = windowCaption(grid);
    if (choose)
        return exportGrid(app, g, choose);
    return exportGrid(app, g, [&grid](const QString& prompt, const QString& proposed, const QStringList& types) {
        return ui::saveFileName(&grid, prompt, proposed, types);
    });
}

}  // namespace dufo::dochaz
