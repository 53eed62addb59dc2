#pragma once
// The year-opening programs pk2012 ... pk2025 as one routine: the menu's "Nastavení hodnot roku
// 2025" runs pk2025. Refused while a window is open; asks, offers the structure repair and the
// reindex, checks the company, then writes the year's values in one transaction over the tables
// it changes. The pieces the year close shares are here too.

#include "dictionary/repair.h"

#include <QString>

namespace dufo {

struct AppState;
class WorkArea;

// The year opening of `year` (one the program holds); false when refused, declined or failed.
bool pkYear(AppState& app, const RepairShell& shell, int year);
inline bool pk2025(AppState& app, const RepairShell& shell) { return pkYear(app, shell, 2025); }

// "Nastavit počáteční hodnoty pro rok 2025 ?" (Yes the default). Any answer but Yes shows
// "Údaje nebyly nastaveny." followed by `declined` (when not empty) and gives false.
bool askYearOpening(AppState& app, int year, const QString& declined = QString());
// The structure repair and the reindex of the company tables, each after its own question; the
// tables of the service object's session are closed before and after.
void offerRepair(AppState& app);
// Whether the settings row's table has VER_STRU as a number.
bool hasNumericVerStru(WorkArea& dod);

}  // namespace dufo
