#pragma once
// The entries of the reasons list cmbduvodyzmen: "Bez výběrů", a separator, then the attendance
// reasons of DUVODY (DOCHAZKA true, DUVOD not blank) trimmed, in Czech order.

#include <QStringList>

namespace dufo {
struct AppState;
}

namespace dufo::dochaz {

inline const QString kBezVyberu = QStringLiteral("Bez výběrů");
// The entry that the list shows as a separator line.
inline const QString kSeparator = QStringLiteral("\\-");

// In vq's current data session; DUVODY is opened from the company folder when it is not open
// and closed again. The selected work area stays selected.
QStringList duvodyEntries(AppState& app);

}  // namespace dufo::dochaz
