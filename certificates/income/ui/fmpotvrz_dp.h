#pragma once
// fmpotvrz_dp9 (2012 to 2014), fmpotvrz_dp15 ... fmpotvrz_dp20 and fmpotvrz_dp21 ... fmpotvrz_dp25
// "Potvrzení o zdanitelných příjmech": the rows of the year's form over the certificate's figures, the declaration with its
// enabling, the children grid on DETIP, " Tisk" of the year's layout and " Konec". One class; the
// edition of the year gives its labels and rows. The dialog writes no table.

#include "certificates/income/income_certificate.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace dufo {
class vq_grid;
class vq_optiongroup;
class vq_pageframe;
}  // namespace dufo

namespace dufo::certificates {

class fmpotvrz_dp : public forms::frmmodal {
    Q_OBJECT
public:
    // The dialog of `figures.qrok` (2012 to 2014, 2015 to 2020, 2021 and later); the figures are
    // edited in place.
    fmpotvrz_dp(AppState& app, IncomeFigures& figures, QWidget* parent = nullptr);

    vq_pageframe* pages() const { return pages_; }
    QPushButton* tiskButton() const { return tisk_; }
    QPushButton* konecButton() const { return konec_; }
    QLineEdit* box(const QString& name) const;  // the box of a figure, by its name
    vq_optiongroup* podepsalGroup() const { return podepsalGroup_; }
    vq_optiongroup* celyRokGroup() const { return celyRok_; }
    vq_grid* children() const { return grid_; }

    // The declaration controls enabled by podepsal and cely_rok.
    void podepsal();
    // Rows of the tax base and the advances recomputed and shown.
    void prepocet();

protected:
    bool Init(const QList<Value>& params) override;

private:
    QWidget* page1();
    QWidget* page2();
    QLineEdit* amount(const QString& name, Decimal& value, int digits, int decimals, bool recomputes);
    QLineEdit* text(const QString& name, QString& value);
    void tisk();

    IncomeFigures& f_;
    bool old_;     // up to 2020: the premiums in the base
    bool oldest_;  // up to 2014: the credit's months and the children by name
    vq_pageframe* pages_ = nullptr;
    QPushButton *tisk_ = nullptr, *konec_ = nullptr;
    QLineEdit *zaklDp_ = nullptr, *zalohaDp_ = nullptr, *roko_ = nullptr, *mesiceo_ = nullptr;
    vq_optiongroup *podepsalGroup_ = nullptr, *celyRok_ = nullptr;
    vq_grid* grid_ = nullptr;
    std::vector<std::function<void()>> shows_;
};

// The dialog of the year run modally in the hub's session (shared_datasession set by the caller):
// what the hub hands to potvrzeniDp.
IncomeDialogRunner fmpotvrzDpRunner(AppState& app, QWidget* parent);

forms::WindowDeclarations incomeWindows();

}  // namespace dufo::certificates
