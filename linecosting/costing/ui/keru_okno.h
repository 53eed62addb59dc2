#pragma once
// The controls the two costing windows share: the layout of wage components, the month and the
// line range, the print and spreadsheet buttons of the run, the agency hours and Konec. A window
// on it adds its own buttons between the run and Konec and says which run's values they edit.

#include "forms/ui/frmparent.h"
#include "linecosting/costing/fmkeru_logic.h"

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace dufo {
class obdobi;
class vq_combobox;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::linecosting {

class keru_okno : public forms::frmparent {
    Q_OBJECT
public:
    vq_combobox* sestava() const { return sestava_; }
    obdobi* obdobi1() const { return obdobi_; }
    pickers::MaskBox* linka1() const { return linka1_; }
    pickers::MaskBox* linka2() const { return linka2_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* xls() const { return xls_; }
    QPushButton* doplneniHodin() const { return hodiny_; }
    QPushButton* konec() const { return konec_; }

    // The run with the values of the controls; false prints, true exports.
    virtual bool naklady_linek(bool _export) = 0;
    void agenti();

    // What the agency button opens (tests put their own).
    std::function<void(keru_okno&)> openAgent;

protected:
    // Makes the layout choice, the month, the lines and the run's buttons in this order.
    keru_okno(forms::Desktop& desktop, const QString& title);

    // The values the controls show and edit (known once the tables are open).
    virtual fmkeru_logic& zaklad() = 0;

    // Makes the agency button; the window calls it where the button comes in its tab order.
    QPushButton* hodinyButton();
    // The window's layout with the form and the run's buttons; the window adds its own rows and
    // then calls finish, which makes Konec and puts it at the bottom.
    QVBoxLayout* startLayout();
    void finishLayout(QVBoxLayout* layout);

    // Spreadsheet file names asked for in this window's folder.
    void askFilesHere();
    void showValues();
    void fromControls();

private:
    vq_combobox* sestava_;
    obdobi* obdobi_;
    pickers::MaskBox* linka1_;
    pickers::MaskBox* linka2_;
    QPushButton* tisk_;
    QPushButton* xls_;
    QPushButton* hodiny_ = nullptr;
    QPushButton* konec_ = nullptr;
};

}  // namespace dufo::linecosting
