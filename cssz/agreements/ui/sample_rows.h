/*
 * Supplies two fixed report rows, one with an agreement that starts and ends in the same month and
 * one with an open end.
 */
#pragma once
// The rows the pictures of the report's windows show.

#include "cssz/agreements/pom_dpp.h"

#include <vector>

namespace dufo::cssz {

inline std::vector<DppRow> sampleRows()
{
    DppRow a;
    a.recno = 1;
    a.prac = 41;
    a.prijmeni = QStringLiteral("Dvořáková");
    a.jmeno = QStringLiteral("Kateřina");
    a.crodc = QStringLiteral("905512/1234");
    a.cnar = QDate(1990, 5, 12);
    a.id_pohlavi = QStringLiteral("Z");
    a.cnarm = QStringLiteral("Brno");
    a.cpojz = 111;
    a.cstatp = QStringLiteral("CZ");
    a.cdatz = QDate(2025, 11, 3);
    a.cdatk = QDate(2025, 11, 20);
    a.nv_dpp = a.sv_dpp = true;
    a.hruba = Decimal::parse(u"12500.50").value_or(Decimal());
    // The second row starts as a copy, so a field set above and not reassigned below, such as
    // cnarm or cstatp, appears in both.
    DppRow b = a;
    b.recno = 2;
    b.prac = 42;
    b.prijmeni = QStringLiteral("Šimek");
    b.jmeno = QStringLiteral("Tomáš");
    b.crodc = QStringLiteral("880101/0001");
    b.cnar = QDate(1988, 1, 1);
    b.id_pohlavi = QStringLiteral("M");
    b.cpojz = 207;
    b.cdatz = QDate(2025, 1, 1);
    // Clears the end date copied from the first row.
    b.cdatk = QDate();
    b.nv_dpp = b.sv_dpp = false;
    b.v_dpp = true;
    b.ckod_dpp = QStringLiteral("U");
    b.hruba = Decimal(4000);
    return {a, b};
}

}  // namespace dufo::cssz
