#pragma once
// The print panel tiskv: the period, the employee range, the pay-centre filter, the sort and the
// print options of every output of one period, and the two result sets every output reads,
// PRAC0 (the employee records as of the period) and VYPLATY (the computed rows), built on demand
// once per period. The host windows fmtiskv (open period) and fmarchiv (a past period) set the
// period; each output routine takes the panel and calls vyplaty() or prac0() first.

#include <QList>
#include <QString>

#include <utility>

namespace dufo {

struct AppState;
class DataSession;

namespace outputs {

class tiskv {
public:
    // The panel works in `session` (its host's data session), where the host has opened DOD,
    // DODM, STR, SLM, POJ, PRAC, OPRAC, NAST_SEST, SLEVY_SP, JPLATBY, PRAC_CSSZ and LINKY, and
    // for the open period MESDATA, TRVDATA and NEMDATA.
    tiskv(AppState& app, DataSession& session);

    // The options after Init, sestavy from NAST_SEST, lcis_9999 set to 1.
    void Init();

    // The period is the open one (app.obdobi).
    bool openPeriod() const;

    // PRAC0 for the panel's period unless already built for it.
    void prac0();
    // prac0(), then VYPLATY for the panel's period unless already loaded for it, and `poradi`
    // filled by the sort. Leaves VYPLATY selected.
    void vyplaty();
    // The spreadsheet file question of the panel's exports: `soubor` is the chosen file or empty.
    void vyb_soubor();
    // Weekdays Monday to Friday of the panel's period (holidays not subtracted).
    int dny_v_obdobi() const;

    AppState& app;
    DataSession& session;

    int obdobi = 0;
    int obdobi_o = -1;
    int obdobi_v = -1;
    // Employee numbers are ten digits.
    qint64 prac1 = 0;
    qint64 prac2 = 9999999999LL;
    int qstr = 0;
    int trideni = 1;  // 1 number, 2 surname, 3 pay centre and number, 4 pay centre and surname
    bool dve_na_stranu = true;
    bool bez_prazdnych = false;
    bool tisk_jmeno_prijmeni = true;
    bool tisk_bez_eml = false;
    QList<std::pair<QString, qint64>> sestavy;  // text, NAST_SEST identifier
    qint64 id_sestava = 0;
    QString soubor;
};

}  // namespace outputs
}  // namespace dufo
