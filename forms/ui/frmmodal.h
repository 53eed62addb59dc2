#pragma once
// frmmodal: the base of modal dialogs. A dialog works in its caller's data session (the number
// the caller left in shared_datasession), gives it the common environment, disables the main
// toolbar while it is open (only the outermost of nested dialogs enables it again), is never
// registered and closes no table: what it opens stays in the caller's session.
//
//     class fmdatum : public frmmodal {
//     protected:
//         bool usefiles() override { ... }
//         bool Init(const QList<Value>& params) override { ... }
//         // a button: vysledek = ...; accept();
//     };
//     app.shared_datasession = window.dataSession();
//     std::optional<Value> r = fmdatum(app).run();   // nullopt: the dialog did not open
//
// run() goes through ui::runModal, so tests drive it with ui::ScopedModalHook. A dialog that works
// only on what its caller hands it (the sign-in, the search, the grid's columns) may be shown with
// ui::runModal directly: it then joins no session and leaves the current one as it is.

#include "platform/value/value.h"

#include <QDialog>
#include <QList>
#include <optional>

namespace dufo {
class DataSession;
struct AppState;
}

namespace dufo::forms {

class frmmodal : public QDialog {
    Q_OBJECT
public:
    explicit frmmodal(AppState& app, QWidget* parent = nullptr);
    ~frmmodal() override;

    // Load (joins the session, toolbar off), usefiles, Init, the dialog, Unload (toolbar on
    // again). The value the dialog hands back (vysledek), nullopt when it did not open.
    std::optional<Value> run(const QList<Value>& params = {});
    // Load, usefiles and Init without the toolbar and without running the dialog: for a
    // picture of it. False when it would not open.
    bool prepare(const QList<Value>& params = {});

    AppState& app() { return app_; }
    DataSession& session();
    int dataSession() const { return session_; }

    // True while this dialog holds the main toolbar disabled.
    bool tool_enabled = false;
    QString cfg_name;
    // What the dialog hands back to its caller.
    Value vysledek;

protected:
    virtual bool usefiles() { return true; }
    virtual bool Init(const QList<Value>& params)
    {
        Q_UNUSED(params);
        return true;
    }
    virtual void Activate() {}
    // The dialog's own closing work, after the base step (the toolbar is enabled again); only
    // for a dialog that was shown.
    virtual void Unload() {}

    // For a dialog that works in a session of its own instead of its caller's (fmdats).
    void setDataSession(int id) { session_ = id; }

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void load();

    AppState& app_;
    int session_ = 1;
    // Whether run() or prepare() joined the caller's session: only then does activating the
    // dialog make that session the current one.
    bool joined_ = false;
};

}  // namespace dufo::forms
