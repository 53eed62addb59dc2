#pragma once
// fmeldz1: "Evid.listy důchod.pojištění", where the record sheets of a year begin: the year and a
// range of employee numbers, the year overview of insured months ("Přehled", layout r0eldz) and
// the sheet list of the year ("Export  / Tisk", FMELDP, with or without refreshing the bases).

#include "forms/ui/frmchild.h"

class QPushButton;
class QSpinBox;

namespace dufo {
class rok;
}

namespace dufo::cssz {

class fmeldz1 : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmeldz1(forms::Desktop& desktop);

    QSpinBox* rokBox() const;
    QSpinBox* prac1Box() const { return prac1_; }
    QSpinBox* prac2Box() const { return prac2_; }
    QPushButton* prehledButton() const { return prehled_; }
    QPushButton* exportButton() const { return export_; }

    // "Přehled": the overview of the year printed.
    void prehled();
    // "Export  / Tisk": the question, then the sheet list of the year.
    void exportTisk();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    dufo::rok* rok_ = nullptr;
    QSpinBox* prac1_ = nullptr;
    QSpinBox* prac2_ = nullptr;
    QPushButton* prehled_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace dufo::cssz
