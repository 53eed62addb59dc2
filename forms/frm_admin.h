#pragma once
// The form manager frm_app: the registered document windows in the order of registration, the
// active and the previous one, the main toolbar's window list, and aParam through which a caller
// hands values to a window it is about to open.
//
// Slots are numbered from 1 as the arrays aForm and aCapt are; both keep at least one slot, so
// with no window registered each holds one empty element and posledni is 0.

#include "forms/registered_window.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dufo {
struct AppState;
}

namespace dufo::forms {

class frm_admin {
public:
    // Makes itself app.frm_app for its lifetime.
    explicit frm_admin(AppState& app);
    ~frm_admin();
    frm_admin(const frm_admin&) = delete;
    frm_admin& operator=(const frm_admin&) = delete;

    // --- the properties
    const QList<RegisteredWindow*>& aForm() const { return aForm_; }
    const QStringList& aCapt() const { return aCapt_; }
    int posledni() const { return posledni_; }
    int active_form() const { return active_; }
    int pre_form() const { return pre_; }
    // Element 1 (index 0) is false when nothing is handed over.
    QList<Value> aParam{Value(false)};
    // The main toolbar (not owned; null without one).
    WindowList* tool = nullptr;

    // The window of a slot, null outside 1..posledni.
    RegisteredWindow* form(int slot) const;
    // The slot of a registered window, 0 when it is not registered.
    int slotOf(const RegisteredWindow* window) const;
    // The slot of the first registered window whose caption equals the title exactly (trailing
    // blanks count), else 0.
    int index(const QString& title) const;

    // Appends the window under its title, gives it the title as caption, lists and selects the
    // title in the toolbar; the previous slot becomes the former active one (1 when none), the
    // active slot the new one.
    void login(RegisteredWindow* window, const QString& title);
    // Removes the window's slot (nothing when it is not registered): later slots move down, the
    // active and previous slots follow the windows they point at, the toolbar loses the title.
    void release(RegisteredWindow* window);
    // A window changed its own title.
    void retitle(RegisteredWindow* window, const QString& title);

    // The window became the active one / lost the focus to another window.
    void activated(RegisteredWindow* window);
    void deactivated(RegisteredWindow* window);

    // The n-th field (from 1) of the text split by the separator, without surrounding blanks;
    // empty when there is no such field or an argument has the wrong type.
    static QString vrat_pole(const Value& text, const Value& n, const Value& separator);

    // How many registered windows work in that data session.
    int sessionUsers(int session) const;

    // Asks every registered window, last first, to close (vq working in the window's data
    // session); stops at the first that refuses. True when all closed.
    bool konec();

    // --- what the toolbar's controls do (their refusal rules are the toolbar's)
    RegisteredWindow* activeWindow() const { return form(active_); }
    // cmdCloseActive: the active window's release_form (it may refuse).
    void closeActive();
    // cmdPreForm: the previous window restored and brought forward; false when there is none.
    bool preForm();
    // CmdMinAll.
    void minAll();
    // combo1: the first window of that caption restored and brought forward.
    bool activateTitle(const QString& title);

private:
    AppState& app_;
    QList<RegisteredWindow*> aForm_{nullptr};
    QStringList aCapt_{QString()};
    int posledni_ = 0;
    int active_ = 0;
    int pre_ = 0;
};

}  // namespace dufo::forms
