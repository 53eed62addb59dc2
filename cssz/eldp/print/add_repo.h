#pragma once
// add_repo: one printed field of the overlay that prints a sheet's values into the boxes of the
// authority's pre-printed form. Positions are millimetres of the form from its top left corner;
// the company's printer shifts (EL_VPOZ down, EL_HPOZ right) are added and the result taken at
// 398 layout units a millimetre (not the exact 393.7: the forms were measured so). The field is
// Arial 9 bold, 1700 units high and half a millimetre wider than its length; numbers (type "N")
// are right-aligned.

#include "platform/report/layout.h"
#include "platform/value/decimal.h"

#include <QString>

namespace dufo::cssz::eldp {

inline constexpr int kUnitsPerMm = 398;
inline constexpr int kOverlayFieldHeight = 1700;

// The printer shifts of the company settings, in millimetres.
struct OverlayShift {
    Decimal hpoz;  // EL_HPOZ: to the right
    Decimal vpoz;  // EL_VPOZ: down
};

// Millimetres as layout units (rounded half away).
int formUnits(const Decimal& mm);

// Appends the field to `band` (the overlay's band, whose top is the top of the page).
void add_repo(report::Band& band, const OverlayShift& shift, report::ObjectKind kind, const Decimal& down,
              const Decimal& right, const Decimal& length, const QString& expression, QChar type = u'C');

}  // namespace dufo::cssz::eldp
