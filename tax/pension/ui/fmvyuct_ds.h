#pragma once
// fmvyuct_ds (FMVYUCT_DS, "Vyúčtování pojistného na důchodové spoření"): the year, " vybrat",
// " tisk", " XML" and " konec", and the pages "Pracovníci" (xDS1) and "Období" (xDS2) whose
// figures the clerk may correct before printing or saving. The logic is fmvyuct_ds_logic.

#include "forms/ui/frmchild.h"
#include "forms/ui/window_declaration.h"
#include "tax/pension/fmvyuct_ds_logic.h"

class QPushButton;

namespace dufo {
class rok;
class vq_grid;
class vq_pageframe;
}  // namespace dufo

namespace dufo::tax::pension {

class fmvyuct_ds : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmvyuct_ds(forms::Desktop& desktop);

    fmvyuct_ds_logic& logic() { return logic_; }
    dufo::rok* rok1() const { return rok1_; }
    vq_pageframe* stranky() const { return stranky_; }
    vq_grid* gridPracovnici() const { return grid1_; }
    vq_grid* gridObdobi() const { return grid2_; }
    // "vybrat", "tisk", "xml", "konec".
    QPushButton* button(const QString& name) const;

    void vyber();
    void tiskni(bool soubor);

    // Shows xDS2 in a plain table view until the user closes it (the print of page "Období");
    // tests replace it.
    std::function<void(WorkArea&)> prohlizeni;

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    void nastav_grid();

    fmvyuct_ds_logic logic_;
    dufo::rok* rok1_;
    vq_pageframe* stranky_;
    vq_grid* grid1_;
    vq_grid* grid2_;
};

forms::WindowDeclarations pensionWindows();

}  // namespace dufo::tax::pension
