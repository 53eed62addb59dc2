#pragma once
// The posting report of the print panel's period (zauctovani, layout R0UCTOP): the ledger lines
// that the payroll engine's posting makes with long notes, by accounting case or by payment,
// summed into POMU by note, side, account and cost centre. Nothing is written.

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::outputs {

class tiskv;

// Whether SLEVY_SP (when open in the session) has a row for the period: the employer's reduced
// base applies.
bool reducedEmployerBase(DataSession& session, int period);

// POMU from UCTOP: `pozn`, `poradi`, `ucet`, `str`, `md`, `dal`, one row per note, side,
// account and centre in that order (credit lines, poradi 0, before debit lines), related by
// `str` to STR when it is open. Left selected; null with the session's error.
WorkArea* buildPostingReport(DataSession& session);

// The messages shown before the report of a period, in order.
QStringList postingNotices(DataSession& session, int period);

// "Zaúčtování 1" (platby false: by accounting case) and "Zaúčtování 2" (by payment).
bool zauctovani(tiskv& panel, bool platby);

}  // namespace dufo::outputs
