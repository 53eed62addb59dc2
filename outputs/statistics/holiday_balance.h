#pragma once
// The holiday of the employees over the twelve-month window of the statistics: what they were
// entitled to, what was left from last year, what they took month by month or had paid out, and
// what is left.

#include "outputs/statistics/statis.h"

#include <QMap>

namespace dufo::outputs {

// A holiday line. Taken holiday by month in m; paid out in proplac, of it in the window's twelfth
// month m12p. With the old holiday kept apart, its days go to the fields ending in s.
struct RadekDovolene : Radek12 {
    Decimal narok, zminula, vycerp, proplac, m12p, zbytek;
    Decimal proplacs, m12ps, vycerps, zbyteks;
    std::array<Decimal, 12> ms{};
};

// How the stored holiday rows count: all in days, all in hours, or the new holiday in hours and
// the old one (DOVOL_S) in days kept apart.
enum class JednotkyDovolene { Dny, Hodiny, StaraZvlast };

// The lines of the window of obd3 by employee: the employees of PRAC0 as of the window's last
// period that the filters and the state keep, with the stored rows of the holiday components of
// the company (DDOV taken, DDOVP paid out). For a calendar year that ends in the period PRAC0 was
// made for the balance is left from the employee record (less December's holiday when PRAC0 is of
// December); otherwise only what was taken in the window. False (wait text cleared) without PRAC0.
bool radkyDovolene(statis& st, JednotkyDovolene jednotky, QMap<qint64, RadekDovolene>& rows);

}  // namespace dufo::outputs
