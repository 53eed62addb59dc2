#pragma once
// The monthly social-insurance overview of the years up to 2022 from the computed rows of a
// period (VYPLATY) and the employee records as of it (PRAC0): the published values of the form
// (s497, s500, sp09_pojcelk ...), the reduced employer base of 2020 kept in SLEVY_SP, and the
// per-employee lists of those years (R2SOUHRN13, R2SOUHRN09, R2SOUHRN).
//
// Each year's rules:
// - 2016 to 2022 (and the member's own test of the periods): the employer's premium once from the
//   whole base, 25 % up to 201906 and 24.8 % from 201907, plus the corrections 790 - 890;
// - 2013 to 2015: the bases and the employees' premiums split by pension savings (DUCH_SPOR of
//   the employee as of the period), 26 % with the special regime up to 2014;
// - 2012: the whole premium of employer and employees in one sum, each summand rounded up;
// - 2009 to 2011: as 2012, the executives' bases and premiums on the pension-only lines (21.5 %);
// - up to 2008: 26 % of every base, the headcount from the statistic rows -10.
// The employee's kind (executive) and pension savings are read from PRAC0, which is the
// employees as of the panel's period.

#include "platform/value/decimal.h"

#include <QDate>

#include <optional>
#include <vector>

namespace dufo {
class DataSession;
class WorkArea;
namespace expr {
class Variables;
}
}

namespace dufo::cssz {

// The published values of one overview of the years up to 2022, by their names.
struct SpStare {
    int obdobi = 0;
    Decimal s495, s495d, s497, s497d, s500, s500d, s500s, s550, s550d, s501, s501_pocet, s555, s600, s641, s641_2,
        sx94;
    Decimal suma_poj, suma_spno, suma_zakld, suma_pojd, suma_zaklb, suma_pojb;
    Decimal sp09_celkpoc, sp09_pojcelk, sp09_kuhrade, sp09_poczam, sp09_sleva, sp09_rozdil, sp09_msleva;
    QDate sp09_datum;
    bool sp_snizeni = false;
    Decimal sp_snizvz, sp_poc_iz, sp_celk_iz;
    Decimal pocprac;  // up to 2008: employees of the statistic rows -10

    void publish(expr::Variables& into) const;
};

// What the rules read of the company besides the rows.
struct SpFirma {
    int dobdz = 0;         // the company's current period
    bool sp26_11 = false;  // the special regime with the higher rate (2011 to 2014)
};

struct SpStaryPrehled {
    SpStare h;
    // Employee numbers of the rows of old sickness benefits that the year refuses (one per row).
    std::vector<qint64> stare_nemocenske;
};

// The overview values of the period `obdobi` (up to 2022) before its dialog, from VYPLATY and
// PRAC0 of `session`; nullopt (the session's error set) when a table is missing. The reduced
// employer base of the period is read from SLEVY_SP when it is open (2016 and later).
std::optional<SpStaryPrehled> spocitejStary(DataSession& session, int obdobi, const SpFirma& firma,
                                            const QDate& dnes = QDate::currentDate());

// The employer's premium of the rules of 2016 to 2022 on a base: 25 % up to 201906, 24.8 % from
// 201907, rounded up.
Decimal pojistneZamestnavatele16(const Decimal& base, int obdobi);

// The reduced base of the period in SLEVY_SP (its first row of the period); nullopt without one.
std::optional<Decimal> snizenyZaklad(DataSession& session, int obdobi);
// Keeps the period's reduction: a claimed one rewrites the period's row or adds one, an unclaimed
// one deletes the row. False (the session's error set) when SLEVY_SP is not open or the write failed.
bool ulozSnizeni(DataSession& session, int obdobi, bool snizeni, const Decimal& snizvz);

// The totals of an old per-employee list.
struct SpStaryList {
    Decimal suma_zakl, suma_zakl1, suma_zakl2, suma_spno, suma_poj, suma_zakld, suma_pojd, suma_zaklb, suma_pojb,
        sp_snizvz, sum_snizpoj;
    bool sp_snizeni = false;
    void publish(expr::Variables& into) const;
};

// The layout of the list of a year: R2SOUHRN13 from 2013, R2SOUHRN09 2009 to 2012, R2SOUHRN before.
QString souhrnLayout(int obdobi);

// POM of the list of the period (an open one is closed first), left selected and ordered, totals
// into `out`; null (the session's error set) when VYPLATY or PRAC0 is missing.
WorkArea* vytvorStarySouhrn(DataSession& session, int obdobi, bool a_tridit, const SpFirma& firma, SpStaryList& out);

// POMM of the overview of a small organisation up to 2008: one row per employee of POM that is
// reported, with the kind code, the name, the birth number, MVZ_ANO and the days of the old
// benefits as excused and excluded days. Built from POM of vytvorStarySouhrn.
WorkArea* vytvorPomm(DataSession& session);
// PPOM: POMM's rows ordered by name, for r2socm.
WorkArea* vytvorPpom(DataSession& session);

// The kind code of the small organisation's form: kinds 0, 6 and 9 "0", 1 "1", 2 "3", others "?".
QString druhcin(int cpom);

}  // namespace dufo::cssz
