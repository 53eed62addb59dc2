#pragma once
// The list of the extraordinary 2009 social-insurance premium discount of the print panel's
// period, one row per employment (SLEVY): the person's qualifying assessment base on his main
// employment, the discount computed from it and whether it is claimed on this employment;
// printed (R_SLEVASP) or exported as a spreadsheet.
//
// The runtime's spreadsheet copy of the older Excel format cannot be written here: the export is
// the plain spreadsheet copy (platform/xlsx), an .xlsx workbook with a header row of the column
// names.

#include "platform/value/decimal.h"

#include <QString>

namespace dufo {
class WorkArea;
namespace outputs {
class tiskv;
}
}

namespace dufo::cssz {

// SLEVY of the panel's period in the panel's session (an open one is closed first), from VYPLATY,
// PRAC0 and PRAC loaded there; ordered by main employment and employee. Null, with the session's
// error set, when a table is missing.
WorkArea* vypocet_slevy(outputs::tiskv& panel);

// The list printed, or with lbEXPORT written to the spreadsheet file asked for first.
void t0sp_sleva(outputs::tiskv& panel, bool lbEXPORT);

// The difference to 27 100 and the discount of a person's qualifying base total.
struct Sleva09 {
    Decimal rozdil, sleva;
};
Sleva09 sleva09(const Decimal& celk_zakl);

}  // namespace dufo::cssz
