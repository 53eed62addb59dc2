#pragma once
// What the batch list does to a batch: the confirmation of receipt, which also marks the
// notified starts of employment in PRAC_CSSZ, and the deletion mark.

#include <QDate>

namespace dufo {
class WorkArea;
}

namespace dufo::cssz {

// Which of confirm and delete a batch of state `stav` offers (no batch: neither).
struct Offered {
    bool potvrdit = false;
    bool vymazat = false;
};
Offered offeredFor(bool hasBatch, int stav);

// The current batch row of `cssz` gets state 2 with the date; every notice of action 1 of the
// batch marks its employee's PRAC_CSSZ row (ONZ_ANO true, ONZ_DAT the notice's date) where it was
// not marked; employees without a row are skipped. False when a row could not be written.
bool potvrdit(WorkArea& cssz, WorkArea& csszp, WorkArea& pracCssz, const QDate& date);
// The current batch row gets state 3 with the date; its notices stay.
bool vymazat(WorkArea& cssz, const QDate& date);

}  // namespace dufo::cssz
