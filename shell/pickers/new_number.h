#pragma once
// The number of a new record: the check of a typed employee number against the employee table.

#include <QString>
#include <QtGlobal>

namespace dufo {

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

}  // namespace pickers
}  // namespace dufo
