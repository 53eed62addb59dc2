#pragma once
// fmpotvrz_dpp ... fmpotvrz_dpp25: the certificate of income taxed by the final withholding of
// one year, one edition of the form each. Shows the employee of the current PRAC row and the rows
// of the form for correction, the tax residency; "Tisk" prints the layout of the year, "Konec"
// closes. Nothing the clerk changes outlives the dialog.

#include "certificates/withholding/potvrz_dpp.h"
#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"

class QLabel;
class QPushButton;

namespace dufo {
class vq_optiongroup;
class vq_tbox;
}  // namespace dufo

namespace dufo::certificates {

class fmpotvrz_dpp : public forms::frmmodal {
    Q_OBJECT
public:
    // `values` are the figures of the year (their qrok chooses the edition).
    fmpotvrz_dpp(AppState& app, PotvrzDpp* values, QWidget* parent = nullptr);

    vq_tbox* row(const QString& name) const;
    QLabel* row2Label() const { return row2_; }
    QLabel* vzor() const { return vzor_; }
    vq_optiongroup* rezident() const { return rezident_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* konec() const { return konec_; }
    vq_tbox* jmeno() const { return jmeno_; }
    vq_tbox* cislo() const { return cislo_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    PotvrzDpp* values_;
    RecordControls controls_;
    QLabel *row2_, *vzor_;
    vq_tbox *jmeno_, *cislo_;
    vq_optiongroup* rezident_;
    QPushButton *tisk_, *konec_;
};

// What the hub hands to the members: the dialog of the year over the session `session`.
DppDialog fmpotvrz_dppRunner(AppState& app, int session, QWidget* parent);

}  // namespace dufo::certificates
