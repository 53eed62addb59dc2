#pragma once
// fmvyuc "Vyúčtování daně z příjmů FO" (FMVYUC): the year, the payment-date option of the
// withholding tax, and the statements of advances and of withholding tax printed or saved as
// their e-filing documents. The logic is fmvyuc_logic.

#include "forms/ui/frmchild.h"
#include "tax/statements/vyuctovani.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dufo {
class rok;
}

namespace dufo::tax {

class fmvyuc : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmvyuc(forms::Desktop& desktop);

    fmvyuc_logic& logic() { return logic_; }
    dufo::rok* rok() const { return rok_; }
    QCheckBox* zapls() const { return zapls_; }
    QLineEdit* tRok1() const { return t_rok1_; }
    QLineEdit* tRok2() const { return t_rok2_; }
    // "tisk_zalohy", "tisk_srazky", "xml_zalohy", "xml_srazky", "konec".
    QPushButton* button(const QString& name) const;

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    void yearChanged(int year);

    fmvyuc_logic logic_;
    dufo::rok* rok_;
    QCheckBox* zapls_;
    QLineEdit* t_rok1_;
    QLineEdit* t_rok2_;
};

}  // namespace dufo::tax
