#pragma once
// fmnem08 "Nemocenská dávka - složka mzdy": the modal entry form of a sick-pay item under the
// rules of 2008, and the base of the two forms of the rules of 2004 (fmslozkan.h). It joins the
// sick-note list's data session and works on its open tables; its inputs are bound to the
// properties of the record object (nemoc2008, or nemoc), which loads, computes and stores the
// NEMDATA row. Parameters: a new item, the list's employee (0: all). A save hands back the record
// number of the row written (recnX, the dialog's result); "Storno" and Esc hand back 0.

#include "forms/ui/frmmodal.h"
#include "sickness/earlier_forms/earlier_form.h"
#include "forms/ui/fields/record_controls.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {
class vq_datum;
class vq_tbox;
}  // namespace dufo

namespace dufo::sickness {

class nemoc;

class fmnem08 : public forms::frmmodal {
    Q_OBJECT
public:
    explicit fmnem08(AppState& app, QWidget* parent = nullptr);
    ~fmnem08() override;

    nemoc& item() { return *item_; }
    const EarlierFormKind& kind() const { return kind_; }
    qint64 recnX() const { return recnX_; }

    vq_tbox* n_prac() const { return prac_; }
    QLineEdit* n_jmp() const { return jmp_; }
    QLineEdit* n_obd() const { return obd_; }
    vq_tbox* n_slm() const { return slm_; }
    QLineEdit* n_sln() const { return sln_; }
    vq_datum* n_datod() const { return datod_; }
    vq_datum* n_datdo() const { return datdo_; }
    vq_tbox* n_cislo() const { return cislo_; }
    QCheckBox* n_ukon() const { return ukon_; }
    QCheckBox* pr_uraz() const { return uraz_; }
    QCheckBox* n_pokrac() const { return pokrac_; }
    vq_tbox* n_pokrd() const { return pokrd_; }
    vq_tbox* n_hodp() const { return hodp_; }
    QCheckBox* n_zaplat() const { return zaplat_; }
    vq_datum* n_datzapl() const { return datzapl_; }
    vq_datum* n_datzod() const { return datzod_; }
    vq_datum* n_datzdo() const { return datzdo_; }
    vq_tbox* n_prump() const { return prump_; }
    vq_tbox* n_prum() const { return prum_; }
    vq_tbox* n_castka() const { return castka_; }
    QPushButton* tprepocpru() const { return tprepocpru_; }
    QPushButton* tprepocb() const { return tprepocb_; }
    QPushButton* otaznik() const { return otaznik_; }
    QPushButton* ulozit() const { return ulozit_; }
    QPushButton* konec() const { return konec_; }
    // The computed block (not stored): the two bases and, per rate column, its days and daily amount.
    vq_tbox* vz90() const { return vz90_; }
    vq_tbox* vz100() const { return vz100_; }

    // The component typed (false) or asked for by a double click (true).
    void vyber(bool doubleClick);
    void nastav();
    // The form's recompute: the average too when `average`, then the benefit; every input shown.
    void prepocet(bool average);
    void prepocetPrumeru();
    void podklady();
    void uloz();

protected:
    fmnem08(AppState& app, EntryForm form, QWidget* parent);

    bool Init(const QList<Value>& params) override;
    void Unload() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildItem();
    QWidget* buildPayment();
    QWidget* buildBenefits();
    void ukaz();
    void pracovnik(bool doubleClick);
    QDate kalendar(const QDate& date, bool onlyMonth);
    void applyEditable(const EarlierEditable& e);
    int dobdz();

    EntryForm form_;
    EarlierFormKind kind_;
    std::unique_ptr<nemoc> item_;
    RecordControls controls_;
    qint64 recnX_ = 0;
    bool picking_ = false;      // db_cl: a picker opened by a double click is up
    bool ownBasis_ = false;     // PRUM1 comes from a recompute of this form's average

    vq_tbox* prac_ = nullptr;
    QLineEdit* jmp_ = nullptr;
    QLineEdit* obd_ = nullptr;
    vq_tbox* slm_ = nullptr;
    QLineEdit* sln_ = nullptr;
    vq_datum* datod_ = nullptr;
    vq_datum* datdo_ = nullptr;
    vq_tbox* cislo_ = nullptr;
    QCheckBox* ukon_ = nullptr;
    QCheckBox* uraz_ = nullptr;
    QCheckBox* pokrac_ = nullptr;
    vq_tbox* pokrd_ = nullptr;
    vq_tbox* hodp_ = nullptr;
    QCheckBox* zaplat_ = nullptr;
    vq_datum* datzapl_ = nullptr;
    vq_datum* datzod_ = nullptr;
    vq_datum* datzdo_ = nullptr;
    vq_tbox* prump_ = nullptr;
    vq_tbox* prum_ = nullptr;
    vq_tbox* castka_ = nullptr;
    vq_tbox* vz90_ = nullptr;
    vq_tbox* vz100_ = nullptr;
    std::array<vq_tbox*, 6> dny_{};
    std::array<vq_tbox*, 6> sazby_{};
    QPushButton* tprepocpru_ = nullptr;
    QPushButton* tprepocb_ = nullptr;
    QPushButton* otaznik_ = nullptr;
    QPushButton* ulozit_ = nullptr;
    QPushButton* konec_ = nullptr;
};

// Opens the form of `form` (Nem08, Slozkan or Slozkanm) in `session`; the record number of the
// row it saved, 0 when none.
qint64 runEarlierForm(AppState& app, DataSession& session, EntryForm form, bool novy, qint64 pracX,
                      QWidget* parent = nullptr);

}  // namespace dufo::sickness
