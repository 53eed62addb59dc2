#pragma once
// The texts of the background window's three labels, before and after a value is assigned.

#include <QString>

namespace dufo {

inline QString backgroundFirmText() { return QStringLiteral("Firma:"); }
inline QString backgroundPeriodText() { return QStringLiteral("Aktuální období:"); }
inline QString backgroundDaysText() { return QStringLiteral("Počet dnů:"); }

// The firm trimmed; "Účetní období: " + the period as 9999/99; "Počet dnů: " + the text as given.
QString backgroundFirmText(const QString& firma);
QString backgroundPeriodText(int period);
QString backgroundDaysText(const QString& tdnu);

}  // namespace dufo
