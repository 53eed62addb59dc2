#pragma once
// fmtiskben: "Tiskové sestavy benefitů": the kind list, the limits of a year with what was drawn
// and what remains, and the drawings of a year by kind (and employee).

#include "employees/benefits/benefity.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/dochaz/windows.h"

#include <optional>


namespace dufo {
class vq_combobox;
class vq_optiongroup;
class vq_spinner;
}

namespace dufo::employees {

class fmtiskben : public dochaz::frmchild {
    Q_OBJECT
public:
    explicit fmtiskben(forms::Desktop& desktop);

    int lnRok = 0;
    int lnIdStredisko = 0;
    qint64 lnIdBenefity = 0;
    QList<QPair<QString, int>> laStrediska;
    QList<QPair<QString, qint64>> laBenefity;

    vq_optiongroup* volba() const { return volba_; }
    vq_spinner* rok() const { return rok_; }
    vq_combobox* strediska() const { return strediska_; }
    vq_combobox* benefity() const { return benefity_; }
    dochaz::cmdbutton* tisk() const { return tisk_; }

    void Seznam();
    void NastaveniRok();
    void Cerpani();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;

private:
    void optionChanged(int option);
    QString centreText() const;
    void print(const QString& layout, const QString& nadpis, bool pracovnik);

    vq_optiongroup* volba_;
    vq_spinner* rok_;
    vq_combobox* strediska_;
    vq_combobox* benefity_;
    dochaz::cmdbutton* tisk_;
    std::optional<benefits::Benefity> loBenefity_;
};

}  // namespace dufo::employees
