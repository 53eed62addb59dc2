#pragma once
// duch_spor, an operation of the print panel of one period: the employees with pension savings
// and their premium of the period in xDUCH_SPOR (left open in the panel's session), printed on
// R1DUCH_SPOR or written as the monthly report PDSHL1, or with the panel's chk_nasledne as the
// subsequent report PDSNA1.
//
// The rows: every computed row of components 400 (gross, hruba), 497 (social-insurance base
// after the cap, ZAKLAD), 555 (premium, ZALOHA), 792 (not remitted, with its sign turned) and 892
// (overpaid), these two summed into PREPLATEK; every employee of PRAC0 who is no agency worker,
// has pension savings and was employed in the period is listed also without rows. Only
// employees of PRAC0 with pension savings are listed, numbered in ascending employee number;
// the amounts are whole crowns.

#include <QDate>

#include <functional>

namespace dufo {
class WorkArea;
}

namespace dufo::outputs {
class tiskv;
}

namespace dufo::tax::pension {

// The date dialog of the print ("Zadejte datum hlášení", today by default); an empty date when
// the user answered " ne".
using DatumHlaseni = std::function<QDate()>;

// xDUCH_SPOR of the panel's period from its VYPLATY and PRAC0 (loaded here); null when they
// could not be made (the message shown).
WorkArea* vytvorDuchSpor(outputs::tiskv& panel);

// The operation: print (no file wanted) with ldDatum1 from `datum`, ordered by surname and first
// name when the company sorts by name, else by employee number; or the file, proposed as
// PDSHL1_<period>_<short name>_<date>.xml (PDSNA1_... for a subsequent report). True when printed
// or written.
bool duch_spor(outputs::tiskv& panel, bool soubor, const DatumHlaseni& datum = {});

}  // namespace dufo::tax::pension
