#pragma once
// fmprum "Hodinové průměry": the stored quarterly averages of every employee, edited in place,
// the active or all employees, and the check dialog fmkonpru.

#include "forms/ui/frmchild.h"

class QComboBox;
class QPushButton;

namespace dufo {
class vq_grid;
class WorkArea;
}  // namespace dufo

namespace dufo::outputs {

class fmprum : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmprum(forms::Desktop& desktop, QWidget* parent = nullptr);

    vq_grid* grid() const { return grid_; }
    QComboBox* filtr() const { return filtr_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* konec() const { return konec_; }

    // "Všichni" chosen.
    bool vsichni() const;
    // "Tisk sestavy": the check dialog on this window's session.
    void tiskSestavy();

    QSize sizeHint() const override { return {700, 460}; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Activate() override;

private:
    WorkArea* prac();
    void setFilter(int index);
    void headerClicked(int section);

    vq_grid* grid_;
    QComboBox* filtr_;
    QPushButton* tisk_;
    QPushButton* konec_;
};

}  // namespace dufo::outputs
