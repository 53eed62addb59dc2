#pragma once
// The isolation allowance of a quarantine (prepoc_iz): on top of the wage compensation of a 641
// item the employer pays the difference between 90 % of the average earnings for the hours the
// employee would have worked and the compensation for those hours, at most 370 crowns a calendar
// day, for at most 14 calendar days of one quarantine across periods. It works on the item's
// record object in place (IZ_OD, IZ_DO, DNU_IZ_P, DNU_IZ_Z, HOD_IZ_P, DCAST_NAH, DCASTIZ_90,
// IZ_DEN, DCASTKA_IZ, RUCNE_IZ) with the averages DPRUM and DPRUM_RED that prepocet computed.
//
// In hand-entry mode (RUCNE_IZ) the days and hours stay as typed and only the amounts follow.
// The allowance is rounded down to whole crowns; a negative difference pays nothing. An item of
// another period than the open one is left as it was paid.

#include "platform/value/decimal.h"

namespace dufo {
struct Holidays;
}

namespace dufo::sickness {

class nemoc2009;

// With the employee's daily hours and the company's holidays handed in.
void prepoc_iz(nemoc2009& item, const Decimal& chodd, const Holidays* holidays);
// With the daily hours CHODD of the item's employee in PRAC (0 when he is not there) and the
// holidays of DOD, from the item's data session.
void prepoc_iz(nemoc2009& item);

}  // namespace dufo::sickness
