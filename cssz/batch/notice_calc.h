#pragma once
// The computations of the 2022 notice editor on its record: the average net monthly earnings of
// chapter 9 (vyp_cisty) and the severance multiple (nasobek_o), and the text of a kind of activity
// for the printed notices (vrat_cinnost).

#include <QDate>
#include <QString>

namespace dufo {
class PracTables;
class WorkArea;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

// The quarter's hourly average of the employee (PRAC, positioned here by the employee number)
// for the period of the end date (the current period `dobdz` without one), the monthly gross
// from it and the net month the payroll computes for that gross in the current period, less the
// child tax bonus. Without an average "Není vypočtený hodinový průměr za dané čtvrtletí!" is
// shown and the computation goes on from 0. False when the employee is not in PRAC.
bool vyp_cisty(onz::cssz& z, PracTables& prac, WorkArea& pracArea, qint64 employee, int dobdz);

// The severance multiple un_mltzpa for an employment relation with a payment that belongs to the
// employee: from the employee's start to the end (today without one), the end day counted as a
// day of the employment: "1" under a whole year, "2" from one whole year, "3" from two; blank
// otherwise and without a start date.
QString nasobek(const QDate& start, const QDate& end, const QDate& today);
void nasobek_o(onz::cssz& z, WorkArea& pracArea, qint64 employee, const QDate& today);

// The code, " - " and its text; the code alone without a text; empty for an empty code.
QString vrat_cinnost(const QString& code);

}  // namespace dufo::cssz
