#pragma once
// The panel's two sick-pay lists over PNEMD: the compensation list (component 641, layout
// r0nem_nahr) and the list of every sick-pay item of the period (r0nemoc, r0nemocm for a small
// organisation).

#include "routines/calendar.h"

#include <QDate>

namespace dufo::outputs {

class tiskv;

// The days of one item within the month of `period`: calendar days, working days with the
// weekday holidays, and the days from the first compensated day to the end (poc_tisk). An item
// without an end date is open whatever UKON says; without a first compensated day poc_tisk is 0.
struct SickDays {
    int pocet_dnu = 0;
    int pp_dnu = 0;
    int poc_tisk = 0;
};
SickDays sickDays(int period, const QDate& datod, const QDate& datdo, bool ukon, const QDate& den01,
                  const Holidays* holidays = nullptr);

// Builds PNEMD for the panel's period (prac0() first), prints it through tiskw and closes it.
// `nahrady`: the compensation list; else the list of every item. False when it could not be
// built or nothing was printed.
bool nemoc_tisk(tiskv& panel, bool nahrady);

}  // namespace dufo::outputs
