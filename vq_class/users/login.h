#pragma once
// The sign-in of the program (login of the service object): opens UZIVATEL, repairs an old
// structure, restores the last name and number from LOGIN.CFG, runs the sign-in dialog and
// keeps the signed-in user in the application state.

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::users {

class SignIn;

// What the sign-in shows: the Qt dialogs in the program, scripted ones in tests.
class LoginWindows {
public:
    virtual ~LoginWindows() = default;
    // fm_login over the state machine; true when the user signed in.
    virtual bool fm_login(SignIn& signIn) = 0;
    // The users table is empty: asks for the first administrator (zaloz_prvniho_spravce); true
    // when one was created.
    virtual bool prvniSpravce(AppState& app) = 0;
};

// LOGIN.CFG in the start folder.
QString loginCfgPath(const AppState& app);
// Restores uz_jmeno and uz_cislo from LOGIN.CFG, and nothing else it may hold.
void restoreLoginCfg(AppState& app);
// Writes the uz_ variables (uz_heslo as blanks: never a password).
bool saveLoginCfg(const AppState& app);

// True when a user signed in; uz_cislo, uz_jmeno and uz_datum are then set. UZIVATEL stays open
// in the service object's data session.
bool login(AppState& app, LoginWindows& windows);

// The first administrator of an empty users table: user 1 with ADMIN set, `name` and the
// password (the repetition must equal it). Messages the reason and returns false otherwise.
bool zaloz_prvniho_spravce(AppState& app, const QString& name, const QString& password,
                           const QString& repeat);

}  // namespace dufo::users
