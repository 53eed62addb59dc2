#pragma once
// frmparent: the base of every registered document window. It owns a private data session with
// the common environment, opens its tables in usefiles(), takes its parameters in Init(), is
// shown in the desktop's MDI area, registers with the form manager through the registry, keeps
// the manager's active and previous slots up to date, and on closing leaves the manager and
// closes its tables unless another registered window shares its data session.
//
// A window of the system is a small subclass:
//     class fmpoj : public frmchild {
//     public:
//         explicit fmpoj(Desktop& d) : frmchild(d) { /* controls that need no table */ }
//     protected:
//         bool usefiles() override { return openTable(app(), "POJ") && openTable(app(), ...); }
//         bool Init(const QList<Value>& params) override { /* bind controls, read params */ }
//     };
// The hooks need not call the base; the framework does the base steps around them:
//   open:      Load (vq works in the window's session, environment) -> usefiles -> Init -> shown,
//              Activate; false from usefiles or Init: nothing shown, tables closed.
//   closing:   release_form() (code) or the close box: validateActiveControl(), canClose() (an
//              edit window asks about unsaved changes there and may veto), Release() (the
//              window's own work, tables still open), then the manager's release and uklid.

#include "forms/registered_window.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QDialog>
#include <QMdiSubWindow>

namespace dufo {
class DataSession;
struct AppState;
}

namespace dufo::forms {

class Desktop;

class frmparent : public QWidget, public RegisteredWindow {
    Q_OBJECT
public:
    explicit frmparent(Desktop& desktop, QWidget* parent = nullptr);
    ~frmparent() override;

    // Load, usefiles, Init and show. False: the window did not open (the caller deletes it).
    bool open(const QList<Value>& params = {});
    // Load, usefiles and Init as open() does, then shows the window in a modal dialog of its own
    // (not in the MDI area, not registered) and returns once the window has closed; the window
    // is then deleted later. The dialog's close box and Esc close the window as its close box
    // would. False: the window did not open (the caller deletes it).
    bool openModal(const QList<Value>& params = {}, QWidget* parent = nullptr);
    // The dialog of a window opened by openModal; null otherwise.
    QDialog* modalHost() const { return modalHost_; }

    // Work in the data session of another window instead of a private one (before open).
    void joinSession(int session);

    // --- RegisteredWindow
    QString caption() const override;
    void setCaption(const QString& title) override;
    int dataSession() const override { return session_; }
    bool release_form() override;
    void bringForward() override;
    void restore() override;
    void minimise() override;
    bool isMinimised() const override;
    int helpTopic() const override { return helpTopic_; }

    // Closes every table of the window's data session unless another registered window works
    // in it.
    void uklid();

    Desktop& desktop() { return desktop_; }
    AppState& app();
    DataSession& session();
    QMdiSubWindow* host() const { return host_; }
    bool isReleased() const { return released_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }

    // Carried for subclasses; no behaviour here.
    int hlavni_ref = 0;
    bool nav_enabled = true;
    QString nav_skipalias, nav_setalias, prn_tooltip, releaseok;
    bool cfg_name = false;

protected:
    // --- hooks
    virtual bool usefiles() { return true; }
    virtual bool Init(const QList<Value>& params)
    {
        Q_UNUSED(params);
        return true;
    }
    virtual void Activate() {}
    virtual void Deactivate() {}
    // The active control accepts its value (a line edit with a validator must hold acceptable
    // input); false keeps the window open.
    virtual bool validateActiveControl();
    // A last word before closing; false keeps the window open (edit windows: unsaved changes).
    virtual bool canClose() { return true; }
    // The window's own closing work, while its tables are still open.
    virtual void Release() {}

    void closeEvent(QCloseEvent* event) override;

private:
    friend class Desktop;
    void activateStep();
    void deactivateStep();
    void releaseStep(bool fromCloseEvent);
    void dropSession();

    Desktop& desktop_;
    QPointer<QMdiSubWindow> host_;
    QPointer<QDialog> modalHost_;
    int session_ = 0;
    bool ownsSession_ = false;
    bool released_ = false;
    int helpTopic_ = 0;
};

}  // namespace dufo::forms
