#pragma once
// The number of a new record: the check of a typed employee number against the employee table.

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace dufo {

class Table;
class WorkArea;

namespace pickers {

struct NewNumber {
    qint64 number = 0;
    QString waitText;  // "Další volné číslo je N" when the typed number was taken
};

// The typed number, or the first free one above it; 0 typed takes the employee number of the
// row last in the area's present order (filter lifted), which as a taken number moves on to the
// next free one. Deleted rows do not take a number. An empty table leaves 0. The area's filter,
// order and record pointer are as before afterwards.
NewNumber dalsi_volne_cislo(WorkArea& prac, qint64 typed);

// The first row that is not deleted whose CCIS is `n`: through a tag keyed on CCIS alone, else by
// reading the table.
std::optional<std::uint32_t> radekCisla(Table& prac, qint64 n);

}  // namespace pickers
}  // namespace dufo
