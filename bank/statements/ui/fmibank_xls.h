#pragma once
// fmibank_xls "Import banky": the first statement number and the opening balance of a spreadsheet
// statement, edited in place. "OK" closes it; there is no cancel: the values the boxes hold when
// it closes are used.

#include "bank/statements/z_banky.h"
#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {
class vq_tbox;
}

namespace dufo::bank {

class fmibank_xls : public forms::frmmodal {
    Q_OBJECT
public:
    fmibank_xls(AppState& app, SheetStart& start, QWidget* parent = nullptr);

    vq_tbox* cislo() const { return cislo_; }
    vq_tbox* pocatek() const { return pocatek_; }
    QPushButton* ok() const { return ok_; }

protected:
    void done(int r) override;

private:
    void take();

    SheetStart& start_;
    vq_tbox* cislo_;
    vq_tbox* pocatek_;
    QPushButton* ok_;
};

// The host's question for the spreadsheet reader: the dialog over the reader's values.
std::function<void(SheetStart&)> sheetStartDialog(AppState& app, QWidget* parent = nullptr);

}  // namespace dufo::bank
