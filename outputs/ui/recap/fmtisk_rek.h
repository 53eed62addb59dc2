#pragma once
// fmtisk_rek "Tisk rekapitulace": the variant of the recapitulation by wage component (company
// or per cost centre) and the employees it covers; " tisk", " export XLS" or " konec" sets
// volba and closes. A modal dialog in the print panel's data session.

#include "outputs/recap/recap.h"
#include "forms/ui/frmmodal.h"

class QPushButton;

namespace dufo {
class vq_optiongroup;
}

namespace dufo::outputs {

class fmtisk_rek : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmtisk_rek(AppState& app, QWidget* parent = nullptr);
    fmtisk_rek(AppState& app, const RecapChoice& initial, QWidget* parent = nullptr);

    // The choice as the dialog left it.
    const RecapChoice& choice() const { return choice_; }

    vq_optiongroup* sestava() const { return sestava_; }
    vq_optiongroup* vyber() const { return vyber_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* konec() const { return konec_; }

private:
    void close(const QString& volba);

    RecapChoice choice_;
    vq_optiongroup *sestava_, *vyber_;
    QPushButton *tisk_, *export_, *konec_;
};

// The panel's "Tisk" of "Rekapitulace podle složek mezd:": fmtisk_rek, then the recapitulation.
bool rekapitulace(tiskv& panel, QWidget* parent = nullptr);

}  // namespace dufo::outputs
