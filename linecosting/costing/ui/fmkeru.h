#pragma once
// FMKERU "KERU - výkony po linkách": the month, the layout of wage components and the line range
// of the costing run, its print and spreadsheet buttons, and the buttons of the dialogs that
// complete the product, agency and line tables.

#include "linecosting/costing/ui/keru_okno.h"

#include <functional>
#include <memory>

class QPushButton;

namespace dufo::linecosting {

class fmkeru : public keru_okno {
    Q_OBJECT
public:
    explicit fmkeru(forms::Desktop& desktop);
    ~fmkeru() override;

    fmkeru_logic& logic() { return *logic_; }
    QPushButton* doplneniLinek() const { return cmb_dopln_linky_; }
    QPushButton* prevodniTabulka() const { return prevod_; }

    bool naklady_linek(bool _export) override;
    void cenik();
    void linky();

    // What the dialog buttons open (the windows of the dialogs; tests put their own).
    std::function<void(fmkeru&)> openCenik, openLinky;

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    fmkeru_logic& zaklad() override { return *logic_; }

private:
    std::unique_ptr<fmkeru_logic> logic_;
    QPushButton* cmb_dopln_linky_;
    QPushButton* prevod_;
};

}  // namespace dufo::linecosting
