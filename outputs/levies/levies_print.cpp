// The panel's "Odvody:" buttons.
#include "outputs/levies/levies.h"

#include "outputs/panel/tiskv.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs {

namespace {

// Shared by both buttons; only the kind differs, and it picks the columns and the layout together.
// Each step that fails ends the run with false.
bool printSummary(tiskv& panel, LevySummary kind)
{
    if (!panel.vyplaty())
        return false;
    WorkArea* pom = buildLevySummary(panel.session, kind);
    if (!pom) {
        panel.app.vq->chyba(0, panel.session.lastError(), QStringLiteral("TISKV"));
        return false;
    }
    bool printed = false;
    {
        // The block ends the panel's session scope before POM is closed below.
        tiskv::InSession in(panel);
        printed = print::tiskw(panel.app, levyLayout(kind), {panel.variables(), nullptr});
    }
    // Closing comes first in the condition, so POM does not outlive a failed print; true needs
    // both to succeed.
    return panel.app.vq->closeReported(panel.session, QStringLiteral("POM"), QStringLiteral("TISKV")) && printed;
}

}  // namespace

bool t0souce(tiskv& panel) { return printSummary(panel, LevySummary::Totals); }
bool t0soudp(tiskv& panel) { return printSummary(panel, LevySummary::TaxAdvances); }

}  // namespace dufo::outputs
