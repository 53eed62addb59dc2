// The common environment of a window's data session.
#include "forms/environment.h"

#include "platform/table/engine/session.h"
#include "forms/frm_admin.h"
#include "vq_class/app_state.h"

namespace dufo::forms {

void applyWindowEnvironment(DataSession& session, bool withBuffering)
{
    // The settings are replaced as a whole; without buffering requested, only the session's
    // present buffering mode is carried over.
    SessionSettings s = SessionSettings::window();
    if (!withBuffering)
        s.buffering = session.settings().buffering;
    session.setSettings(s);
}

ToolbarLock::ToolbarLock(AppState& app) : app_(app)
{
    WindowList* tool = app_.frm_app ? app_.frm_app->tool : nullptr;
    // The flag is set only when this lock did the disabling, so with nested dialogs the outermost
    // lock alone enables the toolbar again.
    if (tool && tool->enabled()) {
        tool->setall(false);
        disabled_ = true;
    }
}

ToolbarLock::~ToolbarLock()
{
    if (!disabled_)
        return;
    // The toolbar is looked up afresh, because the form manager clears app.frm_app when it is
    // destroyed.
    if (WindowList* tool = app_.frm_app ? app_.frm_app->tool : nullptr) {
        tool->setall(true);
        tool->nastav();
    }
}

}  // namespace dufo::forms
