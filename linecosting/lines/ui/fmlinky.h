#pragma once
// fmlinky "Seznam výrobních linek": the production lines of LINKY. With KERU.CFG in the start
// folder the detail also shows the costing's settings of the line.

#include "settings/ui/codelists/codelist_window.h"

class QLabel;

namespace dufo {
class vq_tbox;
class vq_checkbox;
}  // namespace dufo

namespace dufo::codelists {
class NumberBox;
}

namespace dufo::linecosting {

class fmlinky : public codelists::CodeListWindow {
    Q_OBJECT
public:
    explicit fmlinky(forms::Desktop& desktop);

    QLabel* cislo = nullptr;
    vq_tbox* nazev = nullptr;
    vq_tbox* u_vynosy = nullptr;
    vq_tbox* u_naklady = nullptr;
    codelists::NumberBox* p_vynosy = nullptr;
    codelists::NumberBox* p_naklady = nullptr;
    vq_tbox* o_vzdroj = nullptr;
    vq_checkbox* agentura = nullptr;
    vq_tbox* suma_linek = nullptr;
    vq_tbox* suma_nakl = nullptr;

    // Whether the module's controls are shown (KERU.CFG).
    bool keru() const { return keru_; }
    void ulozit() override;

protected:
    bool Init(const QList<Value>& params) override;
    void columns(vq_grid& grid) override;
    void nacti() override;
    bool uloz() override;
    QWidget* nameField() const override;

private:
    QList<QWidget*> modul_;
    bool keru_ = false;
    bool saved_ = false;
};

forms::WindowDeclaration fmlinkyWindow();

}  // namespace dufo::linecosting
