#pragma once
// fmsl_sp "Sleva na socialním pojistění pro zamestnance": the discount notice of one type for
// the employee on the card's current PRAC row (the card's session, its unsaved changes
// included). Nothing is edited here: the sample print and the export of the OZUSPOJ23 file.

#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dufo::cssz {

class fmsl_sp : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmsl_sp(AppState& app, QWidget* parent = nullptr);

    int typ_podani = 1;
    QPushButton* ukazkaButton() const { return ukazka_; }
    QPushButton* exportButton() const { return export_; }
    QRadioButton* typButton(int typ) const { return typy_[typ - 1]; }

    void ukazka();
    void exportuj();

protected:
    // The notice type 1, 2 or 3.
    bool Init(const QList<Value>& params) override;

private:
    QLineEdit *titul_, *jmeno_, *prijmeni_;
    QRadioButton* typy_[3];
    QPushButton *ukazka_, *export_, *konec_;
};

// The card's hook: the dialog of `typ` in the card's session (shared_datasession already set).
void otevri_fmsl_sp(AppState& app, int typ, QWidget* parent);

forms::WindowDeclarations discountWindows();

}  // namespace dufo::cssz
