/*
 * Connects the user logic, which knows its windows just as interfaces, with the Qt dialogs. Each
 * entry function creates an adapter on the stack and hands it to the logic function of the same
 * name; the logic calls back into the adapter when it needs a window. The adapters open their
 * dialogs modally and return the outcome, so an adapter and its dialogs live no longer than the
 * call.
 */
#include "vq_class/ui/users/users_ui.h"

#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/ui/users/fm_uziv.h"
#include "vq_class/ui/users/fm_zheslo.h"
#include "vq_class/users/login.h"
#include "vq_class/users/uzivatele.h"
#include "vq_class/users/zheslo.h"

#include <QLineEdit>

namespace dufo::users {

namespace {

struct QtLoginWindows : LoginWindows {
    AppState& app;
    explicit QtLoginWindows(AppState& a) : app(a) {}
    bool fm_login(SignIn& signIn) override
    {
        // The class needs its namespace here, because inside this struct the plain name fm_login
        // means the method.
        users::fm_login dialog(app, signIn);
        return ui::runModal(dialog) == QDialog::Accepted;
    }
    bool prvniSpravce(AppState& a) override
    {
        fm_prvni_spravce dialog(a);
        return ui::runModal(dialog) == QDialog::Accepted;
    }
};

struct QtZmenaHesla : ZmenaHeslaWindow {
    bool fm_zheslo(AppState& app, QString& puvodni, QString& nove, QString& znovu) override
    {
        users::fm_zheslo dialog(app);
        // After a cancel the three output strings are left untouched. After "ULOŽIT" they are
        // copied out while the dialog still exists, since its boxes vanish with it on return.
        if (ui::runModal(dialog) != QDialog::Accepted)
            return false;
        puvodni = dialog.puvodni()->text();
        nove = dialog.nove()->text();
        znovu = dialog.znovu()->text();
        return true;
    }
};

struct QtUzivateleWindows : UzivateleWindows {
    void fm_uziv(AppState& app, const QString& rightsWindow) override
    {
        Q_UNUSED(rightsWindow);  // frmprava is the one rights window there is
        // The callback opens the rights window on top of the users window, with true for
        // fromAdministration. It holds app by reference, which is enough because the dialog ends
        // before this method returns.
        users::fm_uziv dialog(app, [&app] {
            users::frmprava rights(app, true);
            ui::runModal(rights);
        });
        ui::runModal(dialog);
    }
    void frmprava(AppState& app, bool fromAdministration) override
    {
        users::frmprava dialog(app, fromAdministration);
        ui::runModal(dialog);
    }
};

}  // namespace

bool login(AppState& app)
{
    QtLoginWindows windows(app);
    return users::login(app, windows);
}

bool zmenheslo(AppState& app)
{
    QtZmenaHesla window;
    return users::zmenheslo(app, window);
}

bool pravap(AppState& app, const RepairShell& shell)
{
    QtUzivateleWindows windows;
    return dufo::pravap(app, windows, shell);
}

bool uzivatele(AppState& app, const QString& rightsWindow)
{
    QtUzivateleWindows windows;
    // rightsWindow is passed on to the logic, but a name that comes back to fm_uziv() above has no
    // effect there.
    return dufo::uzivatele(app, windows, rightsWindow);
}

}  // namespace dufo::users
