#pragma once
// fmmzdlist "Mzdové listy": the payroll sheets of a year for a range of employees, by months or
// by quarters, sorted by number or surname, for all employees or those of one health insurer.

#include "outputs/sheets/mzdlist.h"
#include "forms/ui/frmchild.h"

#include <QList>
#include <QPair>

class QPushButton;

namespace dufo {
class vq_combobox;
class vq_optiongroup;
class vq_spinner;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::outputs {

class fmmzdlist : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmmzdlist(forms::Desktop& desktop);

    // The choices as the controls hold them.
    MzdlistVolby volby() const;
    // The button "Mesíce" (true) or "Čtvrtletí" (false).
    bool tisk(bool mesice);

    // "Všechny" and the health insurers: text, JCIS.
    QList<QPair<QString, int>> pojistovny;

    vq_spinner* rok() const { return rok_; }
    pickers::MaskBox* prac1() const { return prac1_; }
    pickers::MaskBox* prac2() const { return prac2_; }
    vq_optiongroup* tridit() const { return tridit_; }
    vq_combobox* pojistovna() const { return poj_; }
    QPushButton* mesice() const { return mesice_; }
    QPushButton* ctvrtleti() const { return ctvrtleti_; }
    QPushButton* konec() const { return konec_; }

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The employee picker over PRAC at `first`; the chosen number goes into `box`.
    void pick(pickers::MaskBox* box, qint64 first);

    vq_spinner* rok_;
    pickers::MaskBox* prac1_;
    pickers::MaskBox* prac2_;
    vq_optiongroup* tridit_;
    vq_combobox* poj_;
    QPushButton* mesice_;
    QPushButton* ctvrtleti_;
    QPushButton* konec_;
};

}  // namespace dufo::outputs
