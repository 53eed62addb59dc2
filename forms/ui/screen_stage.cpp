// The helpers of the windows' pictures.
#include "forms/ui/screen_stage.h"

#include "forms/ui/desktop.h"
#include "forms/ui/frmparent.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMdiSubWindow>

namespace dufo::forms {

// Opens windows on a stage and turns them into the widget to be pictured. The screen builders
// return a code with a function that does the work when called: it opens the company, opens the
// window through the registry, then places its frame. A null from any step is passed on, so a
// failed opening ends as a null picture. The remaining helpers read a first employee number or set
// the data session that dialogs join.
frmparent* openRegistered(ScreenStage& s, const QString& code, const Value& first, const Value& second)
{
    // The cast gives null both when nothing was opened and when the result is not a frmparent, so
    // callers test for one case only.
    return dynamic_cast<frmparent*>(frm_reg(s.desktop(), Value(code), first, second));
}

QWidget* fittedFrameOf(frmparent* window)
{
    if (!window || !window->host())
        return nullptr;
    window->host()->move(0, 0);
    window->host()->resize(window->host()->sizeHint());
    return window->host();
}

QWidget* frameOrWindow(frmparent* window)
{
    if (!window)
        return nullptr;
    return window->host() ? static_cast<QWidget*>(window->host()) : window;
}

frmparent* openOnStage(ScreenStage& s, const WindowFactory& factory, const QList<Value>& params)
{
    frmparent* w = factory(s.desktop());
    if (!w->open(params)) {
        // A window that refused to open is still owned here and must be deleted before null is
        // returned.
        delete w;
        return nullptr;
    }
    return w;
}

QWidget* onMainWindow(ScreenStage& s, frmparent* window, int x, int y)
{
    if (!window)
        return nullptr;
    window->host()->move(x, y);
    return &s.mainWindow();
}

QWidget* frameOf(frmparent* window)
{
    if (!window)
        return nullptr;
    window->host()->move(0, 0);
    return window->host();
}

Screen mainWindowScreen(const QString& code, int x, int y, Samples samples, QList<Value> arguments)
{
    // The captures are copies, because the function is kept in the returned Screen and runs after
    // these parameters are gone.
    return {code, [code, x, y, samples, arguments](ScreenStage& s) -> QWidget* {
                // The samples are written only once the company is open, and before the window
                // opens, so that it can show them.
                if (!s.openCompany() || (samples && !samples(s)))
                    return nullptr;
                return onMainWindow(s, openRegistered(s, code, arguments.value(0), arguments.value(1)), x, y);
            }};
}

Screen frameScreen(const QString& code)
{
    return {code, [code](ScreenStage& s) -> QWidget* {
                return s.openCompany() ? frameOf(openRegistered(s, code)) : nullptr;
            }};
}

qint64 firstEmployeeIn(WorkArea* rows)
{
    if (!rows)
        return 0;
    // This moves the record position of the area passed in, and it is not put back.
    rows->goTop();
    return rows->eof() ? 1 : rows->value(u"DPRAC").value_or(Value()).number().toInt64();
}

qint64 firstEmployeeOf(ScreenStage& s, const QString& table)
{
    if (!openTable(s.app(), table))
        return 0;
    return firstEmployeeIn(s.app().vq->session().area(table));
}

void shareServiceSession(ScreenStage& s)
{
    // Has to be set before a dialog that joins the session is constructed, which is the order
    // sharedSessionDialog keeps.
    s.app().shared_datasession = s.app().vq->vratds();
}

Screen fittedFrameScreen(const QString& code)
{
    return {code, [code](ScreenStage& s) -> QWidget* {
                return s.openCompany() ? fittedFrameOf(openRegistered(s, code)) : nullptr;
            }};
}

}  // namespace dufo::forms
