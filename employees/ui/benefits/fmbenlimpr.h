#pragma once
// fmbenlimpr: "Nastavení výše benefitů", the employees' benefit limits of one year in a grid,
// taken over from the previous year on request. The rows shown are written before another year
// is loaded; closing the window asks first when a limit was changed.

#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/dochaz/windows.h"


namespace dufo {
class vq_grid;
class vq_spinner;
}

namespace dufo::employees {

class fmbenlimpr : public dochaz::frmchild {
    Q_OBJECT
public:
    explicit fmbenlimpr(forms::Desktop& desktop);

    int lnRok = 0;
    vq_spinner* rok() const { return rok_; }
    vq_grid* grid() const { return grid_; }
    dochaz::cmdbutton* zobrazit() const { return zobrazit_; }
    dochaz::cmdbutton* nacist() const { return nacist_; }
    dochaz::cmdbutton* tisk() const { return tisk_; }

    void NactiData();
    bool Ulozeni();
    void copyPrevious();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool canClose() override;

private:
    vq_spinner* rok_;
    vq_grid* grid_;
    dochaz::cmdbutton* zobrazit_;
    dochaz::cmdbutton* nacist_;
    dochaz::cmdbutton* tisk_;
    bool loaded_ = false;
};

}  // namespace dufo::employees
