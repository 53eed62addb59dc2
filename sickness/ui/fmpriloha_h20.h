#pragma once
// fmpriloha_h20: the employer's report at the end of an incapacity for work (HZUPN20), modal, on
// the item's record object in place. It edits the item's report columns (ZAM_ANO, ZAHR_ANO,
// PRACE_ANO/PRACE_OD, PRACE_NE/PRACE_DUV, POSL_DEN, SMENA and the six intervals of days worked),
// writes the report file through the record object, prints the layout "priloha_h20", and never
// stores the item: its "Ulož" says so through the caller's flag (lbHLASENI_ANO), the caller stores.

#include "forms/ui/frmmodal.h"
#include "sickness/nemoc2009.h"
#include "forms/ui/fields/record_controls.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace dufo::sickness {

class fmpriloha_h20 : public forms::frmmodal {
    Q_OBJECT
public:
    // `hlaseni` is the caller's flag, set true by "Ulož".
    fmpriloha_h20(AppState& app, nemoc2009& item, bool zahr_ano, bool& hlaseni, QWidget* parent = nullptr);

    vq_optiongroup* zam_ano() const { return zam_ano_; }
    QCheckBox* zahr_ano() const { return zahr_ano_; }
    QCheckBox* prace_ano() const { return prace_ano_; }
    QCheckBox* prace_ne() const { return prace_ne_; }
    vq_datum* prace_od() const { return prace_od_; }
    vq_tbox* prace_duv() const { return prace_duv_; }
    QPushButton* export_() const { return export__; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* uloz() const { return uloz_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    void exportXml();
    void print();

    nemoc2009& item_;
    bool zahr_;
    bool& hlaseni_;
    RecordControls controls_;
    std::array<QLineEdit*, 4> person_{};
    vq_optiongroup* zam_ano_;
    QCheckBox* zahr_ano_;
    QCheckBox* prace_ano_;
    vq_datum* prace_od_;
    QCheckBox* prace_ne_;
    vq_tbox* prace_duv_;
    QPushButton* export__;
    QPushButton* tisk_;
    QPushButton* uloz_;
};

// Opens the report over the item in the caller's data session; true when closed with "Ulož".
bool runFmpriloha_h20(AppState& app, nemoc2009& item, bool zahr_ano);

}  // namespace dufo::sickness
