#pragma once
// The print panel's button "Odeslání" beside "Výkaz příjmů DPP": the report on agreements to
// perform work of the panel's period. The rows come from the period's gross pay and the
// employee records as of the period, with their actions from the dates; the dialog fmvpdpp24
// shows them, prints them and sends the file; for the company's open period the rows go to
// MESIC_DPP.DBF, but only once the file of the report was saved, so that the month close marks
// a start as reported only when it was sent.

#include "cssz/agreements/pom_dpp.h"

#include <functional>

namespace dufo {
struct AppState;
class DataSession;
}

namespace dufo::outputs {
class tiskv;
}

namespace dufo::cssz {

// What the dialog of the rows is handed: the period (obdobix) and its two actions.
struct VpdppDialog {
    int obdobix = 0;
    std::function<bool()> tisk;       // " Tisk": POM_DPP with rvpzzdpp
    std::function<bool()> odeslani;  // "Odeslání": the file; true when it was written
};
using VpdppDialogRunner = std::function<void(VpdppDialog&)>;

// The rows of the panel's period from its VYPLATY and PRAC0 (already loaded) and PRAC_CSSZ and
// POJ of its session: every agreement worker (CPOM 3) with gross pay in the period or employed
// in it, his gross rows summed, in employee number order, the actions derived; rows ended
// before the period without income are left out (their numbers stay unused). The message on a
// missing insurer and on a missing action is shown for each such row.
std::vector<DppRow> radky_obdobi(outputs::tiskv& panel);

// Prints POM_DPP of `session` with rvpzzdpp; obdobix is the period.
bool tisk_vpdpp(AppState& app, DataSession& session, int obdobi);

// The button: "Až od období 202407!" for an earlier period; the rows, the dialog, then for the
// open period MESIC_DPP.DBF when the dialog saved the file. True when the file was saved and,
// for the open period, its rows stored; false when refused, not sent or a step failed (its
// message shown). POM_DPP is closed at the end.
bool t0soupdpp(outputs::tiskv& panel, const VpdppDialogRunner& fmvpdpp24);

}  // namespace dufo::cssz
