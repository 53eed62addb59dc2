#pragma once
// The rows of the report on agreements as both its windows show them: the ten-column grid of
// POM_DPP and, below it, the current row's fields and action boxes. Read-only unless made
// editable (the manual window edits the worker number, the two dates, the income and the
// action boxes; the rest stays display-only and "ZMR" disabled).

#include "cssz/agreements/fmosdpp_logic.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;

namespace dufo {
class WorkArea;
class vq_datum;
class vq_grid;
struct AppState;
}

namespace dufo::cssz {

class DppRowsView : public QWidget {
    Q_OBJECT
public:
    DppRowsView(AppState& app, bool editable, QWidget* parent = nullptr);

    // The grid over POM_DPP; the fields follow its current row.
    void setRows(WorkArea* pom);
    void refresh();
    vq_grid* grid() const { return grid_; }

    // The fields as a row (the income parsed, the flags of the boxes).
    DppRow row() const;
    void showRow(const DppRow& row);
    void clear();

    QLineEdit* numberBox() const { return number_; }
    QLineEdit* incomeBox() const { return income_; }
    QCheckBox* box(DppBox b) const { return boxes_[size_t(b)]; }

    // "9 999 999.99"
    static QString incomeText(const Decimal& amount);

signals:
    void rowChanged();

private:
    QLineEdit* display(int chars);

    vq_grid* grid_;
    QLineEdit *number_, *prijmeni_, *jmeno_, *rodc_, *pohl_, *narm_, *rpri_, *pojz_, *stat_, *kod_, *income_, *cnar_;
    vq_datum *datz_, *datk_;
    std::array<QCheckBox*, 6> boxes_{};
    QCheckBox* zmr_;
    bool editable_;
};

}  // namespace dufo::cssz
