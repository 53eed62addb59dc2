#pragma once
// The report layouts of wage components (NAST_SEST): the check of a component list, the number
// of a new layout, and the save of a layout's detail.

#include <QString>

#include <array>

namespace dufo {
class WorkArea;
}

namespace dufo::linecosting {

// "Zadejte seznam mzdových složek oddělených čárkami!"
QString kontrolaZprava();

// An empty or blank list passes; any other must be numbers separated by commas.
bool kontrola(const QString& list);

// The highest ID of the table, deleted rows included, plus one; 1 for an empty table.
int noveId(WorkArea& nast);

struct SestavaUdaje {
    QString popis;
    std::array<QString, 4> csl, nsla, nslb;
};

// "Uložit": the lists are checked in order; the index of the first that fails (0 to 3), and
// then nothing is written; -1 once the row is written; -2 when the write failed.
int ulozSestavu(WorkArea& nast, const SestavaUdaje& u);

}  // namespace dufo::linecosting
