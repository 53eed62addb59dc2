#pragma once
// fmvypr_dpp "Výběr pracovníka": the agreement workers (CPOM 3) of the caller's employee table,
// the retired ones only with "Včetně vyřazených" (and highlighted); on closing the table stands
// on the chosen worker, ordered by employee number again and without the picker's filter.

#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

class QCheckBox;
class QPushButton;

namespace dufo {
class WorkArea;
class vq_grid;
}

namespace dufo::cssz {

class fmvypr_dpp : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmvypr_dpp(AppState& app, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QCheckBox* vcetneVyrazenych() const { return vyrazeni_; }
    QPushButton* vyberButton() const { return vyber_; }
    // The worker the table stood on when the picker closed (0: none).
    qint64 chosen() const { return chosen_; }

protected:
    // The employee number to stand on (0: none) and the alias of the employee table.
    bool Init(const QList<Value>& params) override;
    void Unload() override;

private:
    void filtr();

    vq_grid* grid_;
    QCheckBox* vyrazeni_;
    QPushButton* vyber_;
    WorkArea* prac_ = nullptr;
    qint64 chosen_ = 0;
};

// Runs the picker on the table `alias` of `session`; the chosen worker's number (0: none listed).
qint64 vyber_dohodare(AppState& app, int session, qint64 preselect, const QString& alias, QWidget* parent);

forms::WindowDeclaration fmvypr_dppWindow();

}  // namespace dufo::cssz
