#pragma once
// The company switch nast_fm (menu "Výběr firmy", toolbar "Firmy").

#include "dictionary/repair.h"

#include <functional>

namespace dufo {

struct AppState;

struct CompanySwitchHooks {
    // The company choice over the list open under FIRMY: leaves it on the chosen row or sets
    // ikonec.
    std::function<void(AppState&)> choose;
    // The orderly end of the program (konec).
    std::function<void()> konec;
};

enum class SwitchResult {
    Refused,   // a registered window is open: nothing changed
    Opened,    // the chosen (or, without a choice, the current) company is open
    Restored,  // the chosen company did not open: the previous one is open again
    Failed,    // neither opened (the company globals are cleared)
    Ended,     // the user ended the program in the choice
};

// Refuses while a registered window is open; otherwise, with the toolbar off, in data session 1:
// in multi-company mode the choice over the list (an empty list, a list that cannot be opened
// or a choice of no valid row keeps the current company), then the search path and
// nastav_firmu. When nastav_firmu refuses the chosen company, the previous company, its folder
// and its search path come back and it is opened again.
SwitchResult nast_fm(AppState& app, const RepairShell& shell, const CompanySwitchHooks& hooks);

}  // namespace dufo
