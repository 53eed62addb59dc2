#pragma once
// Wage costs of the panel's period per production line: gross pay, the employer's insurance and
// its discount, net pay, worked hours and up to four columns of components that a saved report
// setting (NAST_SEST) names. Printed with "rvykstr" or written to a spreadsheet.

#include "settings/lists.h"

#include <QString>

#include <array>

namespace dufo {
class DataSession;
}

namespace dufo::outputs {

class tiskv;

// The four user columns of a NAST_SEST row: the component lists and the two heading lines.
struct SestavaColumns {
    std::array<ComponentList, 4> lists;
    std::array<QString, 4> nadpisA, nadpisB;
};

// The row of NAST_SEST (open in the session) whose ID is `id`; empty columns for 0, for an ID
// that is not there or without the table.
SestavaColumns sestavaColumns(DataSession& session, qint64 id);

// "SKUTEČNOST" for a period before the company's current one, "PŘEDBĚŽNĚ" otherwise.
QString naklNadpis(int period, int currentPeriod);

// NAKLS in the panel's session from its VYPLATY and PRAC0 (both already built), the current
// PRAC and LINKY: one row per line, ordered by line. False when the result sets are not there.
bool nakl_linek_data(tiskv& panel, const SestavaColumns& columns);

// The row "Mzdové náklady linek:": with `_export` the file question first (nothing chosen: no
// work), then the period through the panel, NAKLS, and the print or the spreadsheet.
bool nakl_linek(tiskv& panel, bool _export);

}  // namespace dufo::outputs
