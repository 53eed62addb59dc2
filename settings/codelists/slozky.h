#pragma once
// The wage-component editor's rules: what the detail page shows of a row of SLM, which of its
// controls are enabled, what a save writes, and the recalculation of the month's rows.

#include "records/slm.h"

#include <QString>

namespace dufo {

class vq_proc;
class WorkArea;

namespace codelists {

// The type option (1..7) of a letter of LTYP: P 2, H 3, D 4, M 5, N 6, F 7, anything else 1 (S).
int typOption(const QString& ltyp);
// The letter of an option: 1 S, 2 P, 3 H, 4 D, 5 M, 6 N, 7 F.
QString typLetter(int option);

// The dependent state of the detail page for a component number and a type option.
struct SlozkaStav {
    QString jednotka;     // unit label beside the rate
    bool procenta;        // the percent base: type P within 200-399
    bool otazka;          // the recalculation check box: type H
    bool ucty2;           // the second account pair: 500, 550, 641
    QString ucty2Label;   // "Jen důch.poj." (500, 550), "1/2 odeč.náhrady" (641), else empty
    bool priznaky;        // the four flags of 402-429
    bool odmena;          // the bonus period of 200-399
};
SlozkaStav nastav(int lcis, int option);

// What the detail page shows of the current row: the fields that do not apply to the number
// (and type) shown as 0 or false.
rec::SLM nactiSlozku(WorkArea& slm);
// The fields that are disabled for the row's number and type set to what they show.
void uprav(rec::SLM& r);

// "Uložit": writes the detail into the current row of SLM (disabled fields as they show). When
// the stored row asks for it and the component is hourly, asks "Přepočítat složku mzdy v
// aktuálním měsíci?" and on Yes recalculates the month's rows (prepocitej). False when the
// row could not be written.
bool ulozSlozku(vq_proc& vq, WorkArea& slm, WorkArea* mesdata, rec::SLM shown);

// Recalculates the hourly rows of component `lcis` in MESDATA: a row with hours whose rate is
// the component's old rate takes the new rate; every row with hours gets the amount hours
// times its rate rounded to whole crowns. Rows without hours and rows that keep an employee's
// own rate keep their rate; rows without hours keep their amount. The number of rows changed,
// or -1 when a write failed.
int prepocitej(WorkArea& mesdata, int lcis, const Decimal& oldRate, const Decimal& newRate);

}  // namespace codelists
}  // namespace dufo
