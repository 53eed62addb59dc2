#pragma once
// FMKERU "KERU - výkony po linkách": the month, the layout of wage components and the line range
// of the costing run, its print and spreadsheet buttons, and the buttons of the dialogs that
// complete the product, agency and line tables.

#include "forms/ui/frmparent.h"
#include "linecosting/costing/fmkeru_logic.h"

#include <functional>
#include <memory>

class QPushButton;

namespace dufo {
class obdobi;
class vq_combobox;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::linecosting {

class fmkeru : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmkeru(forms::Desktop& desktop);
    ~fmkeru() override;

    fmkeru_logic& logic() { return *logic_; }
    vq_combobox* sestava() const { return sestava_; }
    obdobi* obdobi1() const { return obdobi_; }
    pickers::MaskBox* linka1() const { return linka1_; }
    pickers::MaskBox* linka2() const { return linka2_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* xls() const { return xls_; }
    QPushButton* doplneniLinek() const { return cmb_dopln_linky_; }
    QPushButton* doplneniHodin() const { return hodiny_; }
    QPushButton* prevodniTabulka() const { return prevod_; }
    QPushButton* konec() const { return konec_; }

    // The run with the values of the controls; false prints, true exports.
    bool naklady_linek(bool _export);
    void cenik();
    void agenti();
    void linky();

    // What the dialog buttons open (the windows of the dialogs; tests put their own).
    std::function<void(fmkeru&)> openCenik, openAgent, openLinky;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void fromControls();

    std::unique_ptr<fmkeru_logic> logic_;
    vq_combobox* sestava_;
    obdobi* obdobi_;
    pickers::MaskBox* linka1_;
    pickers::MaskBox* linka2_;
    QPushButton* tisk_;
    QPushButton* xls_;
    QPushButton* cmb_dopln_linky_;
    QPushButton* hodiny_;
    QPushButton* prevod_;
    QPushButton* konec_;
};

}  // namespace dufo::linecosting
