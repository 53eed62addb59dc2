#pragma once
// The figures of the taxable-income certificate of one employee and year: the named values that
// the computation sets, the year's dialog shows and corrects and the year's layout prints. They
// live from the computation until the dialog closes; nothing is stored.

#include "platform/expr/context.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

namespace dufo::certificates {

struct IncomeFigures {
    qint64 qcislo = 0;
    int qrok = 0;

    Decimal pzakl, pzakl1;             // income; of it paid by 31 January of the next year
    QString tx_mesice;                 // months with income
    Decimal doplatky20;                // back payments of earlier periods (from 2021)
    Decimal doplatky07, doplatky08;    // back payments of 2005-2007 and from 2008 (up to 2020)
    Decimal pojist_r2, pojist_r5;      // the employer's premiums in the base (up to 2020)
    Decimal zakl_dp;                   // tax base, recomputed
    Decimal pdp, pdp_r4, pdp_r5;       // advances withheld
    Decimal zaloha_dp;                 // advances in total, recomputed
    Decimal dp_bonus;                  // monthly tax bonuses
    Decimal odstupne;                  // severance pay in the income
    Decimal tx_15a, tx_15b, tx_15c, tx_15d, tx_15e;  // the employer's contributions by kind
    Decimal tx_zivpoj;                 // the employer's contribution to life insurance
    int podepsal = 2, cely_rok = 1;    // the declaration: 1 made / for the whole period
    QString tx_roko, tx_mesiceo;
    QString tx_solid, tx_sleva;
    QString obd_ztpp, pop_ztpp, obd_sk, pop_sk, obd_ur, pop_ur;
    int vol_zuctovani = 2, vol_uroky = 1;
    Decimal preplatek, bonus, prepl_kon, dopl_kon;
    QDate pr_dne, bon_dne;
    Decimal zakl_sn_15_5, zakl_sn_15_6;
    Decimal zakl_sn_15_a, zakl_sn_15_b, zakl_sn_15_c, zakl_sn_15_d, zakl_sn_15_e;
    Decimal radek18;
    Decimal pspm, pzpm, zaklad_sp, zaklad_zp;
    QString tx_sleva15a, tx_sleva15b, tx_sleva15c, tx_sleva15d, tx_sleva15e;
    bool tx_15nezadano = false;

    // The sums of rows 5 and 8 from the rows they add up: from 2021 row 2 + row 4 and row 6 +
    // row 7; up to 2020 also the second back-payment row, the premium rows and the third
    // advance row.
    void prepocet();

    // Every figure under its name, for the layout.
    expr::Variables variables() const;
};

// The layout of the certificate of a year: "potvrz19" (2012), "potvrz21" (2013), "potvrz22"
// (2014), "potvrz23" (2015) to "potvrz28" (2020), "potvrz29" (2021) to "potvrz33" (2025 and
// later); empty for the years before 2012.
QString incomeLayout(int year);

// The rows that the print pads DETIP to: five on the forms up to 2014, four from 2015.
int detipRadky(int year);

}  // namespace dufo::certificates
