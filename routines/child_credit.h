#pragma once
// Monthly child tax credit of one employee for one period.

#include "platform/value/decimal.h"

#include <array>
#include <span>

namespace dufo {

// The credits of the year from the settings row DOD: DZV_DITE1, DZV_DITE2, DZV_DITE3 (N 6),
// for the first, the second, and the third and every further child.
struct ChildCreditRates {
    Decimal dite1;
    Decimal dite2;
    Decimal dite3;
};

// One DETI row of the employee (DCIS = the employee), in the table's order.
// Read: DMANZ, DOOD, DODO, PORADI, ZTPP. Written: DCASTKA, POR01..POR12 (por[0..11]) and
// ZTPP01..ZTPP12 (ztppMonth[0..11]).
struct ChildRow {
    bool dmanz = false;   // the spouse's row: left alone
    int dood = 0;         // first period of the claim, YYYYMM
    int dodo = 0;         // last period of the claim, YYYYMM
    int poradi = 0;       // the child's order
    bool ztpp = false;    // holds the ZTP/P card: the credit is doubled
    Decimal dcastka;      // the child's credit in the last period in which it applied
    std::array<int, 12> por{};
    std::array<bool, 12> ztppMonth{};
};

// Computes the employee's monthly child credit for `period` (YYYYMM) and updates the rows in
// place: DCASTKA of each child valid in the period, and, for months 1 to 12, the month columns
// of that month (order and ZTP/P flag, or 0 and false for a child outside its validity).
// A period YYYY13 tests the validity against December and writes no month column.
// The caller writes the changed rows back to DETI and stores the result in PRAC.CDAN_ZV.
Decimal prepoc_dan_zv(const ChildCreditRates& rates, int period, std::span<ChildRow> rows);

}  // namespace dufo
