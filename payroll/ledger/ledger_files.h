#pragma once
// Small helpers of the ledger windows' files.

#include <QString>

namespace dufo {

// The path with a trailing "/" (the ledger windows show and join folders so).
QString withSlash(const QString& path);

}  // namespace dufo
