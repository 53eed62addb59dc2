#pragma once
// The completion dialogs of the social-insurance overview up to 2022, all "Doplnění údajů pro
// tisk přehledu..." with the fill date (sp09_datum) and " ano" / " ne", both of which only close
// the dialog; the values stay as they stand in the boxes either way.
// - fmprehlsp10: the date alone;
// - fmprehlsp11 (202006 to 202008): the reduced employer base of the 2020 programme, its choice
//   and amount editable only in the company's current period;
// - fmprehlsp21 (from 202103): the quarantine allowances, read-only;
// - fmprehlsp09 (2009 from August): the premium total, the discount count and amount, and the
//   extraordinary discount (editable only while the company stands in 200908).
// fmpvz: "Přehled o vyměřovacích základech - doplnění", the small organisation's rows of POMM
// up to 2008 with the kind code and the two day counts editable.

#include "cssz/overviews/sp_members.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

class QRadioButton;

namespace dufo {
class ano_ne;
class vq_datum;
class vq_grid;
class vq_hyperlink1;
class vq_tbox;
}

namespace dufo::cssz {

// The address of the administration's page on the reduced base of 2020.
inline const QString kAntivirusCAdresa = QStringLiteral("https://www.cssz.cz/web/cz/antivirus-c");

class fmprehlsp_old : public forms::frmmodal {
    Q_OBJECT
public:
    fmprehlsp_old(AppState& app, SpDoplneni which, SpStare& h, bool zmeny, QWidget* parent = nullptr);

    vq_datum* datum() const { return datum_; }
    ano_ne* tlacitka() const { return buttons_; }
    QRadioButton* ano() const { return ano_; }
    QRadioButton* ne() const { return ne_; }
    vq_tbox* snizvz() const { return snizvz_; }
    vq_hyperlink1* odkaz() const { return odkaz_; }
    // The box of a value by its name ("sp09_sleva"); null when the dialog has none.
    vq_tbox* box(const QString& name) const;

private:
    vq_tbox* amount(const QString& name, Decimal& value, const QString& mask, bool editable);
    void vyber(bool ano);

    SpStare& h_;
    vq_datum* datum_ = nullptr;
    ano_ne* buttons_ = nullptr;
    QRadioButton *ano_ = nullptr, *ne_ = nullptr;
    vq_tbox* snizvz_ = nullptr;
    vq_hyperlink1* odkaz_ = nullptr;
    int volba_ = 0;
    QList<std::pair<QString, vq_tbox*>> boxes_;
};

class fmpvz : public forms::frmmodal {
    Q_OBJECT
public:
    fmpvz(AppState& app, WorkArea& pomm, QWidget* parent = nullptr);
    vq_grid* grid() const { return grid_; }

private:
    vq_grid* grid_ = nullptr;
};

// The pictures of these dialogs.
forms::WindowDeclarations oldOverviewWindows();

// The dialogs of the members up to 2022 (and the confirmation of 2023 to 2025), modal in the data
// session `session`.
SpDialogy spDialogy(AppState& app, int session);

}  // namespace dufo::cssz
