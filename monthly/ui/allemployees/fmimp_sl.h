#pragma once
// fmimp_sl: "Import mzdové složky": the worksheet file (chosen by a double-click on its box) and
// the columns of the employee number and the amount. " načíst" reads (vysledek "A"), " zpět"
// ends. The reading itself is the caller's.

#include "forms/ui/frmmodal.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dufo {
class WorkArea;
}

namespace dufo::allemployees {

class fmimp_sl : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmimp_sl(AppState& app, QWidget* parent = nullptr);

    QLineEdit* file() const { return file_; }
    QSpinBox* numberColumn() const { return number_; }
    QSpinBox* amountColumn() const { return amount_; }
    QPushButton* nacist() const { return nacist_; }
    QPushButton* zpet() const { return zpet_; }

    // The file dialog for XLS and XLSX files; the chosen file into the box.
    void chooseFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* file_;
    QSpinBox* number_;
    QSpinBox* amount_;
    QPushButton* nacist_;
    QPushButton* zpet_;
};

// The runtime's table view of a result set: the pairs of C_IMP, editable, until closed.
void showImportTable(AppState& app, WorkArea& c_imp, QWidget* parent = nullptr);

}  // namespace dufo::allemployees
