#pragma once
// What a settlement pays, written into the employee's monthly wage rows of the open period after
// the print: the tax refund as component 899 and the tax-bonus top-up as component 897, one row
// of each at most, updated in place, removed when its amount is 0. Every question and message
// goes through vq.
//
// Beyond the plain write-back it refuses to write in the period of the year close (month 13),
// whose close empties MESDATA, stops with the error handler at the first change that cannot be
// written (no amounts reported then), and warns when ROKDATA already holds a refund or top-up
// paid in the year after the settlement year, so that a settlement repeated after its payment
// does not pay twice.

#include "tax/settlement.h"

#include <QString>

namespace dufo {
struct AppState;
class DataSession;
}  // namespace dufo

namespace dufo::tax {

enum class Zapis {
    Nic,        // nothing to write, or the clerk answered No
    Zapsano,    // the refund and the top-up written
    Vymazano,   // the old rows of 897 and 899 deleted
    Odmitnuto,  // the open period is month 13: nothing written
    Chyba,      // a change could not be written (reported by the error handler)
};

// The write-back of `r` over MESDATA (and ROKDATA, DOD) of `session`.
Zapis zapisVratky(AppState& app, DataSession& session, const Settlement& r);

// "Vratka DP: " and the refund, " Kč", a line break, "Doplatek bonusu: " and the top-up, " Kč";
// each amount right-aligned in 12 characters with two decimals.
QString vratkaZprava(const Decimal& refund, const Decimal& topUp);
// The refusal in month 13.
QString mesic13Zprava();

// A refund or top-up already paid to the employee in a period of the year after `rok`
// (ROKDATA); component 0 when there is none.
struct Vyplaceno {
    int component = 0;
    int period = 0;
    Decimal amount;
};
Vyplaceno vyplacenoZaRok(DataSession& session, qint64 ccis, int rok);
QString vyplacenoZprava(const Vyplaceno& paid, int rok);

}  // namespace dufo::tax
