// The base of modal dialogs.
#include "forms/ui/frmmodal.h"

#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "forms/environment.h"
#include "forms/ui/placement.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace dufo::forms {

frmmodal::frmmodal(AppState& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QStringLiteral("frmModal"));
    setModal(true);
}

frmmodal::~frmmodal() = default;

// Falls back to the default session when the stored number no longer names one, so the reference
// is valid either way.
DataSession& frmmodal::session()
{
    DataSession* s = app_.sessions->session(session_);
    return s ? *s : app_.sessions->defaultSession();
}

// Joins the caller's session, or session 1 when shared_datasession names none: a number 7 with no
// session 7 gives 1.
void frmmodal::load()
{
    // the caller's session with its environment
    session_ = app_.sessions->session(app_.shared_datasession) ? app_.shared_datasession : 1;
    joined_ = true;
    app_.vq->nastavds(Value(session_));
    applyWindowEnvironment(session(), false);
}

bool frmmodal::prepare(const QList<Value>& params)
{
    load();
    return usefiles() && Init(params);
}

std::optional<Value> frmmodal::run(const QList<Value>& params)
{
    // Load: the caller's session, its environment, the toolbar off.
    load();
    std::optional<Value> result;
    {
        // The inner block ends the lock before Unload() runs below.
        ToolbarLock lock(app_);
        tool_enabled = lock.disabledIt();
        if (usefiles() && Init(params)) {
            ui::runModal(*this);
            result = vysledek;
        }
        tool_enabled = false;
    }
    // result stays empty when usefiles() or Init() refused, so Unload() is skipped for a dialog
    // that was never shown.
    if (result)
        Unload();
    return result;
}

void frmmodal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With no parent to be placed over, the dialog is centred on the primary screen;
    // frameGeometry() counts the title bar in.
    if (!parentWidget()) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    keepOnScreen(*this);
}

void frmmodal::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Another window or a nested dialog may have changed the current session meanwhile, so each
    // activation selects this one again before the hook.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (joined_)
            app_.vq->nastavds(Value(session_));
        Activate();
    }
}

}  // namespace dufo::forms
