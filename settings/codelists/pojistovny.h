#pragma once
// The health-insurer editor's rules over POJ.

#include "records/poj.h"

#include <QString>

namespace dufo {

class WorkArea;

namespace codelists {

// The variable symbol and the insurer code apply to health insurers only: rows that are
// neither a pension fund nor a pension-saving company.
inline bool symbolyPovoleny(bool jdpp, bool duchSp) { return !jdpp && !duchSp; }

// The list paints pension funds and pension-saving companies light green.
inline bool zvyraznena(bool jdpp, bool duchSp) { return jdpp || duchSp; }

// "Uložit": the detail's fields into the current row, disabled ones included; the number and
// the export folder are not written.
bool ulozPojistovnu(WorkArea& poj, const rec::POJ& shown);

// The export folder chosen in the folder dialog, written into the current row at once.
bool ulozExportniAdresar(WorkArea& poj, const QString& folder);

}  // namespace codelists
}  // namespace dufo
