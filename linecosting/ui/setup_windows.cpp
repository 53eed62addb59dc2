/*
 * Collects the declarations of the set-up windows and prepares sample data for the picture of the
 * agency hours dialog. agentPicture opens the company, fills three result sets in a session of its
 * own, lets pripravAgenty prepare them and only then shows the dialog.
 */
#include "linecosting/ui/setup_windows.h"

#include "forms/ui/screen_stage.h"
#include "linecosting/agency/agency.h"
#include "linecosting/agency/ui/fmkeru_agent.h"
#include "linecosting/layouts/ui/fmsest.h"
#include "linecosting/lines/ui/fmlinky.h"
#include "linecosting/paths/ui/fm_dcesty.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::linecosting {

namespace {

// The dialog over a month of three agency lines and two workers, in result sets of the
// session of their own (the demo company's tables stay as they are).
QWidget* agentPicture(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    DataSession& d = s.app().sessions->create(SessionSettings::window());
    // The dialog's constructor takes no session, so the new session's id is put into the
    // application state before the dialog is made.
    s.app().shared_datasession = d.id();
    WorkArea* linky = d.createCursor(QStringLiteral("LINKY"), {{QStringLiteral("CISLO"), 'N', 4}, {QStringLiteral("AGENTURA"), 'L', 1}});
    for (int n : {101, 102, 120})
        (void)linky->append({{0, Value(qint64(n))}, {1, Value(true)}});
    // The rows appended below leave out column 4, CVYR, and so keep its blank value.
    WorkArea* prac = d.createCursor(QStringLiteral("PRAC"),
                                    {{QStringLiteral("CCIS"), 'N', 10}, {QStringLiteral("CPRI"), 'C', 30}, {QStringLiteral("CJME"), 'C', 15},
                                     {QStringLiteral("AGENTURA"), 'L', 1}, {QStringLiteral("CVYR"), 'L', 1},
                                     {QStringLiteral("AGENT_JM"), 'C', 15}, {QStringLiteral("AGENT_KC"), 'N', 10, 2}});
    (void)prac->append({{0, Value(qint64(1000000))}, {1, Value(QStringLiteral("Horáková"))}, {2, Value(QStringLiteral("Věra"))},
                        {3, Value(true)}, {5, Value(QStringLiteral("Práce s.r.o."))}, {6, Value(Decimal(185))}});
    (void)prac->append({{0, Value(qint64(1000001))}, {1, Value(QStringLiteral("Šťastný"))}, {2, Value(QStringLiteral("Petr"))},
                        {3, Value(true)}, {5, Value(QStringLiteral("Brigády a.s."))}, {6, Value(Decimal(172))}});
    WorkArea* zir = d.createCursor(QStringLiteral("ZIR_AGENT"), zirAgentFields());
    // Column 3 is left unset. The month must be the one passed to pripravAgenty and to the dialog,
    // here 202503 in all three places.
    const auto row = [zir](int linka, qint64 ccis, int hodiny) {
        (void)zir->append({{0, Value(qint64(202503))}, {1, Value(qint64(linka))}, {2, Value(ccis)}, {4, Value(Decimal(hodiny))}});
    };
    row(101, 1000000, 120);
    row(120, 1000000, 16);
    row(102, 1000001, 96);
    // Runs after LINKY, PRAC and ZIR_AGENT are filled, since it works on the session's data; if it
    // fails, no picture is made.
    if (!pripravAgenty(*s.app().vq, d, 202503))
        return nullptr;
    return forms::showPrepared(s.own(new fmkeru_agent(s.app(), 202503, &s.mainWindow())));
}

}  // namespace

forms::WindowDeclarations setupWindows()
{
    return {fmlinkyWindow(), fmsestWindow(), fm_dcestyWindow(), forms::pictures(QStringLiteral("fmkeru_agent"), agentPicture)};
}

}  // namespace dufo::linecosting
