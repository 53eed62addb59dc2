#pragma once
// FMEXPORT "Export do učetnictví": the ledger postings of one closed period to EXPORTHK.DBF.

#include "payroll/ledger/ledger_export.h"
#include "forms/ui/frmparent.h"

class QCheckBox;
class QPushButton;

namespace dufo {

class obdobi;

class fmexport : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmexport(forms::Desktop& desktop);

    fmexport_logic& logic() { return logic_; }
    obdobi* periodInput() const { return obdobi_; }
    QCheckBox* dosBox() const { return dos_; }
    QPushButton* driveButton() const { return drive_; }
    QPushButton* chooseButton() const { return choose_; }
    QPushButton* endButton() const { return end_; }

    // The buttons: target "A" (the export folder) and "C" (a folder dialog).
    void exportTo(QChar target);

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    fmexport_logic logic_;
    obdobi* obdobi_;
    QCheckBox* dos_;
    QPushButton* drive_;
    QPushButton* choose_;
    QPushButton* end_;
};

}  // namespace dufo
