#pragma once
// The monthly tax advance of the payroll engine, for the callers that redo it on stored rows.

#include "payroll/compute/rates.h"

namespace dufo {

// The part of a month's income (already rounded up to hundreds) above the limit of the higher
// band (three times the average wage), taxed at the higher rate; 0 when the income stays below it.
Decimal highIncomePart(const Decimal& income, const Decimal& prumMzda, const rates::Rates& r);

// The advance on a tax base: 15 %, with `high` of it at 23 % (a period with the higher band),
// rounded up to whole crowns; 0 for a base of 0 or less.
Decimal taxAdvance(const Decimal& base, const Decimal& high, const rates::Rates& r);

}  // namespace dufo
