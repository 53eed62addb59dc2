#pragma once
// fmpotvrz "Potvrzení" (FMPOTVRZ): the employee, the year and the period range, the mass-mode
// check box of the declaration and request forms, and one row per confirmation or certificate
// with its print button(s). The logic is fmpotvrz_logic; the certificates go through hubTable().

#include "certificates/hub/hub.h"
#include "forms/ui/frmchild.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dufo {
class rok;
class vq_2obdobi;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::certificates {

class fmpotvrz : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmpotvrz(forms::Desktop& desktop);

    fmpotvrz_logic& logic() { return logic_; }
    pickers::MaskBox* tprac() const { return tprac_; }
    QLineEdit* tnprac() const { return tnprac_; }
    dufo::rok* rok() const { return rok_; }
    vq_2obdobi* obdobi() const { return obdobi_; }
    QCheckBox* automat() const { return automat_; }
    // "zdanitelne", "srazkova", "celkem", "pomes", "cisty", "prumerny", "up", "zapocet",
    // "exekuce", "ds", "prohlaseni", "zadost", "sleva", "konec".
    QPushButton* button(const QString& name) const;

    // Leaving the number box (not with Escape): looked up, the picker when it is not there.
    void tpracLeft();
    // A double click on the number box: the picker at the number.
    void tpracPicker();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeInputs();
    void showName();
    void pick(qint64 first);
    // The button's work once the inputs are taken; the focus to the number box when it asked
    // for an employee.
    void run(const std::function<bool()>& work);

    fmpotvrz_logic logic_;
    pickers::MaskBox* tprac_;
    QLineEdit* tnprac_;
    dufo::rok* rok_;
    vq_2obdobi* obdobi_;
    QCheckBox* automat_;
    bool escape_ = false;
    bool db_cl = false;
};

}  // namespace dufo::certificates
