#pragma once
// fmizolacka "Výpočet kompenzace - Izolačka": the isolation allowance of a quarantined sick-pay
// item, computed into the item's record object in place. The entry form opens it with its
// button "Výpočet" (PRAC standing on the item's employee) and saves the item after it closes.

#include "forms/ui/frmmodal.h"
#include "sickness/nemoc2009.h"
#include "forms/ui/fields/record_controls.h"

class QPushButton;

namespace dufo::sickness {

class fmizolacka : public forms::frmmodal {
    Q_OBJECT
public:
    fmizolacka(AppState& app, nemoc2009& item, QWidget* parent = nullptr);

    vq_datum* iz_od() const { return iz_od_; }
    vq_datum* iz_do() const { return iz_do_; }
    vq_tbox* hod_iz_p() const { return hod_iz_p_; }
    QCheckBox* rucne_iz() const { return rucne_iz_; }
    vq_tbox* dcastka_iz() const { return dcastka_iz_; }
    QPushButton* navrat() const { return navrat_; }

    // Recomputes the allowance and shows it.
    void prepoc();

protected:
    bool Init(const QList<Value>& params) override;

private:
    void pickDate(vq_datum* box);
    void handEntry();

    nemoc2009& item_;
    RecordControls controls_;
    vq_datum* iz_od_;
    vq_datum* iz_do_;
    vq_tbox* hod_iz_p_;
    QCheckBox* rucne_iz_;
    vq_tbox* dcastka_iz_;
    QPushButton* navrat_;
};

// Opens the dialog over the item in the caller's data session.
void runFmizolacka(AppState& app, nemoc2009& item);

}  // namespace dufo::sickness
