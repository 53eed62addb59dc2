// The panel's "Zaúčtování 1" and "Zaúčtování 2".
#include "outputs/posting/posting_report.h"

#include "outputs/panel/tiskv.h"
#include "payroll/posting/posting.h"
#include "platform/table/engine/session.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QStringList>

namespace dufo::outputs {

// Stops at the first step that fails: loading the payments, posting, then building POMU. True
// means that the report was printed and both cursors were closed.
bool zauctovani(tiskv& panel, bool platby)
{
    if (!panel.vyplaty())
        return false;
    DataSession& session = panel.session;
    for (const QString& notice : postingNotices(session, panel.obdobi))
        panel.app.vq->zprava({notice, QStringLiteral("Informace"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    // If the posting fails, the report is not built; either way UCTOP is closed below.
    const bool made = uctovat(panel.app, session, platby ? 2 : 1) && buildPostingReport(session);
    if (!made) {
        if (!session.lastError().isEmpty())
            panel.app.vq->chyba(0, session.lastError(), QStringLiteral("TISKV"));
        panel.app.vq->closeReported(session, QStringLiteral("UCTOP"), QStringLiteral("TISKV"));
        return false;
    }
    bool printed = false;
    {
        // The inner block ends the panel's session scope before the cursors are closed.
        tiskv::InSession in(panel);
        printed = print::tiskw(panel.app, QStringLiteral("R0UCTOP"), {panel.variables(), nullptr});
    }
    // The close stands left of &&, so it runs even when printing failed; the result still
    // remembers the failure.
    printed = panel.app.vq->closeReported(session, QStringLiteral("UCTOP"), QStringLiteral("TISKV")) && printed;
    return panel.app.vq->closeReported(session, QStringLiteral("POMU"), QStringLiteral("TISKV")) && printed;
}

}  // namespace dufo::outputs
