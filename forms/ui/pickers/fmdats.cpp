// The invisible window of a private data session.
#include "forms/ui/pickers/fmdats.h"

#include "platform/table/engine/session.h"
#include "forms/environment.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

fmdats::fmdats(AppState& app, const Value& caption, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(caption.type() == Value::Type::Text ? caption.text() : QStringLiteral("frmModal"));
    // A new session is created instead of joining one; load() is not run here, so activation would
    // not switch sessions.
    DataSession& own = app.sessions->create();
    forms::applyWindowEnvironment(own, false);
    setDataSession(own.id());
}

fmdats::~fmdats()
{
    const int id = dataSession();
    // The current session is moved back to 1 before this one goes, and session 1 itself is never
    // released here.
    if (app().vq->datses == id)
        app().vq->datses = 1;
    if (id != 1)
        app().sessions->release(id);
}

void fmdats::closedata()
{
    app().vq->closeAllReported(session(), QStringLiteral("FMDATS"));
}

}  // namespace dufo
