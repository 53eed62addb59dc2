#pragma once
// The dialogs of the costing window over its tables: fmkeru_cenik "Zadání linek k výrobkům"
// (the lines of each bakery product, ZIR_CEN) and fmkeru_linky "Převodní tabulka linek z výroby"
// (the payroll line of each bakery line, ZIR_LINKY). Both join the window's data session and
// write every change to the row at once.

#include "forms/ui/frmmodal.h"

namespace dufo {
class vq_grid;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::linecosting {

class fmkeru_cenik : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmkeru_cenik(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    pickers::MaskBox* linka() const { return linka_; }
    // A double-click on a line cell (column 3, 4 or 5 from 0): the box's number into that field.
    void doplnit(int column);

protected:
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_;
    pickers::MaskBox* linka_;
};

class fmkeru_linky : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmkeru_linky(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_;
};

}  // namespace dufo::linecosting
