#pragma once
// Small helpers of the ledger windows' files.

#include <QString>

namespace dufo {

struct AppState;

// A folder global ("EXPORT\", "DATA\") as a path on this system: "\" read as "/", relative to
// the start folder; with a trailing "/".
QString ledgerFolder(const AppState& app, const QString& folder);

}  // namespace dufo
