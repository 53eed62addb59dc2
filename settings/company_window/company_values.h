#pragma once
// The company settings window's work beyond editing: the row it creates when a settings table
// has none, the guaranteed pay of 2025 and the recomputation of every employee's child credit.

#include <QString>

namespace dufo {

class vq_proc;
class WorkArea;

// Appends an empty row and stores it at once when the table has none (also when the area is
// buffered). False when it could not be stored (lastError of the area).
bool ensureOneRow(WorkArea& area);

// Writes the guaranteed pay of groups 1 to 4 of 2025 into the current row of DOD (the buffer
// when buffered): DMZAR1..4 20800, 24960, 29120, 33280 and DMZARH1..4 124.40, 149.30, 174.20,
// 199.10. Groups 5 to 8 are not touched.
bool guaranteedPay2025(WorkArea& dod);

// The button "Nastavit": asks (Yes the default) and, on Yes, sets CDAN_ZV of every row of PRAC
// in the current data session, in record order: 0 when CDATK lies in a period before `dobdz`,
// else the child credit of the employee for `dobdz` with the credits of DOD's current row
// (storeChildCredit, which writes DETI too). The writes are immediate. A row that cannot be
// written is reported and keeps its old value; the rest go on. Returns whether the user
// answered Yes.
bool nastavChildCredits(vq_proc& vq, int dobdz);

}  // namespace dufo
