#pragma once
// The monthly social-insurance overview of 2023, 2024 and 2025 from the computed rows of a
// period (VYPLATY) and the employee records as of it (PRAC0): the lines of the form, the list of
// the employees of the employer's discount (PRAC_SLSP) and the checks of that list.
//
// Each employee's base bears one employer rate, as the payroll computes it: from 2025 the
// fourth category's before the rescuers' when both flags are set, so that no base is taken from
// line A twice. In 2023 and 2024 the form has no line of the fourth category, and the rescuers'
// flag alone moves a base to line B.

#include "cssz/overviews/prehled_sp.h"

#include <QDate>
#include <QStringList>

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

// The published values of one overview (the lines of the form).
struct SpHodnoty {
    int rok = 2025;
    Decimal sp23_01, sp23_02, sp23_03, sp23_04, sp23_05, sp23_06, sp23_07, sp23_08, sp23_09, sp23_10, sp23_11;
    Decimal sp25_03, sp25_04, sp25_08, sp25_09, sp25_10;
    QDate sp23_datum;

    // The values by name (sp23_01 ... sp23_datum; the sp25_ values only in 2025).
    void publish(expr::Variables& into) const;
    // Into the writer's properties p_sp23_01 ... p_sp25_10.
    void predej(prehled_sp& writer) const;
};

struct SpPrehled {
    SpHodnoty h;
    // PRAC_SLSP: the employees counted on line 8, in the order of VYPLATY.
    std::vector<SlspRow> slsp;
    // Employee numbers of the rows of old sickness benefits (one per row).
    std::vector<qint64> stare_nemocenske;
};

// Lines, list and the list's hours and pay, from VYPLATY and PRAC0 of `session` for the period
// `obdobi` (YYYYMM, 2023 to 2025). nullopt (the session's error set) when a table is missing.
std::optional<SpPrehled> spocitejPrehled(DataSession& session, int obdobi, const QDate& dnes = QDate::currentDate());

// The warnings of the discount employees, each "<number>-<surname> <text>", in employee-number
// order; `prum_mzda` the year's average wage.
QStringList kontrolySlevy(std::vector<SlspRow> slsp, const Decimal& prum_mzda);

// PRAC_SLSP in `session` (an open one is closed first), ordered by CCIS, with the tag PORADI of
// the order of the rows.
WorkArea* vytvorPracSlsp(DataSession& session, const std::vector<SlspRow>& rows);

// The text of the old-sickness message of one row.
QString stareNemocenskeText(qint64 ccis);

}  // namespace dufo::cssz
