// The row dialogs of the first demo employee with monthly rows (one monthly row, one standing
// row, the quick fill) and his standing components window.
#include "shell/ui/screens/entry_screens.h"

#include "monthly/entry/working_cursors.h"
#include "monthly/ui/entry/fmslozka.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmparent.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>

namespace dufo::screens {

QWidget* entryScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    const QString c = QString::fromLatin1(code);
    for (const char* t : {"DOD", "PRAC", "SLM", "MESDATA", "ZALDATA"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    DataSession& session = app.vq->session();
    // Just FMSTDATA takes its employee from ZALDATA. The other codes, the standing row included,
    // take the first one in MESDATA.
    WorkArea* mes = session.area(c == QLatin1String("FMSTDATA") ? QStringLiteral("ZALDATA") : QStringLiteral("MESDATA"));
    mes->goTop();
    // An empty table gives employee 1.
    const qint64 ccis = mes->eof() ? 1 : mes->value(u"DPRAC").value_or(Value()).number().toInt64();
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    // A plain walk through PRAC that stops on the employee's row. The position is kept on purpose,
    // since quarterAverage reads from this work area further down.
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        if (prac->value(u"CCIS").value_or(Value()).number().toInt64() == ccis)
            break;
    if (c == QLatin1String("FMSTDATA")) {
        auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
        registerProgramWindows(*desktop);
        auto* w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*desktop, Value(c), Value(Decimal(ccis))));
        if (!w)
            return nullptr;
        w->host()->move(10, 10);
        return &s.mainWindow();
    }
    const bool standing = c == QLatin1String("fmslozka-st");
    // The working rows of this one employee have to be filled before the dialog is created: from
    // the standing rows for fmslozka-st, from the monthly rows otherwise.
    if (!(standing ? entry::fillZaldataP(session, ccis) : entry::fillMesdataP(session, ccis)))
        return nullptr;
    app.shared_datasession = app.vq->vratds();
    // The dialog stays open after this function returns, so its context is static and outlives the
    // call. One context serves all calls, which is why both fields are set anew each time.
    static entry::SlozkaContext context;
    context.pruh = entry::quarterAverage(*prac, app.obdobi.toInt());
    // A standing row gets a null date. A monthly row gets the first day of the open period, for
    // example 1 November 2025 for November 2025.
    context.dat1 = standing ? QDate() : app.obdobi.firstDay();
    // Both dialogs share this base, so preparing and showing them is written once.
    forms::frmmodal* d = nullptr;
    if (c == QLatin1String("fmslozky"))
        d = s.own(new entry::fmslozky(app, context, &s.mainWindow()));
    else
        d = s.own(new entry::fmslozka(app, context, &s.mainWindow()));
    if (!d->prepare({Value(false), Value(standing)}))
        return nullptr;
    d->show();
    return d;
}

}  // namespace dufo::screens
