#pragma once
// The request for the tax bonus that the employer paid out of its own funds, an output of the
// print panel of a period: the bonuses (component 596) and the advances (590, 592) of every
// employee of the period, the dialog fu_bonus1 (payment date and kind of request), then the
// layout FU_bonus1 over a one-row TISK, or the file DPZMB1.

#include "platform/value/decimal.h"
#include "settings/company_settings.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace dufo {
class WorkArea;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::outputs {
class tiskv;
}

namespace dufo::tax {

// The region name of a tax office code ("Číslo: " and the code for an unknown one).
QString nazev_fu(int kod);

struct BonusFigures {
    Decimal lnBonus, lnZaloha, lnZbytek;
};
// The advances cover the bonus up to its amount; the rest is paid from own funds.
BonusFigures bonus_figures(const Decimal& bonus, const Decimal& zalohy);
// The sums over every row of VYPLATY.
BonusFigures bonus_vyplaty(WorkArea& vyplaty);

// What the dialog and the layout see while the request runs.
struct FuBonus {
    int volba = 2;   // 1 go on, 2 stop
    int tx_typ = 1;  // 1 "běžná", 2 "dodatečná"
    QDate ldDatum;
    int tx_mesic = 0, tx_rok = 0;
    QString tx_nazev, tx_fu, tx_fup, tx_banka, tx_ucet, tx_kodb, tx_zast_naz, tx_zast_cis;
    BonusFigures f;

    std::shared_ptr<expr::Variables> variables() const;
};
FuBonus fu_bonus_promenne(const CompanySettings& dod, int obdobi, const QDate& datum, const BonusFigures& f);

using FuBonusDialog = std::function<void(FuBonus&)>;

// "Ž.bon." (soubor false) and "Odeslání" (soubor true). True when printed or written.
bool fu_bonus(outputs::tiskv& panel, bool soubor, const FuBonusDialog& fu_bonus1);

}  // namespace dufo::tax
