#pragma once
// The tables a restore has unpacked, tried before they replace the company's own: each one
// opened as the program opens it, every row and memo read, its tags built anew and walked.

#include <QString>

namespace dufo::backup {

// Every "*.DBF" of `folder` opened exclusively, each row's fields decoded (memos read from the
// memo file), the index (when the table has one) rebuilt from its tag definitions, every tag
// walked from its first entry to its last, and the table closed with all of it written. False
// on the first table that fails, with *table its file name.
bool checkTables(const QString& folder, QString* table);

}  // namespace dufo::backup
