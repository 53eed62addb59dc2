#pragma once
// The time units of attendance files.

#include "platform/value/decimal.h"

namespace dufo::attendance {

// HHMM (hours x 100 + minutes) to quarter hours: minutes under 8 add 0, under 23 0.25, under 38
// 0.5, under 53 0.75, from 53 a whole hour. A negative value gives 0.
Decimal quarterHoursFromHhmm(const Decimal& hhmm);
// Minutes to the nearest quarter hour (7 minutes give 0, 8 give 0.25). A negative value gives 0.
Decimal quarterHoursFromMinutes(const Decimal& minutes);

}  // namespace dufo::attendance
