#pragma once
// The monthly tax advance of the payroll engine, for the callers that redo it on stored rows.

#include "platform/value/decimal.h"

namespace dufo {

// The part of a month's income (already rounded up to hundreds) above three times the average
// wage, taxed at the higher rate; 0 when the income stays below that limit.
Decimal highIncomePart(const Decimal& income, const Decimal& prumMzda);

// The advance on a tax base: 15 %, with `high` of it at 23 %, rounded up to whole crowns; 0 for a
// base of 0 or less.
Decimal taxAdvance(const Decimal& base, const Decimal& high);

}  // namespace dufo
