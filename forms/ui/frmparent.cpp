// The base of registered document windows.
#include "forms/ui/frmparent.h"

#include "platform/table/engine/session.h"
#include "forms/environment.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "forms/ui/placement.h"
#include "vq_class/app_state.h"
#include "platform/ui/modal.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dufo::forms {

namespace {

// The dialog around a window opened modally: closing it closes the window, which may refuse.
class ModalHost : public QDialog {
public:
    ModalHost(frmparent& window, QWidget* parent) : QDialog(parent), window_(&window) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        keepOnScreen(*this);
    }

public:

    // QDialog brings both Esc and the close box here. A granted release_form() ends the dialog
    // itself, through done() in releaseStep(); a refused one leaves it open. The plain reject is
    // for a window already released or deleted.
    void reject() override
    {
        if (window_ && !window_->isReleased())
            window_->release_form();
        else
            QDialog::reject();
    }

private:
    QPointer<frmparent> window_;
};

}  // namespace

frmparent::frmparent(Desktop& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop)
{
    setWindowTitle(QStringLiteral("frmParent"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The private session exists from construction, so a subclass constructor can already use
    // session().
    session_ = app().sessions->create(SessionSettings::window()).id();
    ownsSession_ = true;
}

frmparent::~frmparent()
{
    // The window leaves the desktop and the manager first, because dropSession() keeps a session
    // that a registered window still uses. After a normal release the session has already been
    // dropped.
    desktop_.forget(this);
    // A window deleted without its release (the program ends) still leaves the manager.
    desktop_.forms().release(this);
    if (!released_)
        dropSession();
}

AppState& frmparent::app()
{
    return desktop_.app();
}

DataSession& frmparent::session()
{
    DataSession* s = app().sessions->session(session_);
    return s ? *s : app().sessions->defaultSession();
}

// The unused private session is released in exchange. The window's own number or an unknown one
// changes nothing.
void frmparent::joinSession(int session)
{
    if (session == session_ || !app().sessions->session(session))
        return;
    if (ownsSession_)
        app().sessions->release(session_);
    session_ = session;
    ownsSession_ = false;
}

// The session is made current before usefiles(), so that the tables opened there belong to this
// window. When a hook refuses, uklid() closes what was opened, and the session itself goes in the
// destructor.
bool frmparent::open(const QList<Value>& params)
{
    // Load
    app().vq->nastavds(Value(session_));
    applyWindowEnvironment(session());
    if (!usefiles() || !Init(params)) {
        uklid();
        return false;
    }
    desktop_.show(this);
    return true;
}

bool frmparent::openModal(const QList<Value>& params, QWidget* parent)
{
    app().vq->nastavds(Value(session_));
    applyWindowEnvironment(session());
    if (!usefiles() || !Init(params)) {
        uklid();
        return false;
    }
    // The window or its dialog may be deleted while the modal loop runs, so both are watched and
    // tested afterwards.
    QPointer<frmparent> self(this);
    QPointer<QDialog> host = new ModalHost(*this, parent ? parent : desktop_.mainWindow());
    modalHost_ = host;
    host->setWindowTitle(windowTitle());
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(this);
    // A size set explicitly is kept; otherwise the layout's hint decides.
    host->resize(testAttribute(Qt::WA_Resized) ? size() : sizeHint());
    ui::runModal(*host);
    // A dialog closed from outside the window still releases it, without saving.
    if (self && !self->released_)
        self->releaseStep(false);
    if (host)
        host->deleteLater();
    return true;
}

QString frmparent::caption() const
{
    return windowTitle();
}

void frmparent::setCaption(const QString& title)
{
    setWindowTitle(title);
    if (host_) {
        host_->setWindowTitle(title);
        host_->setWindowIcon(QApplication::windowIcon());
        // Wide enough for the whole title beside the icon and the buttons.
        const int need = host_->fontMetrics().horizontalAdvance(title) + 110;
        // The window only grows: a title 300 pixels wide asks for 410, and a host already 500 wide
        // stays as it is.
        if (host_->width() < need) {
            host_->resize(need, host_->height());
            desktop_.keepInside(host_);
        }
    }
}

void frmparent::bringForward()
{
    if (!host_)
        return;
    host_->show();
    host_->raise();
    desktop_.mdiArea()->setActiveSubWindow(host_);
    desktop_.activate(this);
}

void frmparent::restore()
{
    if (host_)
        host_->showNormal();
}

void frmparent::minimise()
{
    if (host_)
        host_->showMinimized();
}

bool frmparent::isMinimised() const
{
    return host_ && host_->isMinimized();
}

// The manager is told before the window's own hook runs.
void frmparent::activateStep()
{
    desktop_.forms().activated(this);
    Activate();
}

void frmparent::deactivateStep()
{
    desktop_.forms().deactivated(this);
    Deactivate();
}

// Only a line edit with the focus inside this window can refuse; without a validator or input mask
// its input is acceptable whatever it holds.
bool frmparent::validateActiveControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return true;
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        return edit->hasAcceptableInput();
    return true;
}

bool frmparent::release_form()
{
    if (released_)
        return true;
    // Validation comes first, so unacceptable input stops the close before canClose() can put a
    // question.
    if (!validateActiveControl() || !canClose())
        return false;
    releaseStep(false);
    return true;
}

void frmparent::closeEvent(QCloseEvent* event)
{
    // host_->close() in releaseStep() comes back here through the MDI window; the work is done by
    // then and the event is just accepted.
    if (released_) {
        event->accept();
        return;
    }
    frm_admin& forms = desktop_.forms();
    const int slot = forms.slotOf(this);
    // The close box can hit a registered window that is not the active one. Its session is made
    // current first, so that canClose() and Release() work on its tables; slot 0 means the window
    // is not registered.
    if (slot != 0 && slot != forms.active_form()) {
        if (forms.tool)
            forms.tool->selectTitle(caption());
        app().vq->nastavds(Value(session_));
    }
    if (!canClose()) {
        event->ignore();
        return;
    }
    releaseStep(true);
    event->accept();
}

// The order matters. released_ goes up first, so that a nested close returns at once; Release()
// runs while the tables are open; the window then leaves the manager, since uklid() and
// dropSession() do nothing while a registered window uses the session.
void frmparent::releaseStep(bool fromCloseEvent)
{
    released_ = true;
    Release();
    desktop_.forget(this);
    desktop_.forms().release(this);
    uklid();
    dropSession();
    if (fromCloseEvent)
        return;  // the MDI window is closing already
    if (modalHost_) {
        // done() ends the modal loop in openModal(); deletion waits for the event loop because
        // callers are still on the stack.
        modalHost_->done(QDialog::Accepted);
        deleteLater();
        return;
    }
    if (host_)
        host_->close();
    else
        deleteLater();
}

// Two windows sharing session 5 show the rule: closing the first leaves its tables open, closing
// the second closes them.
void frmparent::uklid()
{
    if (desktop_.forms().sessionUsers(session_) > 0)
        return;
    if (DataSession* s = app().sessions->session(session_)) {
        app().vq->closeAllReported(*s, QStringLiteral("UKLID"));
        app().vq->wait(QString());
    }
}

void frmparent::dropSession()
{
    // The session goes with the last registered window that works in it.
    if (session_ == 1 || desktop_.forms().sessionUsers(session_) > 0)
        return;
    // A joined session belongs to someone else, so a window that was never released, such as one
    // that failed to open, leaves it alone. After a release the last user drops it, joined or not.
    if (!ownsSession_ && !released_)
        return;
    // The current session number must not point at a session about to go.
    if (app().vq->datses == session_)
        app().vq->datses = 1;
    app().sessions->release(session_);
}

}  // namespace dufo::forms
