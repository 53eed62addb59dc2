#pragma once
// FMEXPOBD "Export dat za období": the stored rows of one closed period into a table file.

#include "payroll/ledger/period_export.h"
#include "forms/ui/frmparent.h"

class QLineEdit;
class QPushButton;

namespace dufo {

class obdobi;

class fmexpobd : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmexpobd(forms::Desktop& desktop);

    fmexpobd_logic& logic() { return logic_; }
    obdobi* periodInput() const { return obd_; }
    QLineEdit* target() const { return soubor_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* endButton() const { return end_; }

    void zmenitCil();
    void exportuj();

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    fmexpobd_logic logic_;
    obdobi* obd_;
    QLineEdit* soubor_;
    QPushButton* change_;
    QPushButton* export_;
    QPushButton* end_;
};

}  // namespace dufo
