#pragma once
// "Nastavení mřížky": which columns of a grid are shown. Works on the rows of VQ_GRID (ZAPNUTO,
// POPIS, SLOUPEC) in the caller's data session and changes nothing else there.

#include "forms/ui/frmmodal.h"

namespace dufo {
class WorkArea;
struct AppState;
class vq_grid;
namespace forms {
class buttons;
class cmdbutton;
}
}

class QLabel;

namespace dufo::dochaz {

class fmgrid : public forms::frmmodal {
    Q_OBJECT
public:
    fmgrid(AppState& app, WorkArea& rows, QWidget* parent = nullptr);

    // Shows the dialog modally; true (llVYBER) only when the choice was confirmed.
    static bool run(AppState& app, WorkArea& rows, QWidget* parent = nullptr);

    bool llVYBER = false;
    dufo::vq_grid* grid() const { return grid_; }
    forms::buttons* strip() const { return strip_; }
    forms::cmdbutton* potvrdit() const;
    forms::cmdbutton* vsechny() const { return vsechny_; }

private:
    void oznacVse();

    WorkArea& rows_;
    QLabel* label_;
    dufo::vq_grid* grid_;
    forms::buttons* strip_;
    forms::cmdbutton* vsechny_;
};

}  // namespace dufo::dochaz
