#pragma once
// fmup_2012 "Potvrzení pro Úřad práce - 2012" and fmup_2019 "Potvrzení pro Úřad práce - od
// 1.7.2019": the labour-office confirmation of one employee, modal, on the caller's hand-over
// values in place. The clerk completes the answers and prints the member's layout (potvrz_up12 or
// potvrz_up19) over the one-row result set xTISK; nothing is computed and no table is written.

#include "certificates/earnings/earnings.h"
#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace dufo::certificates {

class fmup : public forms::frmmodal {
    Q_OBJECT
public:
    // `verze` 2012 or 2019 picks the member.
    fmup(AppState& app, UpValues& values, int verze, QWidget* parent = nullptr);

    QString layoutName() const;
    UpValues& values() { return values_; }
    const std::array<QLineEdit*, 4>& employee() const { return person_; }
    vq_optiongroup* pomer() const { return pomer_; }
    vq_optiongroup* bylo() const { return bylo_; }
    vq_optiongroup* ukonc() const { return ukonc_; }
    vq_tbox* hprum() const { return hprum_; }
    vq_tbox* hruba() const { return hruba_; }
    vq_tbox* cista() const { return cista_; }
    QPushButton* tisk() const { return tisk_; }

    // "Tisk": xTISK current, the dialog as `in`, the layout printed; the dialog stays open.
    void print();

protected:
    bool Init(const QList<Value>& params) override;

private:
    UpValues& values_;
    int verze_;
    RecordControls controls_;
    std::array<QLineEdit*, 4> person_{};
    vq_optiongroup* pomer_ = nullptr;
    vq_optiongroup* bylo_ = nullptr;
    vq_optiongroup* ukonc_ = nullptr;
    vq_tbox* hprum_ = nullptr;
    vq_tbox* hruba_ = nullptr;
    vq_tbox* cista_ = nullptr;
    QPushButton* tisk_ = nullptr;
};

}  // namespace dufo::certificates
