// The panel's recapitulation button: the dialog's choice decides which recapitulation is printed.

#include "outputs/panel_outputs_fixture.h"
#include "outputs/ui/recap/fmtisk_rek.h"
#include "tests/ui_application.h"

#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QPushButton>
#include <QRadioButton>

using namespace dufo;
using namespace dufo::testing;

namespace {

// One employee with one stored row stands behind the panel, and a hook plays the user in the
// dialog that outputs::rekapitulace opens. The function returns true after the print button and
// false after Konec.
struct RecapButton : PanelOutputs {
    void SetUp() override
    {
        test::application();
        PanelOutputs::SetUp();
        snapshot(employee(1));
        stored(1, 100, "20000");
    }
};

TEST_F(RecapButton, TheChosenVariantIsPrintedAndKonecPrintsNothing)
{
    {
        // The inner braces end this hook before the next one is installed.
        ui::ScopedModalHook hook([](QDialog& d) {
            auto& rek = dynamic_cast<outputs::fmtisk_rek&>(d);
            // Index 1 is the second radio button in child order.
            rek.sestava()->findChildren<QRadioButton*>().value(1)->click();
            rek.tisk()->click();
        });
        EXPECT_TRUE(outputs::rekapitulace(*panel));
    }
    {
        ui::ScopedModalHook hook([](QDialog& d) { dynamic_cast<outputs::fmtisk_rek&>(d).konec()->click(); });
        EXPECT_FALSE(outputs::rekapitulace(*panel));
    }
    // One entry after two calls shows that Konec added none.
    EXPECT_EQ(runner.reports, QStringList{"r0slozks"});
    EXPECT_EQ(app.shared_datasession, s->id());
}

}  // namespace
