// The deductions list and editor, and the two leave dialogs, for the first demo employee.
#include "shell/ui/screens/deduction_screens.h"

#include "employees/ui/deductions/fmslozkat.h"
#include "employees/ui/leave/fmdovol.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

namespace {

// The first employee that has a permanent deduction, else the first employee.
qint64 firstEmployee(AppState& app)
{
    // A table that cannot be opened gives 0, while an open but empty one gives 1 below, so the two
    // cases stay apart.
    if (!openTable(app, QStringLiteral("TRVDATA")))
        return 0;
    WorkArea* trv = app.vq->session().area(QStringLiteral("TRVDATA"));
    trv->goTop();
    // The employee is the DPRAC of whichever row comes first after goTop. A missing or empty field
    // falls back to a default Value before it is turned into a number.
    return trv->eof() ? 1 : trv->value(u"DPRAC").value_or(Value()).number().toInt64();
}

}  // namespace

QWidget* deductionScreen(Stage& s, const char* code)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    const QString c = QString::fromLatin1(code);
    const qint64 ccis = firstEmployee(app);
    if (c == QLatin1String("FMTRVSRAZ")) {
        // The window is looked up by its code, so registerProgramWindows has to fill the desktop
        // before frm_reg is called. It opens inside the main window, which is why the main window
        // is returned as the picture.
        auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
        registerProgramWindows(*desktop);
        auto* w = dynamic_cast<forms::frmparent*>(
            forms::frm_reg(*desktop, Value(c), Value(Decimal(ccis))));
        if (!w)
            return nullptr;
        w->host()->move(10, 10);
        return &s.mainWindow();
    }
    if (c == QLatin1String("fmslozkat")) {
        // The first table that fails ends the picture. The TRVDATA area is therefore used below
        // without a null check.
        for (const char* t : {"DOD", "PRAC", "TRVDATA", "SLM", "ROKDATA"})
            if (!openTable(app, QString::fromLatin1(t)))
                return nullptr;
        app.shared_datasession = app.vq->vratds();
        app.vq->session().area(QStringLiteral("TRVDATA"))->goTop();
        auto* d = s.own(new deductions::fmslozkat(app, &s.mainWindow()));
        if (!d->prepare({Value(Decimal(ccis)), Value(false)}))
            return nullptr;
        d->show();
        return d;
    }
    // Every code other than the two above lands here: fmdovold gets the agreement figures, and
    // anything else gets the employee figures and the fmdovol dialog.
    leave::Input in;
    in.obdobi = app.obdobi;
    in.dnuDovol = 4;
    in.e = {ccis, c == QLatin1String("fmdovold") ? 3 : 1, Decimal(40), Decimal(8), {}, {}};
    // Both rows are dated to January of the open year, whichever month is open: with a period in
    // November 2025 they still fall in January 2025.
    const int january = Period::of(app.obdobi.year(), 1).toInt();
    in.rows = {{january, -5, {}, {}, Decimal(160), Decimal(0)}, {january, -1, {}, {}, Decimal(8), Decimal(0)}};
    app.shared_datasession = app.vq->vratds();
    if (c == QLatin1String("fmdovold")) {
        auto* d = s.own(new leave::fmdovold(app, leave::agreementFigures(in), &s.mainWindow()));
        if (!d->prepare({}))
            return nullptr;
        d->show();
        return d;
    }
    auto* d = s.own(new leave::fmdovol(app, leave::employeeFigures(in), &s.mainWindow()));
    if (!d->prepare({}))
        return nullptr;
    d->show();
    return d;
}

}  // namespace dufo::screens
