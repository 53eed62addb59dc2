#pragma once
// FMZAPOC "Doplňující údaje pro zápočtový list": the employment certificate's values on four
// pages (the employment and its end, severance and the average earnings, the sickness spells,
// the garnishments), printed as r15zapoc with r0zapoc on request, or r0zapoc_pr. zapocet() is the
// hub's operation: it prepares the values for the chosen employee and runs the dialog.

#include "certificates/hub/zapocet.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dufo {
class vq_datum;
class vq_optiongroup;
}  // namespace dufo

namespace dufo::certificates {

class fmpotvrz_logic;

class fmzapoc : public forms::frmmodal {
    Q_OBJECT
public:
    fmzapoc(AppState& app, ZapocetValues& values, QWidget* parent = nullptr);

    fmzapoc_logic& logic() { return logic_; }
    QTabWidget* pages() const { return pages_; }
    vq_datum* pdatod() const { return pdatod_; }
    vq_datum* pdatdo() const { return pdatdo_; }
    QLineEdit* proky() const { return proky_; }
    QLineEdit* pdny() const { return pdny_; }
    QLineEdit* ccastka() const { return ccastka_; }
    QLineEdit* pprumv() const { return pprumv_; }
    QTableWidget* srazky() const { return srazky_; }
    // "tisk", "prumer", "konec".
    QPushButton* button(const QString& name) const;

protected:
    bool Init(const QList<Value>& params) override;

private:
    void ukaz();
    void take();
    void showSickness();

    ZapocetValues& z_;
    fmzapoc_logic logic_;
    QTabWidget* pages_;
    vq_datum *pdatod_, *pdatdo_, *ppdatum_;
    QLineEdit *proky_, *pdny_, *dzpoj_, *pduchc_, *pp_druh_, *pp_doba_, *pp_uvazek_;
    QCheckBox *pduch_, *pvol2_;
    QLineEdit *dalsdel1_, *dalsdel2_, *podstup_, *podchod_, *pprumv_, *hprum_, *chodd_, *ccastka_;
    QLineEdit *s550_, *s560_, *s590_, *druh_prace_, *kvalifikace_, *doba_1993_;
    vq_optiongroup* druh_vyd_;
    std::array<vq_datum*, 8> nemod_{}, nemdo_{};
    std::array<QLineEdit*, 8> nemdny_{};
    QTableWidget* srazky_;
};

// The hub's operation of the employment certificate.
void zapocet(fmpotvrz_logic& hub, QWidget* parent);

forms::WindowDeclaration fmzapocWindow();

}  // namespace dufo::certificates
