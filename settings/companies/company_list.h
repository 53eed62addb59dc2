#pragma once
// What the company choice does on the companies list open under FIRMY in the service object's
// session: where it stands, the choice, the deletion of a row and the end of the program.

#include <QString>

namespace dufo {

struct AppState;
class WorkArea;

// The list open under FIRMY (null when it is not open).
WorkArea* openCompanyList(AppState& app);

// Whether the list stands on a live row.
bool standsOnCompany(WorkArea& list);

// Positions the list on the row whose trimmed NAZEV equals aktiv_f, else on the first row.
void standOnActiveCompany(AppState& app);

// "Není zavedena žádná firma." unless the list stands on a company; true when it does.
bool companyOrRefuse(AppState& app);

// The choice: aktiv_f takes the current row's name. False (with the message) on an empty list.
bool vyberFirmu(AppState& app);

// Marks the current row deleted after two questions (No the default); the folder is not
// touched. True when deleted; the list then stands on aktiv_f's row or the first row.
bool smazFirmu(AppState& app);

// "Ukončit program VIROr ?": Yes sets ikonec. True when the program is to end.
bool ukoncitProgram(AppState& app);

}  // namespace dufo
