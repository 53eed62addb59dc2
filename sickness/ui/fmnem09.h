#pragma once
// fmnem09 "Nemocenská dávka - složka mzdy": the modal entry form of one sick-pay item from 2009
// on (one NEMDATA row: an employee, a sickness-insurance component, a payroll period). It joins
// its caller's data session and works on the caller's open tables NEMDATA, PRAC, DOD, NEM_PRIL,
// TRVDATA, SLM, ROKDATA and PRAC_CSSZ, and on XML_DATA when it files a notification.
//
// How a caller opens it (the sick-note list, its imports):
//     sickness::Nem09Call call;                 // a new item, no employee preset
//     call.novy = true; call.prac = pracX;      // ... preset with the list's employee
//     // the item under the list's cursor: NEMDATA positioned on its row, call.novy = false
//     // a notification: XML_DATA on it, call.fromImport = true, call.druh = "OSE" / "PPM" / ""
//     const qint64 recnX = sickness::runFmnem09(app, session, call);
// runFmnem09 hands the session to the form (shared_datasession) and returns the record number
// of the NEMDATA row it saved, 0 when nothing was saved (Storno); the caller refreshes its row
// from that record.

#include "forms/ui/frmmodal.h"
#include "records/nemdata.h"
#include "sickness/entry/nem09_actions.h"
#include "sickness/entry/nem09_item.h"
#include "sickness/entry/nem09_rules.h"
#include "forms/ui/fields/record_controls.h"

#include <QString>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace dufo {
class vq_grid;
class DataSession;
}

namespace dufo::sickness {

class fmnem09 : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmnem09(AppState& app, QWidget* parent = nullptr);
    ~fmnem09() override;

    // The item as the form holds it (made by the opening).
    Nem09Item* form() const { return item_.get(); }
    nemoc2009& item() { return item_->nemoc(); }
    qint64 recnX() const { return item_ ? item_->recnX() : 0; }

    // The controls, for the tests.
    vq_tbox* dprac() const { return dprac_; }
    vq_combobox* dslm() const { return dslm_; }
    vq_datum* datod() const { return datod_; }
    vq_datum* datdo() const { return datdo_; }
    vq_tbox* dcislo() const { return dcislo_; }
    QCheckBox* ukon() const { return ukon_; }
    QCheckBox* karantena() const { return karantena_; }
    QCheckBox* dpokrac() const { return dpokrac_; }
    vq_tbox* dpokrd() const { return dpokrd_; }
    vq_tbox* dpokrpd() const { return dpokrpd_; }
    vq_tbox* dhodp() const { return dhodp_; }
    QCheckBox* dzaplat() const { return dzaplat_; }
    vq_datum* datzod() const { return datzod_; }
    vq_datum* datzdo() const { return datzdo_; }
    vq_datum* datzapl() const { return datzapl_; }
    QCheckBox* rucne() const { return rucne_; }
    vq_tbox* dcastka() const { return dcastka_; }
    vq_tbox* dcastkav() const { return dcastkav_; }
    vq_tbox* hod_celkem() const { return hod_celkem_; }
    vq_tbox* dcastka_iz() const { return dcastka_iz_; }
    QCheckBox* priloha() const { return priloha_; }
    QCheckBox* hlaseni() const { return hlaseni_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* konec() const { return konec_; }
    QPushButton* zadost() const { return zadost_; }
    QPushButton* ukonceni() const { return ukonceni_; }
    QPushButton* zmena() const { return zmena_; }
    QPushButton* vypocet_iz() const { return vypocet_iz_; }
    vq_grid* plan() const { return grid_; }
    QFrame* panel(int i) const { return panels_[i]; }

    // The lock of an item of another period, and the enabling of the inputs of the item.
    void nastav();
    // The recompute after a change (prepoc_hod), with the enabling it ends with.
    void prepoc(QStringView changed = {});
    // Saving ("Uložit", Ctrl+Enter): the window closes once the item is stored.
    void uloz();

    // The windows that the buttons open (the attachment windows, the end report, the payment
    // change, the isolation allowance); tests put their own.
    void setWindows(Nem09Windows* windows) { windows_ = windows; }

protected:
    // params: new item, the employee to preset, filed from a notification, the benefit kind.
    bool Init(const QList<Value>& params) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int r) override;

private:
    void build();
    void connectEvents();
    void pickEmployee();
    void leaveEmployee();
    void pickDate(vq_datum* box, const QString& field, bool oneMonth);
    void action(void (*run)(Nem09Item&, Nem09Windows&));
    void refresh();
    QWidget* buildTop(QWidget* parent);
    QWidget* buildCompensation(QWidget* parent);
    QWidget* buildButtons(QWidget* parent);
    void colourPanels(bool sickness);
    void setupPlan();

    std::unique_ptr<Nem09Item> item_;
    std::unique_ptr<Nem09Windows> ownWindows_;
    Nem09Windows* windows_ = nullptr;
    RecordControls controls_;
    PlanInputs inputs_;
    bool db_cl = false;
    bool recomputing_ = false;

    vq_tbox* dprac_ = nullptr;
    vq_tbox* djmp_ = nullptr;
    vq_tbox* dobd_ = nullptr;
    vq_combobox* dslm_ = nullptr;
    vq_datum* datod_ = nullptr;
    vq_datum* datdo_ = nullptr;
    vq_tbox* dcislo_ = nullptr;
    vq_tbox* pozn_cssz_ = nullptr;
    vq_tbox* notifikace_ = nullptr;
    vq_tbox* poznamka_ = nullptr;
    QCheckBox* pr_uraz_ = nullptr;
    QCheckBox* pr_uraz_jo_ = nullptr;
    QCheckBox* pr_uraz_al_ = nullptr;
    QCheckBox* ukon_ = nullptr;
    QCheckBox* karantena_ = nullptr;
    QCheckBox* dpokrac_ = nullptr;
    vq_tbox* dpokrd_ = nullptr;
    vq_tbox* dpokrpd_ = nullptr;
    vq_tbox* dhodp_ = nullptr;
    QCheckBox* dzaplat_ = nullptr;
    vq_datum* datzod_ = nullptr;
    vq_datum* datzdo_ = nullptr;
    vq_datum* datzapl_ = nullptr;
    vq_grid* grid_ = nullptr;
    vq_tbox* hod_celkem_ = nullptr;
    vq_tbox* dprum_ = nullptr;
    vq_tbox* dprum_red_ = nullptr;
    vq_tbox* dcastkav_ = nullptr;
    QCheckBox* rucne_ = nullptr;
    vq_tbox* dcastka_ = nullptr;
    QCheckBox* priloha_ = nullptr;
    QCheckBox* hlaseni_ = nullptr;
    QCheckBox* izol_ = nullptr;
    vq_tbox* dcastka_iz_ = nullptr;
    QPushButton* ulozit_ = nullptr;
    QPushButton* konec_ = nullptr;
    QPushButton* zadost_ = nullptr;
    QPushButton* ukonceni_ = nullptr;
    QPushButton* zmena_ = nullptr;
    QPushButton* vypocet_iz_ = nullptr;
    QFrame* panels_[2] = {nullptr, nullptr};
};

// The windows of the buttons in the program: the attachment windows and the payment change are
// not available yet (their notice), the end report is fmpriloha_h20, the allowance fmizolacka.
std::unique_ptr<Nem09Windows> programWindows(AppState& app);

// Opens fmnem09 in `session` (see above); the record number of the saved row, 0 when none.
qint64 runFmnem09(AppState& app, DataSession& session, const Nem09Call& call);

}  // namespace dufo::sickness
