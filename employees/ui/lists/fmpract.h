#pragma once
// fmpract "Tisk pracovníků": the employee lists by the dialog's filters in seven layouts, and
// the same selection exported to XLSX. A modal dialog in the employee list's data session.

#include "employees/lists/children_lists.h"
#include "employees/lists/employee_lists.h"
#include "forms/ui/frmmodal.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QComboBox;
class QSpinBox;

namespace dufo {
class vq_optiongroup;
class vq_datum;
}

namespace dufo::employees {

class fmpract : public forms::frmmodal {
    Q_OBJECT
public:
    // `order`: the field of the list's current order (CCIS or CPRI ...).
    explicit fmpract(AppState& app, const QString& order = QStringLiteral("CCIS"), QWidget* parent = nullptr);

    // The filters as the inputs hold them.
    EmployeeFilter filter() const;

    // The file dialog of the export (tests replace it): the chosen name, empty when ended.
    std::function<QString()> chooseFile;

    QLineEdit* prac1() const { return prac1_; }
    QLineEdit* prac2() const { return prac2_; }
    QLineEdit* stobcan() const { return stobcan_; }
    vq_optiongroup* aktivni() const { return aktivni_; }
    vq_optiongroup* vyber() const { return vyber_; }
    vq_optiongroup* qdat() const { return qdat_; }
    vq_optiongroup* sestava() const { return sestava_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* exportButton() const { return export_; }

    QSpinBox* obd() const { return obd_; }
    // The period of the children lists (0: all).
    int period() const;

    void print();
    void printChildrenList(ChildList which);
    // The yearly overview of the child credits for the year of the current period.
    void printOverview();
    CreditOverviewOptions overviewOptions() const;
    // The file choice with its overwrite question, then the export.
    void exportXlsx();

protected:
    bool usefiles() override;

private:
    void keepOrder(QLineEdit* low, QLineEdit* high, bool lowLeft);
    void keepDates(bool firstLeft);
    QString order_;
    QLineEdit *prac1_, *prac2_, *pstr_, *pnakl_, *stobcan_;
    QComboBox* pojistovna_;
    QCheckBox* bezAgentur_;
    vq_optiongroup *aktivni_, *vyber_, *qdat_, *sestava_;
    vq_datum *qdat1_, *qdat2_;
    QPushButton *tisk_, *export_, *konec_;
    QSpinBox* obd_;
    QCheckBox *jenUplatnene_, *jenRok_;
    QSpinBox* rokNarozeni_;
};

}  // namespace dufo::employees
