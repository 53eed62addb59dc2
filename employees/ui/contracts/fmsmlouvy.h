#pragma once
// "Nastavení tiskopisů smluv": the list of contract templates (SMLVZORY); a template opens in
// its editor FMSMLOUVA.

#include "forms/ui/frmchild.h"

class QToolButton;

namespace dufo {
class vq_grid;
}

namespace dufo::employees {

class fmsmlouvy : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmsmlouvy(forms::Desktop& desktop);

    vq_grid* grid() const { return grid_; }
    QToolButton* editButton() const { return edit_; }
    QToolButton* newButton() const { return new_; }
    QToolButton* deleteButton() const { return delete_; }

    void upravit();
    void nova();
    void odstranit();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    vq_grid* grid_;
    QToolButton* edit_;
    QToolButton* new_;
    QToolButton* delete_;
};

}  // namespace dufo::employees
