#pragma once
// What the buttons "Oprava ELDP", "Tisk" and "E-mail" of the sheet list fmeldp do. The list
// declares the buttons and calls these; their work (the correction dialogs, the prints on the
// forms, the mail of the sheets) lives beside it. The list gives them its data session, its year,
// its current sheet (the current row of ELDP), the sheets marked for export and print (in the
// list's order) and obnov() to show the list again afterwards.
//
// Until that work is there, each action does nothing and shows nothing.

namespace dufo::cssz {

class fmeldp;

// "Oprava ELDP": the correction of the current sheet (years from 2009 and before).
void oprava_eldp(fmeldp& list);
// "Tisk": the print of the marked sheets.
void tisk_eldp(fmeldp& list);
// "E-mail": the marked sheets mailed to the employees.
void email_eldp(fmeldp& list);

}  // namespace dufo::cssz
