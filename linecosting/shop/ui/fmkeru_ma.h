#pragma once
// FMKERU_MA "KERU - výkony po linkách z TORGELU": the month, the layout of wage components and
// the line range of the shop costing, its print and spreadsheet buttons, the agency hours, and
// the print and spreadsheet of the transport lines.

#include "forms/ui/frmparent.h"
#include "forms/ui/window_declaration.h"
#include "linecosting/shop/fmkeru_ma_logic.h"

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

class fmkeru_ma : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmkeru_ma(forms::Desktop& desktop);
    ~fmkeru_ma() override;

    fmkeru_ma_logic& logic() { return *logic_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* xls() const { return xls_; }
    QPushButton* tiskDopravy() const { return tiskVos_; }
    QPushButton* xlsDopravy() const { return xlsVos_; }
    QPushButton* doplneniHodin() const { return hodiny_; }

    bool naklady_linek(bool _export);
    bool naklady_dopravy(bool _export);
    void agenti();

    // What the agency button opens (tests put their own).
    std::function<void(fmkeru_ma&)> openAgent;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void fromControls();

    std::unique_ptr<fmkeru_ma_logic> logic_;
    vq_combobox* sestava_;
    obdobi* obdobi_;
    pickers::MaskBox* linka1_;
    pickers::MaskBox* linka2_;
    QPushButton* tisk_;
    QPushButton* xls_;
    QPushButton* hodiny_;
    QPushButton* tiskVos_;
    QPushButton* xlsVos_;
    QPushButton* konec_;
};

forms::WindowDeclarations shopWindows();

}  // namespace dufo::linecosting
