#pragma once
// The grid of every window that shows a table or a temporary result set.
//
//   vq_grid grid(app.vq.get(), this);
//   grid.setRecordSource(area);          // the work area the grid shows
//   grid.setColumnCount(2);
//   icolumn col{&grid};
//   col.nastav(1, "prac.cstr", "Číslo", 50, 3, true, true);
//   col.nastav(2, "prac.prijmeni", "Příjmení", 150, 0, true, true);
//   grid.sortOnHeaderClick();            // header click -> reorder(column, true)
//
// The view's current row and the area's record pointer follow each other: selecting a row moves
// the pointer; after code moved it, refresh() shows the record.

#include "vq_class/ui/grid/grid_model.h"

#include <QTableView>
#include <functional>

namespace dufo {

class vq_proc;

class vq_grid : public QTableView {
    Q_OBJECT
public:
    // Search on a right click: the column's field, its type ("C", "N" ...), mask, format, alias.
    using SearchHook = std::function<void(const QString& field, const QString& type,
                                          const QString& mask, const QString& format,
                                          const QString& alias)>;

    explicit vq_grid(vq_proc* vq = nullptr, QWidget* parent = nullptr);
    ~vq_grid() override;

    int ods_dole = 6;
    int ods_vlevo = 6;

    void setRecordSource(WorkArea* area);
    WorkArea* recordSource() const { return model_->area(); }
    void setColumnCount(int n);
    int columnCount() const { return model_->columnCount(); }
    // Column n from 1, as icolumn numbers them.
    void setColumn(int n, const GridColumn& column);
    GridModel& gridModel() { return *model_; }
    void setRowColours(GridModel::RowColours colours) { model_->setRowColours(std::move(colours)); }

    // Sorts by the tag whose key is the column's bare field (column from 0), keeping the current
    // record selected and on its screen row.
    void reorder(int column, bool ascending);
    // Header clicks call reorder(column, true).
    void sortOnHeaderClick(bool on = true);
    // Fits the grid to its container (a page frame's page or the window) less the margins.
    void frm_resize();
    // Rows re-read from the area; the current record shown on its screen row.
    void refresh();
    // The screen row of the current view row (0: the top row shown).
    int relativeRow() const;

    std::function<void()> vyber;  // Enter or a double click (pickers)
    SearchHook onSearch;          // right click in a cell

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showCurrent(int screenRow);
    void search(int column);

    vq_proc* vq_;
    GridModel* model_;
    bool following_ = false;  // moving the view to the record: the pointer is not moved back
    QMetaObject::Connection headerClicks_;
};

}  // namespace dufo
