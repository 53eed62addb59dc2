#pragma once
// fmdpp "Příspěvky na penzijní připojištění" (FMDPP): the interval, the employees, the pension
// insurer (0 every one) with its name; "Po období", "Celkem". The logic is fmdpp_logic.

#include "forms/ui/frmchild.h"
#include "forms/ui/window_declaration.h"
#include "outputs/pension/dpp.h"

class QLineEdit;
class QPushButton;

namespace dufo {
class vq_2obdobi;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::outputs {

class fmdpp : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmdpp(forms::Desktop& desktop);

    fmdpp_logic& logic() { return logic_; }
    vq_2obdobi* obdobi() const { return obdobi_; }
    pickers::MaskBox* prac1() const { return prac1_; }
    pickers::MaskBox* prac2() const { return prac2_; }
    pickers::MaskBox* poj() const { return poj_; }
    QLineEdit* nazev() const { return nazev_; }
    // "poobdobi", "celkem", "konec".
    QPushButton* button(const QString& name) const;

    void takeInputs();
    // Leaving the employee boxes: the other one follows so that the first is not after the last.
    void prac1Left();
    void prac2Left();
    // Leaving the insurer box (not with Escape, not while its picker runs): 0 every insurer, a
    // code of a pension insurer its name, any other code the picker.
    void pojLeft();
    // A double click on the insurer box: the picker at the code.
    void pojPicker();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int first);

    fmdpp_logic logic_;
    vq_2obdobi* obdobi_;
    pickers::MaskBox* prac1_;
    pickers::MaskBox* prac2_;
    pickers::MaskBox* poj_;
    QLineEdit* nazev_;
    bool escape_ = false;
    bool db_cl = false;
};

forms::WindowDeclarations pensionWindows();

}  // namespace dufo::outputs
