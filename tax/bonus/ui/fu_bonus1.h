#pragma once
// fu_bonus1: the question of the tax-bonus refund request, the payment date and the kind of the
// request; " ano" goes on (volba 1), " ne" or closing stops (volba 2). fu_bonus1Runner() is what
// the print panel's buttons hand to fu_bonus.

#include "forms/ui/frmmodal.h"
#include "tax/bonus/fu_bonus.h"

class QPushButton;

namespace dufo {
class vq_datum;
class vq_optiongroup;
}  // namespace dufo

namespace dufo::tax {

class fu_bonus1 : public forms::frmmodal {
    Q_OBJECT
public:
    fu_bonus1(AppState& app, FuBonus* values, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    vq_optiongroup* typ() const { return typ_; }
    QPushButton* ano() const { return ano_; }
    QPushButton* ne() const { return ne_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    FuBonus* values_;
    vq_datum* datum_;
    vq_optiongroup* typ_;
    QPushButton *ano_, *ne_;
};

FuBonusDialog fu_bonus1Runner(AppState& app, int session, QWidget* parent);

}  // namespace dufo::tax
