#pragma once
// The payroll sheets of a year (the window fmmzdlist): for a range of employees, every wage
// component and statistic line of the closed months of the year month by month, the derived
// lines (total wages accounted 440, tax base 450 before 2008, overtime hours 0, from 2021 the
// holiday lines -4 and -6 in hours and days) and the spouse and children claimed.
//
// Reads ROKDATA, PRAC, DETI and DOD of the session; writes nothing but its result sets:
//   POMP  one row per employee with dependants: CISPRAC, OSOBA1-6, RC1-6, OBD1-6 (slot 1 the
//         spouse, 2-5 children, 6 the overflow)
//   POM   one row per employee and line: PRAC, JMENO (sorting by surname), DSLM, CPOJ, M01-M12
//         and the holiday days M01D-M12D

#include "settings/lists.h"

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::outputs {

struct MzdlistVolby {
    int rok = 0;
    qint64 prac1 = 0;
    qint64 prac2 = 9999999999LL;  // employee numbers are ten digits
    bool prijmeni = false;        // sort by surname
    int pojistovna = 0;           // JCIS of the current insurer; 0 all
};

// The settings the sheets read from DOD.
struct MzdlistNastaveni {
    ComponentList dpres;  // overtime components
    int ddov = 0;         // holiday
    int ddovp = 0;        // paid-out holiday
};

// "2024/01-2024/12"
QString obdobiClaim(qint64 od, qint64 do_);

// POMP from DETI: the claims of the employees in the range that overlap the year.
bool mzdlist_pomp(DataSession& session, const MzdlistVolby& volby);

// POM from ROKDATA and PRAC.
bool mzdlist_pom(DataSession& session, const MzdlistVolby& volby, const MzdlistNastaveni& nastaveni);

// r1mlist / r2mlist before 2021, r1mlist1 / r2mlist1 from 2021 (months / quarters).
QString mzdlistLayout(int rok, bool mesice);

// Both result sets from the settings of DOD, POM selected and related to PRAC (and that to POJ),
// PRAC_CSSZ, SLM and POMP. False when a table is missing.
bool mzdlist_data(DataSession& session, const MzdlistVolby& volby);

// tisk(mesice): mzdlist_data and the
// print with qrok, prac1, prac2, ppres, ddov and ddovp, the result sets closed. True when
// printed.
bool mzdlist_tisk(AppState& app, DataSession& session, const MzdlistVolby& volby, bool mesice);

}  // namespace dufo::outputs
