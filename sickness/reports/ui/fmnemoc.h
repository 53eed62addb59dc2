#pragma once
// fmnemoc "Nemocenské dávky" (FMNEMOC, "Dočasné pracovní neschopnosti"): the days of sickness of
// a year, the items of a range of periods, the items of one employee or a range of employees,
// and the check of the wage compensation of the year. The logic is fmnemoc_logic.

#include "forms/ui/frmchild.h"
#include "sickness/reports/sick_reports.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dufo {
class rok;
class vq_2obdobi;
class vq_optiongroup;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::sickness {

class fmnemoc : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmnemoc(forms::Desktop& desktop);

    fmnemoc_logic& logic() { return logic_; }
    dufo::rok* rok() const { return rok_; }
    vq_2obdobi* obdobi() const { return obdobi_; }
    vq_optiongroup* volba() const { return volba_; }
    pickers::MaskBox* prac() const { return prac_; }
    QLineEdit* jmeno() const { return jmeno_; }
    pickers::MaskBox* prac1() const { return prac1_; }
    pickers::MaskBox* prac2() const { return prac2_; }
    // The buttons: "pracovni", "kalendarni", "prehled", "pracovnici", "kontrola", "konec".
    QPushButton* button(const QString& name) const;

    // "Pracovník" (1) or "Interval" (2): enables the employee box or the range.
    void choose(int option);
    // The employee box left (not with Escape): the number looked up, the picker when it is not
    // there; the name shown.
    void pracLeft();
    // A double click on the employee box: the picker at the number.
    void pracPicker();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeInputs();
    void showName();
    void pick(qint64 first);

    fmnemoc_logic logic_;
    dufo::rok* rok_;
    vq_2obdobi* obdobi_;
    vq_optiongroup* volba_;
    pickers::MaskBox* prac_;
    QLineEdit* jmeno_;
    pickers::MaskBox* prac1_;
    pickers::MaskBox* prac2_;
    bool escape_ = false;
    bool picking_ = false;
};

}  // namespace dufo::sickness
