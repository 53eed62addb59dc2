#pragma once
// Exact whole-crown quotients for the shares of the payroll.

#include "platform/value/decimal.h"

#include <algorithm>

namespace dufo {

// a / b rounded down to a whole number, exactly (no rounding of the quotient first); 0 when b
// is 0.
inline Decimal floorQuotient(const Decimal& a, const Decimal& b)
{
    if (b.isZero())
        return Decimal(0);
    const int scale = std::max(a.scale(), b.scale());
    Decimal::Mantissa x = a.withScale(scale).mantissa();
    Decimal::Mantissa y = b.withScale(scale).mantissa();
    if (y < 0) {
        x = -x;
        y = -y;
    }
    Decimal::Mantissa q = x / y;
    if (x % y != 0 && x < 0)
        --q;
    return Decimal::fromMantissa(q, 0);
}

}  // namespace dufo
