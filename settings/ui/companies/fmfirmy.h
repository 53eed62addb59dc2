#pragma once
// fmfirmy: the company choice "VQ-Dufo - výběr firmy" over the companies list that its caller
// opened under FIRMY; it leaves the list on the chosen row, or sets ikonec to end the program.

#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {

class vq_grid;
namespace forms {
class cmdbutton;
}

class fmfirmy : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmfirmy(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QPushButton* vyberButton() const { return vyber_; }
    forms::cmdbutton* novaButton() const { return nova_; }
    forms::cmdbutton* upravitButton() const { return upravit_; }
    forms::cmdbutton* smazatButton() const { return smazat_; }
    QPushButton* konecButton() const { return konec_; }

    // Binds the grid and stands on aktiv_f's row.
    void nastav();
    void vyber();
    // 1 new company, 2 rename, 3 delete.
    void edit(int action);
    void konec();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_;
    QPushButton* vyber_;
    forms::cmdbutton* nova_;
    forms::cmdbutton* upravit_;
    forms::cmdbutton* smazat_;
    QPushButton* konec_;
};

// Runs the choice over the list open under FIRMY in the service object's session; atStart true
// from the start-up.
void runFmfirmy(AppState& app, bool atStart);

}  // namespace dufo
