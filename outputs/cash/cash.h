#pragma once
// The cash outputs of a period: the pay lists of the pay-out (component 900 of the employees not
// paid to an account, "r0vyplat") and of the regular advances ("r1vyplat"), and the breakdown of
// that cash into the company's notes and coins, per employee ("r0minc") or in total ("r1minc").
// Every list takes the panel's employee range and pay centre, and orders by the panel's sort.

#include "settings/lists.h"

#include <QString>

namespace dufo {

class WorkArea;

namespace outputs {

class tiskv;

// --- result sets, from PRAC0 and VYPLATY as the panel has loaded them (null on a failure,
//     with the session's error)

// The pay list: "VYPL" (every column of the rows of component 900, the centre replaced by the
// employee's, plus CPRI the name) or, with `zaloha`, "ZAL" (CSTR, CCIS, CPRI, CJME, CZAL of the
// employees with an advance). Related to STR by the centre and VYPL also to PRAC0.
WorkArea* payListRows(tiskv& panel, bool zaloha);

// MINC: one row per employee paid in cash (`dobirka`: a pay-out above 0; else a regular advance)
// with the count of each of the 15 slots of `d`. Related to PRAC0 and STR.
WorkArea* coinRows(tiskv& panel, bool dobirka, const Denominations& d);
// MINCC: the 15 slots in slot order with the sum of their counts over MINC.
WorkArea* coinTotals(tiskv& panel, const Denominations& d);

// The company's denominations: DODM's row, the defaults when it is not open or has no row.
Denominations panelDenominations(tiskv& panel);

// "- DOBÍRKA" or " - ZÁLOHA".
QString coinCaption(bool dobirka);

// --- the printed outputs over what the panel has loaded (result sets closed afterwards)
void printPayList(tiskv& panel, bool zaloha);
void printCoins(tiskv& panel, bool dobirka, bool celkem);

// --- the panel's buttons: load the period, then print
// vyplatnice(_zaloha): the advance list (PRAC0 only) or the pay-out list.
void vyplatnice(tiskv& panel, bool zaloha);
// mincovka(dobirka, celkem): the breakdown of the pay-out or of the advances, per employee or in total.
void mincovka(tiskv& panel, bool dobirka, bool celkem);

}  // namespace outputs
}  // namespace dufo
