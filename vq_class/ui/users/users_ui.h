#pragma once
// The entry functions of the users' windows: the sign-in, the password change and the user
// administration, with the Qt dialogs behind the logic of vq_class/users.

#include "dictionary/repair.h"

#include <QString>

namespace dufo {
struct AppState;
}

namespace dufo::users {

// login of the service object: true when a user signed in.
bool login(AppState& app);
// zmenheslo of the service object (menu "Změna hesla").
bool zmenheslo(AppState& app);
// pravap (menu "Uživatelé") and uzivatele of the service object.
bool pravap(AppState& app, const RepairShell& shell = {});
bool uzivatele(AppState& app, const QString& rightsWindow = QString());

}  // namespace dufo::users
