/*
 * Adds up the dependent totals of the certificate, hands its figures over as named variables, and
 * chooses by the year the layout and the number of child rows. The computation calls prepocet once
 * its sums are ready; the print later takes variables, incomeLayout and detipRadky for the same
 * qrok. The variables are copied from the stored fields without any adding up, so after a change
 * to a summand the totals are right only once prepocet has run again.
 */
#include "certificates/income/income_figures.h"

#include "platform/value/value.h"

namespace dufo::certificates {

// Overwrites both totals from their summands, so a value set in them by hand is lost. For 2021,
// pzakl1 300000 and doplatky20 5000 give zakl_dp 305000, and pojist_r2 has no effect; for 2020 it
// would be added and doplatky20 ignored.
void IncomeFigures::prepocet()
{
    if (qrok >= 2021) {
        zakl_dp = pzakl1 + doplatky20;
        zaloha_dp = pdp + pdp_r4;
    } else {
        zakl_dp = pzakl1 + doplatky07 + doplatky08 + pojist_r2 + pojist_r5;
        zaloha_dp = pdp + pdp_r4 + pdp_r5;
    }
}

// The result is a snapshot: later changes to the figures do not reach it. The names are the
// contract with the layouts, so a renamed key must be renamed there too. Whole numbers are passed
// as Decimal, dates and the flag as their own kinds.
expr::Variables IncomeFigures::variables() const
{
    expr::Variables v;
    const auto n = [&v](const char* name, const Decimal& d) { v.set(QString::fromLatin1(name), Value(d)); };
    const auto t = [&v](const char* name, const QString& s) { v.set(QString::fromLatin1(name), Value(s)); };
    n("qcislo", Decimal(qcislo));
    n("qrok", Decimal(qrok));
    n("pzakl", pzakl);
    n("pzakl1", pzakl1);
    t("tx_mesice", tx_mesice);
    n("doplatky20", doplatky20);
    n("doplatky07", doplatky07);
    n("doplatky08", doplatky08);
    n("pojist_r2", pojist_r2);
    n("pojist_r5", pojist_r5);
    n("zakl_dp", zakl_dp);
    n("pdp", pdp);
    n("pdp_r4", pdp_r4);
    n("pdp_r5", pdp_r5);
    n("zaloha_dp", zaloha_dp);
    n("dp_bonus", dp_bonus);
    n("odstupne", odstupne);
    n("tx_15a", tx_15a);
    n("tx_15b", tx_15b);
    n("tx_15c", tx_15c);
    n("tx_15d", tx_15d);
    n("tx_15e", tx_15e);
    n("tx_zivpoj", tx_zivpoj);
    n("podepsal", Decimal(podepsal));
    n("cely_rok", Decimal(cely_rok));
    t("tx_roko", tx_roko);
    t("tx_mesiceo", tx_mesiceo);
    t("tx_solid", tx_solid);
    t("tx_sleva", tx_sleva);
    t("obd_ztpp", obd_ztpp);
    t("pop_ztpp", pop_ztpp);
    t("obd_sk", obd_sk);
    t("pop_sk", pop_sk);
    t("obd_ur", obd_ur);
    t("pop_ur", pop_ur);
    n("vol_zuctovani", Decimal(vol_zuctovani));
    n("vol_uroky", Decimal(vol_uroky));
    n("preplatek", preplatek);
    n("bonus", bonus);
    n("prepl_kon", prepl_kon);
    n("dopl_kon", dopl_kon);
    v.set(QStringLiteral("pr_dne"), Value(pr_dne));
    v.set(QStringLiteral("bon_dne"), Value(bon_dne));
    n("zakl_sn_15_5", zakl_sn_15_5);
    n("zakl_sn_15_6", zakl_sn_15_6);
    n("zakl_sn_15_a", zakl_sn_15_a);
    n("zakl_sn_15_b", zakl_sn_15_b);
    n("zakl_sn_15_c", zakl_sn_15_c);
    n("zakl_sn_15_d", zakl_sn_15_d);
    n("zakl_sn_15_e", zakl_sn_15_e);
    n("radek18", radek18);
    n("pspm", pspm);
    n("pzpm", pzpm);
    n("zaklad_sp", zaklad_sp);
    n("zaklad_zp", zaklad_zp);
    t("tx_sleva15a", tx_sleva15a);
    t("tx_sleva15b", tx_sleva15b);
    t("tx_sleva15c", tx_sleva15c);
    t("tx_sleva15d", tx_sleva15d);
    t("tx_sleva15e", tx_sleva15e);
    v.set(QStringLiteral("tx_15nezadano"), Value(tx_15nezadano));
    return v;
}

QString incomeLayout(int year)
{
    switch (year) {
    case 2012:
        return QStringLiteral("potvrz19");
    case 2013:
        return QStringLiteral("potvrz21");
    case 2014:
        return QStringLiteral("potvrz22");
    default:
        break;
    }
    // 2012 to 2014 were answered by the switch, so this catches only earlier years; the caller
    // treats the empty name as nothing to print.
    if (year < 2015)
        return {};
    // 2018 gives 23 + 2018 - 2015 = 26, thus "potvrz26". Years after 2025 are held at 2025 and
    // share "potvrz33".
    return QStringLiteral("potvrz") + QString::number(23 + std::min(year, 2025) - 2015);
}

int detipRadky(int year) { return year <= 2014 ? 5 : 4; }

}  // namespace dufo::certificates
