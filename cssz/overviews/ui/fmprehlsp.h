#pragma once
// fmprehlsp25 (2025) and fmprehlsp23 (2023 and 2024) "Doplnění údajů pro tisk přehledu...": the
// lines of the social-insurance overview shown read-only, and the fill date, the one value the
// user changes (kept in sp23_datum whichever button closes the dialog). " ano" and " ne" both
// go on with the overview.

#include "cssz/overviews/sp_overview.h"
#include "forms/ui/frmmodal.h"

class QBoxLayout;

namespace dufo {
class vq_datum;
class vq_tbox;
class ano_ne;
}

namespace dufo::cssz {

class fmprehlsp : public forms::frmmodal {
    Q_OBJECT
public:
    // The values of `h` are shown; `h.sp23_datum` takes the date typed.
    fmprehlsp(AppState& app, SpHodnoty& h, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    ano_ne* tlacitka() const { return buttons_; }
    // The shown text of a value by its name ("sp23_09").
    QString shown(const QString& name) const;

private:
    SpHodnoty& h_;
    vq_datum* datum_ = nullptr;
    ano_ne* buttons_ = nullptr;
    int volba_ = 0;
    QList<std::pair<QString, vq_tbox*>> boxes_;
};

// The row under a completion dialog's values: "Datum vyplnění:" with the date box showing
// `datum` and taking what is typed (kept whichever way the dialog closes), and " ano" / " ne".
vq_datum* radekDatumu(QDialog& dialog, QBoxLayout& layout, QDate& datum, int& volba, ano_ne*& buttons);

// The dialog of the overview's year, modal in the panel's data session.
void runFmprehlsp(AppState& app, int session, SpHodnoty& h);

}  // namespace dufo::cssz
