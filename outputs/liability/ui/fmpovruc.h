#pragma once
// fmpovruc "Výpočet zákonného pojištění" (FMPOVRUC): the interval, the insurer, the account and
// the rate per mille; "Uložit", "Tisk" by month, "Po střediscích". The logic is fmpovruc_logic.

#include "forms/ui/frmchild.h"
#include "forms/ui/window_declaration.h"
#include "outputs/liability/povruc.h"

class QLineEdit;
class QPushButton;

namespace dufo {
class vq_2obdobi;
}

namespace dufo::outputs {

class fmpovruc : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmpovruc(forms::Desktop& desktop);

    fmpovruc_logic& logic() { return logic_; }
    vq_2obdobi* obdobi() const { return obdobi_; }
    QLineEdit* pojistovna() const { return po_; }
    QLineEdit* ucet() const { return uc_; }
    QLineEdit* promile() const { return pr_; }
    // "ulozit", "tisk", "strediska", "konec".
    QPushButton* button(const QString& name) const;

    // The boxes into the logic's properties.
    void takeInputs();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    fmpovruc_logic logic_;
    vq_2obdobi* obdobi_;
    QLineEdit* po_;
    QLineEdit* uc_;
    QLineEdit* pr_;
};

forms::WindowDeclarations liabilityWindows();

}  // namespace dufo::outputs
