#pragma once
// The employment certificate of the dialog FMZAPOC "Doplňující údaje pro zápočtový list": the
// values the hub prepares for the chosen employee (the employment's span in years and days, the
// insurer, the kind and term of the employment, the hourly average and gross monthly earnings,
// the last eight sickness spells of the year up to the current period), the dialog's own
// computation of the net average, its fifteen garnishment rows, and the three prints r15zapoc,
// r0zapoc and r0zapoc_pr over the one-row X_TiskZ. Nothing is written to a table.

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
class PracTables;
namespace expr {
class Variables;
}
}  // namespace dufo

namespace dufo::certificates {

struct Nemoc {
    QDate od, doo;
    int dny = 0;
};

struct Srazka {
    QString druh;      // "Výživné", "Výživné-dopl.", "Přednostní", "Nepřednostní"
    Decimal vyse;      // the claim still open
    Decimal srazeno;   // deducted during the employment
    Decimal mesicne;   // the monthly maintenance (type 0 only)
    QString vydal, veritel, cislo_j;
};

struct ZapocetValues {
    qint64 qcislo = 0;
    QDate pdatod, pdatdo;
    int proky = 0, pdny = 0;
    QString dzpoj;
    bool pduch = false;
    Decimal pduchc;
    bool pvol2 = false;
    QDate ppdatum;
    QString pp_druh, pp_doba, pp_uvazek;
    QString dalsdel1, dalsdel2, dalsdel3, kvalif1, kvalif2;
    int vyucn = 0;
    QString prac_doba;
    QString podstup, podchod;
    Decimal hprum, chodd, ccastka, pprumv;
    int druh_vyd = 1;
    QString druh_prace, kvalifikace, doba_1993;
    std::array<Nemoc, 8> nemoc{};
    int ukonct = 1;  // 1 "dohodou"; no field changes it
    QString pukonc;
};

// The text of the manner of ending: 1 "dohodou", 2 "výpovědí", 3 "okamžitým zrušením",
// 4 "zrušením ve zkušební době".
QString ukonct_text(int code);
// "plná" from 7.5 hours a day, else "zkrácená na 7,25 hod.".
QString uvazek(const Decimal& chodd);
// The hourly average of the quarter of `period` (months 1 to 3 and 13 CPRUH1 ...).
int ctvrtleti(int period);

// The hub's preparation for its chosen employee `ccis` (PRAC, POJ, NEMDATA and DOD of `s`); the
// employee's row is current afterwards. False when the employee is not in PRAC.
bool priprav_zapocet(AppState& app, DataSession& s, qint64 ccis, ZapocetValues& z);

// The dialog's logic.
class fmzapoc_logic {
public:
    fmzapoc_logic(AppState& app, DataSession& s, ZapocetValues& values);
    ~fmzapoc_logic();

    // Its own payroll object loaded with the employee, the net average, the employee's row
    // current, the garnishment rows; with one or more of them the information message.
    bool otevri();

    ZapocetValues& z;
    std::array<Srazka, 15> srazky{};
    int pocetSrazek = 0;
    Decimal s550, s560, s590;

    // The years and days from the two employment dates.
    void rokydny();
    // Insurance, tax and the net average (without the tax bonus) from ccastka.
    void vypocet();
    // The days of sickness row `i` (0 to 7); 0 when a date is missing or the first is after the last.
    void nemdny(int i);
    // Deletes sickness row `i`: the rows below move up, the last is emptied.
    void vym_nemoc(int i);

    // "Tisk": r15zapoc, then on yes to "Chcete tisknout přehled neschopností ?" r0zapoc.
    bool tisk();
    // "Potvrz o průměru": r0zapoc_pr.
    bool tiskPrumer();

    // The values the layouts read by name.
    std::shared_ptr<expr::Variables> promenne() const;

private:
    bool print(const QString& layout);
    // DOD the current table again, on its one row.
    void naDod();

    AppState& app_;
    DataSession& s_;
    std::unique_ptr<PracTables> prac_;
};

}  // namespace dufo::certificates
