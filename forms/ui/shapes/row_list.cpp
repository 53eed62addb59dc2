// The shape of a window over one employee's rows.
#include "forms/ui/shapes/row_list.h"

#include "forms/ui/buttons.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace dufo::forms {

// Builds a window over rows that are edited elsewhere, through the derived class's edit(). build,
// called from the constructor, lays out the heading, buttons and keys and wires them to edit() and
// the setup's remove function. showRows comes later, in Init, when the rows are open, and needs
// the grid that build made.
RowListWindow::RowListWindow(Desktop& desktop, QWidget* parent) : ListWindow(desktop, parent) {}

void RowListWindow::build(RowListSetup setup)
{
    setup_ = std::move(setup);
    setWindowTitle(setup_.title);
    setHelpTopic(setup_.helpTopic);
    for (const RowTool& t : setup_.tools) {
        QToolButton* b = toolButton(this, t.text, t.tip);
        connect(b, &QToolButton::clicked, this, t.action);
        tools_ << b;
    }
    strip()->addWidget(setup_.heading, 1);
    // The buttons were made in setup order, so index i means the same tool in both lists, and
    // tool(i) relies on that too.
    for (int i = 0; i < tools_.size(); ++i) {
        if (setup_.tools.at(i).gap > 0)
            strip()->addSpacing(setup_.tools.at(i).gap);
        strip()->addWidget(tools_.at(i));
    }
    // The grid is created here, so the lines that configure it have to follow.
    layOut(QStringLiteral("Ecs - konec     Enter - oprava údajů     F3 - nová položka     Del - smazat položku"));
    // Cells never open an editor of their own; changes go through edit().
    grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid()->vyber = [this] {
        if (!setup_.editsRow || setup_.editsRow(grid()->currentIndex()))
            edit(false);
    };
    const auto editRow = [this] { edit(false); };
    setKeys({{Qt::Key_F3, [this] { edit(true); }},
             {Qt::Key_Delete, [this] { setup_.remove(); }},
             {Qt::Key_Return, editRow},
             {Qt::Key_Enter, editRow}});
}

void RowListWindow::showRows(WorkArea* rows, const QList<GridColumn>& columns, const WindowSize& size)
{
    vq_grid* g = grid();
    g->setRecordSource(rows);
    g->setColumnCount(int(columns.size()));
    for (int i = 0; i < columns.size(); ++i)
        g->setColumn(i + 1, columns.at(i));
    // Moves the area to its first row before the refresh, so the grid opens there and not where
    // the caller left the position; rows must not be null.
    rows->goTop();
    g->refresh();
    setWindowSize(size);
    g->setFocus();
}

void RowListWindow::Activate()
{
    grid()->setFocus();
}

}  // namespace dufo::forms
