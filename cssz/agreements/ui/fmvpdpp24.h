#pragma once
// fmvpdpp24 "Výkaz příjmů zúčtovaných zaměstnavatelem zaměstnancům na DPP": the rows of the
// print panel's report (POM_DPP of the caller's session), read-only, with " Konec", " Tisk" and
// "Odeslání". fmvpdpp24Runner() is what the panel's button hands to t0soupdpp.

#include "cssz/agreements/t0soupdpp.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

class QPushButton;

namespace dufo::cssz {

class DppRowsView;

class fmvpdpp24 : public forms::frmmodal {
    Q_OBJECT
public:
    fmvpdpp24(AppState& app, VpdppDialog* actions, QWidget* parent = nullptr);

    DppRowsView* rows() const { return rows_; }
    QPushButton* tiskButton() const { return tisk_; }
    QPushButton* odeslaniButton() const { return odeslani_; }
    QPushButton* konecButton() const { return konec_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    VpdppDialog* actions_;
    DppRowsView* rows_;
    QPushButton *konec_, *tisk_, *odeslani_;
};

// The dialog run modally in the caller's session (shared_datasession set by the caller).
VpdppDialogRunner fmvpdpp24Runner(AppState& app, int session, QWidget* parent);

forms::WindowDeclaration fmvpdpp24Window();

}  // namespace dufo::cssz
