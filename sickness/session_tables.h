#pragma once
// What the sick-pay objects read of the tables of their data session: the settings row DOD, an
// employee of PRAC found by its tag CCIS, a component of SLM by its tag LCIS, and a row written at
// once whatever the area's buffering.

#include "records/prac.h"
#include "settings/company_settings.h"

#include <optional>

namespace dufo {
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// The work area of that alias in the session; null when it is not open.
WorkArea* openArea(DataSession& session, const char* alias);
// The settings row DOD of the session (empty settings without DOD or without its row).
CompanySettings settingsOf(DataSession& session);
// The employee of PRAC, PRAC left on his row; nullopt when PRAC is not open or he is not there.
std::optional<rec::PRAC> employeeOf(DataSession& session, qint64 ccis);
// LNAZ of the component in SLM; nullopt when SLM is not open or the component is not there.
std::optional<QString> componentName(DataSession& session, int lcis);
// A buffered row or table written now (a later save wins over another workstation's); true for
// an unbuffered area.
bool writeNow(WorkArea& area);

}  // namespace dufo::sickness
