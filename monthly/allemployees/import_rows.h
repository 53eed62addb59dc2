#pragma once
// The amounts of one wage component read from a worksheet: the employee number and the amount
// from two columns that the user chooses, rows 1 to 300. A number of 0 (an empty cell, a text
// that is no number) counts as an empty row; the sixth empty row in a row ends the reading and
// is not kept. Texts are read as Czech numbers ("1 234,50" is 1234.50).

#include "platform/sheet/sheet.h"
#include "platform/value/decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::allemployees {

constexpr int kImportRowLimit = 300;
constexpr int kImportEmptyStop = 6;

struct ImportPair {
    int row = 0;        // the sheet's row
    Decimal number;     // employee number (DPRAC of C_IMP)
    Decimal amount;     // CASTKA of C_IMP
};

struct ImportRows {
    std::vector<ImportPair> pairs;
    QStringList warnings;   // Czech, for the user: rows past the limit, unreadable amounts
};

// The value of a cell as the import takes it: an empty cell 0, a number as it is, a text its
// Czech number (blanks grouping thousands, a decimal comma or point, a trailing "Kč"), or 0 when
// it holds none. *unreadable tells a text that held no number.
Decimal cellValue(const sheet::Cell& cell, bool* unreadable = nullptr);

// Columns from 1.
ImportRows readImportRows(const sheet::Sheet& sheet, int numberColumn, int amountColumn);

// Warnings for employee numbers (not 0) that appear more than once: the first pair counts.
QStringList duplicateWarnings(const std::vector<ImportPair>& pairs);

// The result set C_IMP (DPRAC N(10), CASTKA N(12,2), tag DPRAC) of the pairs, in their order,
// for the user to correct; null when it cannot be made or a value does not fit its field.
WorkArea* fillImportCursor(DataSession& session, const std::vector<ImportPair>& pairs, QString* error = nullptr);
// The pairs as C_IMP holds them after the corrections (row numbers are the cursor's).
std::vector<ImportPair> pairsOfCursor(WorkArea& c_imp);

// The text that joins warnings for one message ("#" breaks lines in vq messages).
QString joinWarnings(const QStringList& warnings);

}  // namespace dufo::allemployees
