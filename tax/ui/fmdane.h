#pragma once
// fmdane "Výpočet daně z příjmů FO" (FMDANE): the choice of the employee and the year of the
// annual tax settlement; "Výpočet" checks the choice (tax/choice.h) and opens the settlement
// dialog of the year in the window's data session.

#include "forms/ui/frmchild.h"

class QLineEdit;
class QPushButton;

namespace dufo {
class rok;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::tax {

class fmdane : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmdane(forms::Desktop& desktop);

    pickers::MaskBox* prac() const { return prac_; }
    QLineEdit* jmeno() const { return jmeno_; }
    dufo::rok* rok() const { return rok_; }
    QPushButton* vypocet() const { return vypocet_; }
    QPushButton* konec() const { return konec_; }

    // The employee box left (not with Escape): the number sought in PRAC, the picker when it is
    // not there; the name shown.
    void pracLeft();
    // A double click on the employee box: the picker at once.
    void pracPicker();
    // The year typed or spun: outside the allowed years refused with the message.
    void rokLeft();
    // "Výpočet": the checks, then the dialog of the year.
    void vypocti();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showName();
    void pick(qint64 first);

    pickers::MaskBox* prac_;
    QLineEdit* jmeno_;
    dufo::rok* rok_;
    QPushButton* vypocet_;
    QPushButton* konec_;
    int lastYear_ = 0;
    bool escape_ = false;
    bool picking_ = false;
};

}  // namespace dufo::tax
