#pragma once
// The headcounts of the window FMSTATIS: the employees counted at the end of each month of a
// year (poc_prac, r0pocpr) and the average converted headcount of a year (prum_poc) or of a
// closed interval (prum_poc2), both r0prumpoc. None of them exports.

#include "platform/value/decimal.h"

#include <QString>

namespace dufo::outputs {

class statis;

bool poc_prac(statis& st);
bool prum_poc(statis& st);
bool prum_poc2(statis& st);

// One converted headcount: hours of each daily-fund group (8, 7.75 and 7.5 hours a day) over
// `poc` working days, summed; rounded to three places. Zero when poc is 0.
Decimal prepocet(const Decimal& hodiny8, const Decimal& hodiny775, const Decimal& hodiny75, int poc);

}  // namespace dufo::outputs
