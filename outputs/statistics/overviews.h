#pragma once
// The twelve-month overviews per employee of the window FMSTATIS, read from the stored rows of
// ROKDATA: leave drawn (dovol), overtime hours (presc) and one wage component (slozka3). Each
// prints its layout or, with exportXls, writes EXP_XLS to the chosen file. False when nothing
// was printed or saved (refused, given up or failed).

#include <QString>

namespace dufo::outputs {

class statis;
struct Okno12;

bool dovol(statis& st, bool exportXls);
bool presc(statis& st, bool exportXls);
// The component's amounts, hours or days (stav_prehl3 1, 2, 3); the window passes cslm3, 400 or 600.
bool slozka3(statis& st, int component, bool exportXls);

// The heading qtext of the component overview, e.g. "VŠE- Přehled hrubých mezd pracovníků za rok
// 2024 v hodinách"; lnaz is the component's name in SLM.
QString slozka3Heading(const QString& txStav, int component, int stavPrehl3, const Okno12& okno, const QString& lnaz);

}  // namespace dufo::outputs
