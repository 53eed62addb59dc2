#pragma once
// Job classifications: the code list of ZARAZENI, where the picker starts, and what the card
// stores of the chosen row.

#include "settings/codelists/codelist.h"

#include <QString>

namespace dufo {

class WorkArea;

namespace employees {

// ZARAZENI as a code list: number CISLO, name POPIS; a new or restored row gets a new ID.
codelists::CodeList zarazeniList();

// Orders the table by CISLO and goes to the first row whose trimmed description equals `text`
// (blank: the first row; none: the first row as well).
void najdiZarazeni(WorkArea& zarazeni, const QString& text);

// What the card writes into PRAC from the current row: CZAR (the trimmed description cut to
// 30 characters) and IS_CZISCO (the number with leading zeros to five digits).
struct Zarazeni {
    QString czar;
    QString isCzisco;
};
Zarazeni vybraneZarazeni(WorkArea& zarazeni);

}  // namespace employees
}  // namespace dufo
