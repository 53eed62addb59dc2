#pragma once
// fmexcssz "Doplňující údaje pro potvrzení exekuce CSSZ": the garnishment data of the
// social-security confirmation of one employee, modal, on the caller's hand-over values in place.
// Its own state is the claim table srazky, ten rows of the first ten rows of POTV_CSSZ, which the
// clerk completes (the date of legal force is typed); "Tisk" prints r0potv_cssz over X_TiskZ with
// the dialog as `in`. Nothing is recomputed and no table is written.

#include "certificates/earnings/earnings.h"
#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dufo::certificates {

class fmexcssz : public forms::frmmodal {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 10;
    using Srazky = std::array<std::array<Value, kColumns>, kRows>;

    fmexcssz(AppState& app, CsszValues& values, QWidget* parent = nullptr);

    // Whether opening tells the clerk that the rows come from the permanent deductions (off
    // for a picture).
    bool announce = true;

    const Srazky& srazky() const { return srazky_; }
    CsszValues& values() { return values_; }
    QTableWidget* table() const { return table_; }
    vq_tbox* nezabav() const { return nezabav_; }
    vq_tbox* obdobi() const { return obdobi_; }
    QPushButton* tisk() const { return tisk_; }

    // The claim table from POTV_CSSZ (opening steps 1 to 3); the number of rows filled.
    int naplnSrazky();
    // A cell of the claim table (row and column from 1), as the layout reads IN.SRAZKY<r>_<c>.
    Value srazka(int row, int column) const;
    void print();

protected:
    bool Init(const QList<Value>& params) override;

private:
    void showTable();
    void cellEdited(int row, int column);

    CsszValues& values_;
    Srazky srazky_;
    RecordControls controls_;
    std::array<QLineEdit*, 4> person_{};
    QTableWidget* table_ = nullptr;
    vq_tbox* nezabav_ = nullptr;
    vq_tbox* obdobi_ = nullptr;
    QPushButton* tisk_ = nullptr;
    bool loading_ = false;
};

}  // namespace dufo::certificates
