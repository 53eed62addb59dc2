#pragma once
// The yearly benefit limits of the employees (the limits window's POM_DATA) and the benefit
// reports' result sets. The tables are read in the given session under their own aliases
// (PRAC, BENLIM_PR, BEN_PRAC, BENEFITY).

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace dufo {

class DataSession;
class WorkArea;

namespace employees::benefits {

// Whole years of service completed on 1 January of `year` (0 before the first, or without an
// entry date).
int yearsOfService(const QDate& entry, int year);

// POM_DATA for the year: employees not marked as left whose employment reaches into the year,
// in number order, with their stored limit. Rebuilt; null on failure.
WorkArea* loadLimits(DataSession& session, int year);

// Whether a POM_DATA row's limit differs from what BENLIM_PR holds (a missing row counts as
// changed only when its limit is not 0).
bool limitsChanged(DataSession& session);

// Writes every POM_DATA row's BENEFIT into BENLIM_PR (a new row with a new ID where there is
// none). The set keeps its current row.
bool saveLimits(DataSession& session);

// The previous year's limits into POM_DATA (every other row 0); nothing is stored.
void copyPreviousYear(DataSession& session, int year);

// "Opravdu chcete načíst výši benefitů k pracovníkům z roku 2024?\n\nStávající ..."
QString copyQuestion(int year);

// The reports' TISK sets. centre 0: all cost centres; kind 0: all kinds.
WorkArea* reportList(DataSession& session);
WorkArea* reportYear(DataSession& session, int year, int centre);
WorkArea* reportDrawings(DataSession& session, int year, int centre, qint64 kind, bool byEmployee);

}  // namespace employees::benefits
}  // namespace dufo
