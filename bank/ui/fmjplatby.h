#pragma once
// fmjplatby: "Jiné platby", the company's saved extra payments (JPLATBY, open in the caller's data
// session), every cell editable and stored at once. "  Vyber" or a double-click hands back "A"
// with the chosen row current; closing otherwise hands back "".

#include "forms/ui/frmmodal.h"

namespace dufo {
class vq_grid;
}

namespace dufo::bank {

class fmjplatby : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmjplatby(AppState& app, QWidget* parent = nullptr);
    vq_grid* grid() const { return grid_; }

    void vyber();
    void nova();
    void smazat();

protected:
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_ = nullptr;
};

// Opens the window on JPLATBY's first row; true when a row was chosen (vrat_jp "A").
bool jinaPlatba(AppState& app, int session, QWidget* parent);

}  // namespace dufo::bank
