#pragma once
// fmhromo "Hromadné oznámení ZP": a hand-edited collective notice list (PZP) for one insurer,
// printed on r0zp1. A registered window (FMHROMO) with DOD, POJ and PRAC in its own session.

#include "forms/ui/frmchild.h"

class QLineEdit;
class QPushButton;

namespace dufo {
class vq_grid;
class WorkArea;
}

namespace dufo::cssz {

class fmhromo : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmhromo(forms::Desktop& desktop);

    int poj = 0;
    int old_poj = 0;
    bool db_cl = false;

    vq_grid* grid() const { return grid_; }
    QLineEdit* pojistovna() const { return poj_; }
    QLineEdit* nazev() const { return nazev_; }
    WorkArea* list();

    // The insurer number as typed (Enter or leaving the field); a double-click opens the picker.
    void takeInsurer(bool picker);
    // The employee number typed into the current row.
    bool takeEmployee(qint64 ccis, bool picker);
    void print();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild(int cpoj);
    void refreshGrid();
    vq_grid* grid_ = nullptr;
    QLineEdit *poj_ = nullptr, *nazev_ = nullptr;
    bool picking_ = false;  // the insurer picker is open
};

}  // namespace dufo::cssz
