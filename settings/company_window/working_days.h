#pragma once
// The recount of the current period's weekdays and weekday public holidays that the company
// settings window does on saving (nast_dny).

#include "routines/calendar.h"

#include <QString>

#include <optional>

namespace dufo {

class WorkArea;

// Weekdays (Monday to Friday) of the period's month and the entries of `dsvat` among them;
// nullopt for a month-13 period (its 20 and 0 stay) or an invalid period.
std::optional<WorkingDays> recountDays(int dobdz, const QString& dsvat);

// nast_dny: recounts from DOBDZ and DSVAT of the current row of DOD (the buffer when buffered)
// and replaces DNUM and DNUS, each only when it differs. False when a value could not be
// written (lastError of the area).
bool nast_dny(WorkArea& dod);

}  // namespace dufo
