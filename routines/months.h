#pragma once
// The month text of the certificates and registrations: twelve month flags written as runs of
// month numbers, "1-3,6,9" for January to March, June and September.

#include <QString>
#include <array>

namespace dufo {

// lnPole: the flags of the months 1 to 12 at the indexes 1 to 12 (index 0 and 13 unused, the
// 13th always ends the last run). A run of one month is the month alone, a longer one its first
// and last month joined by "-"; runs are joined by ",", no blanks; empty when no flag is set.
QString tx_mesice(const std::array<bool, 14>& lnPole);

// The same over twelve flags, January at index 0.
QString tx_mesice12(const std::array<bool, 12>& months);

}  // namespace dufo
