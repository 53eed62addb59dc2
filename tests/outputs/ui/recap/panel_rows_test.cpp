// The panel's button rows of the levy summaries, the posting reports and the recapitulation
// reach their outputs.

#include "outputs/panel_outputs_fixture.h"
#include "outputs/ui/panel/panel_buttons.h"
#include "outputs/ui/recap/fmtisk_rek.h"
#include "tests/ui_application.h"

#include "platform/ui/modal.h"

#include <QPushButton>

using namespace dufo;
using namespace dufo::testing;

namespace {

// Each press finds a button in outputs::panelButtons() by group and caption and runs its action on
// the fixture's panel, as a click would. The names of the printed reports collect in
// runner.reports, which the test compares at the end.
struct PanelRows : PanelOutputs {
    void SetUp() override
    {
        test::application();
        PanelOutputs::SetUp();
        snapshot(employee(1));
        stored(1, 400, "20000");
    }
    void press(const QString& group, const QString& caption)
    {
        for (const outputs::PanelButton& b : outputs::panelButtons())
            if (b.group == group && b.caption == caption) {
                b.action(*panel, nullptr);
                return;
            }
        // Reached only when no button matched, so a renamed group or caption fails here under its
        // own name.
        ADD_FAILURE() << caption.toStdString();
    }
};

TEST_F(PanelRows, EachRowPrintsItsReport)
{
    // The cast to a reference throws for any other dialog, so the hook accepts the recapitulation
    // dialog alone.
    ui::ScopedModalHook hook([](QDialog& d) { dynamic_cast<outputs::fmtisk_rek&>(d).tisk()->click(); });
    press(QStringLiteral("Odvody:"), QStringLiteral("Celkové"));
    press(QStringLiteral("Odvody:"), QStringLiteral("Zálohy na DP"));
    press(QStringLiteral("Rekapitulace podle složek mezd:"), QStringLiteral("Tisk"));
    press(QString(), QStringLiteral("Zaúčtování 1"));
    press(QString(), QStringLiteral("Zaúčtování 2"));
    // The names stand in the order of the presses; both posting buttons print R0UCTOP, hence the
    // repeated entry.
    EXPECT_EQ(runner.reports, (QStringList{"R0SOUHRN", "R1SOUHRN", "r0slozky", "R0UCTOP", "R0UCTOP"}));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace
