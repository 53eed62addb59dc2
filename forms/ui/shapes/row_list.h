#pragma once
// RowListWindow: the shape of a window over one employee's rows (his permanent deductions, his
// standing components), each row edited in a dialog. A heading (the employee) with the buttons
// beside it, the read-only grid, and the keys: Esc closes, Enter edits the row (a new one on an
// empty list), F3 a new row, Del deletes.
//
//     fmradky::fmradky(Desktop& d) : RowListWindow(d)
//     {
//         RowListSetup s;
//         s.heading = new QLabel(this);
//         s.tools = {{QStringLiteral("Upravit"), QStringLiteral("Upravit položku"), [this] { edit(false); }}};
//         s.remove = [this] { smazat(); };
//         build(std::move(s));
//     }
//     bool fmradky::Init(...) { ...; showRows(rows, columns, {{900, 360}}); }

#include "forms/ui/shapes/list_window.h"
#include "vq_class/ui/grid/grid_model.h"

class QModelIndex;
class QToolButton;

namespace dufo {
class WorkArea;
}

namespace dufo::forms {

// A button beside the heading; `gap` pixels before it.
struct RowTool {
    QString text, tip;
    std::function<void()> action;
    int gap = 0;
};

struct RowListSetup {
    QString title;
    int helpTopic = 0;
    // Made by the window (its parent the window), it takes the strip's free room.
    QWidget* heading = nullptr;
    QList<RowTool> tools;
    std::function<void()> remove;
    // Enter or a double click on this cell edits the row (all cells when not set).
    std::function<bool(const QModelIndex& cell)> editsRow = {};
};

class RowListWindow : public ListWindow {
    Q_OBJECT
public:
    // The current row (a new one when `isNew` or the list is empty) in the row's dialog.
    virtual void edit(bool isNew) = 0;

protected:
    explicit RowListWindow(Desktop& desktop, QWidget* parent = nullptr);
    // Makes the strip, the grid and the keys (in the constructor).
    void build(RowListSetup setup);
    // The tool buttons in the order of the setup.
    QToolButton* tool(int i) const { return tools_.value(i); }
    // In Init: the grid over `rows` from their top, the window's size, the focus in the grid.
    void showRows(WorkArea* rows, const QList<GridColumn>& columns, const WindowSize& size);

    void Activate() override;

private:
    RowListSetup setup_;
    QList<QToolButton*> tools_;
};

}  // namespace dufo::forms
