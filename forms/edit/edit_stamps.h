#pragma once
// Helpers of the save protocol over one buffered work area: which rows count as changed, and
// the record stamps UZIVAKT (user number) and DATAKT (date and time of the save).

#include <QDateTime>

#include <vector>

namespace dufo {
class WorkArea;
}

namespace dufo::forms {

// The buffered rows that a save writes as a change: new rows not deleted again, and stored
// rows with an edited field (a row that was only deleted or recalled does not count).
std::vector<qint64> changedRowsOf(WorkArea& a);
bool hasChangedRow(WorkArea& a);

// A numeric UZIVAKT field: the conflict messages can name the other user.
bool hasUserStamp(WorkArea& a);
// UZIVAKT numeric and DATAKT a date-time (or date) field.
bool hasStampFields(WorkArea& a);
// Puts the stamps into the current row (buffered); false when a field refused the value.
bool writeStamps(WorkArea& a, qint64 user, const QDateTime& at);

}  // namespace dufo::forms
