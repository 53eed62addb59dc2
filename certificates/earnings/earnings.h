#pragma once
// The earnings certificates of the certificate hub for one employee: the average gross and net
// monthly earnings of a range (r2potvrz), the gross, net and hours of each period of a range
// (r3potvrz), the figures of the labour-office confirmation (the dialogs fmup_2012 and
// fmup_2019) and of the garnishment confirmation for the social-security administration (the
// dialog fmexcssz). Nothing is stored: the figures are handed to the layout or the dialog.
//
// The hub calls, for its chosen employee:
//     prumerny_vydelek(hub)          "Průměrný hrubý a čistý měsíční výdělek:"  (prints r2potvrz)
//     cisty_vydelek(hub)             "Hrubý a čistý měsíční výdělek:"           (prints r3potvrz)
//     up_2012(hub) / up_2020(hub)    "Pro úřad práce - pro dávky PvN:"          (earnings/ui)
//     potvrcssz(hub)                 "Potvrzení exekucí pro ČSSZ"               (earnings/ui)

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
class WorkArea;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::certificates {

// What the certificates read of the hub: its data session (PRAC ordered by CCIS, DOD, ROKDATA
// and TRVDATA open), its payroll object, the chosen employee and the range of periods.
struct HubState {
    AppState& app;
    DataSession& session;
    PracTables& prac;
    qint64 cprac = 0;  // the chosen employee; 0 none
    int obd1 = 0;      // YYYYMM
    int obd2 = 0;
    int rok = 0;
    // Puts the focus on the hub's employee number (null in a test).
    std::function<void()> focusEmployee;
};

// The average number of weeks in a month.
Decimal prum_mes();
// The net month that the payroll object computes for `hruba` as the gross and both insurance
// bases (tax computed, in employment, certificate mode), rounded to whole crowns, less the child
// tax bonus. Loads the employee into the object.
Decimal mesicni_cista(PracTables& prac, qint64 employee, const Decimal& hruba);

// "Rozhodné období: Leden 2025 - Březen 2025" with the given prefix.
QString rozsahObdobi(const QString& prefix, int od, int do_);

// --- the average monthly earnings (r2potvrz) and the earnings of each period (r3potvrz)

// What both range certificates hand over: the range, the employee, the hours per working day
// and the caption of the range.
struct RozsahVydelku {
    int qood = 0, qodo = 0;
    qint64 qprac = 0;
    Decimal qhodd;
    QString qobdobi;
    std::shared_ptr<expr::Variables> variables() const;
};

struct PrumernyVydelek : RozsahVydelku {
    Decimal lnPrumer, mes_hruba, mes_cista;
    std::shared_ptr<expr::Variables> variables() const;
};
// The figures and VYPOC_PRUM; nullopt with "Nenalezen pracovník." when the employee is not in
// PRAC. Hours per day of 0 or less show "Nezadán počet hodin / den." and compute on.
std::optional<PrumernyVydelek> prumernyVydelek(HubState& hub);
// ... with VYPOC_PRUM current, printed as r2potvrz. False when nothing was printed (tiskw).
bool prumerny_vydelek(HubState& hub);

using CistyVydelek = RozsahVydelku;
// CURR_RD1 (obdobi, hodiny, hruba, cista by period) of the employee's stored rows of the range,
// left open and current on its first row.
WorkArea* curr_rd1(DataSession& session, qint64 employee, int od, int do_);
std::optional<CistyVydelek> cistyVydelek(HubState& hub);
bool cisty_vydelek(HubState& hub);

// --- the labour-office confirmation

// The hand-over values of up_2012 / up_2020, shown and edited by the dialog in place.
struct UpValues {
    qint64 qcislo = 0;
    QDate pdatod, pdatdo, ppdatum;
    int up_verze = 2012;
    Decimal lnPomer{1}, lnOdstupne{1}, lnBylo{2}, lnUkonc{1}, lnVyplaceno{1}, lnNasobek{3};
    QString lcDuvod, lcExekuce1, lcExekuce2;
    QDate ldD1_od, ldD1_do, ldD2_od, ldD2_do, ldD3_od, ldD3_do, ldD4_od, ldD4_do;
    int lnObdK = 0;
    Decimal hprum, qhodd, mes_hruba, mes_cista;
    std::shared_ptr<expr::Variables> variables() const;
};
// The period of the end of employment: the current period without an end date, else the
// period of the end date but never later than the current period.
int obdobiKonce(const QDate& cdatk, int dobdz);
// The field of the quarterly hourly average for the month of a period (CPRUH1 for 1-3 and 13).
QString ctvrtletniPrumer(int period);
// The values of the employee current in PRAC (the hub's chosen one). nullopt with "Nejprve
// vyberte pracovníka (např. dvojklikem myši)." (focus to the employee number) when none is
// chosen, or without a message when the employee is not in PRAC.
std::optional<UpValues> upHodnoty(HubState& hub, int verze);

// --- the garnishment confirmation for the social-security administration

// The non-garnishable amount of a current period: the basic part A, the part B a dependant and
// the total A + dependants × B raised to whole crowns.
struct Nezabavitelna {
    Decimal a, b, celkem;
};
Nezabavitelna nezabavitelna(const Decimal& ex_zm, const Decimal& ex_nnb, int dobdz, int poc_osob);
// The period before a period (December of the previous year before a January).
int predchoziObdobi(int period);

struct CsszValues {
    Decimal pom_obd_cssz;  // YYYYMM
    Decimal qcastka, qnezabav, pom_upl, pom_zach;
    QString pom_mes, pom_rok, pom_popis;
    std::shared_ptr<expr::Variables> variables() const;
};
// POTV_CSSZ of the chosen employee (left open) and the values of its dialog.
std::optional<CsszValues> potvCssz(HubState& hub);

}  // namespace dufo::certificates
