#pragma once
// The main menu: the menu bar built from the menu tree, its bars dispatched to the program.

#include <QString>

class QMenuBar;

namespace dufo {

struct AppState;

// What the bars of the main menu run; the program wires them.
class MenuActions {
public:
    virtual ~MenuActions() = default;
    virtual void frm_reg(const QString& code) = 0;
    virtual void runProgram(const QString& name, const QString& argument) = 0;
    virtual void serviceOperation(const QString& name) = 0;
    // Whether the signed-in user may choose the administrator's bars, asked each time a pad is
    // shown. The entry points check the right again, so a program that keeps the bars on still
    // refuses a non-administrator.
    virtual bool spravce() { return true; }
};

// Empties `bar` and fills it with the pads of the main menu. A bar's enabled state follows the
// multi-company mode and the user's ADMIN flag each time its popup is shown. `actions` and `app` must outlive the bar.
void menudufo(QMenuBar& bar, AppState& app, MenuActions& actions);

}  // namespace dufo
