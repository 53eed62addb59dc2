#pragma once
// FMKERU_MA "KERU - výkony po linkách z TORGELU": the month, the layout of wage components and
// the line range of the shop costing, its print and spreadsheet buttons, the agency hours, and
// the print and spreadsheet of the transport lines.

#include "forms/ui/window_declaration.h"
#include "linecosting/costing/ui/keru_okno.h"
#include "linecosting/shop/fmkeru_ma_logic.h"

#include <memory>

class QPushButton;

namespace dufo::linecosting {

class fmkeru_ma : public keru_okno {
    Q_OBJECT
public:
    explicit fmkeru_ma(forms::Desktop& desktop);
    ~fmkeru_ma() override;

    fmkeru_ma_logic& logic() { return *logic_; }
    QPushButton* tiskDopravy() const { return tiskVos_; }
    QPushButton* xlsDopravy() const { return xlsVos_; }

    bool naklady_linek(bool _export) override;
    bool naklady_dopravy(bool _export);

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    fmkeru_logic& zaklad() override { return logic_->zaklad; }

private:
    std::unique_ptr<fmkeru_ma_logic> logic_;
    QPushButton* tiskVos_;
    QPushButton* xlsVos_;
};

forms::WindowDeclarations shopWindows();

}  // namespace dufo::linecosting
