// The dialog of the tax-bonus refund request: what it shows, " ano" with the date and the kind
// chosen, " ne".

#include "tax/bonus/ui/fu_bonus1.h"

#include "forms/desktop_fixture.h"
#include "platform/ui/modal.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QPushButton>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::tax;

namespace {

// Opens the real dialog under a modal hook and checks what it writes back into the FuBonus passed
// to it. answer installs the hook before the runner starts, so the lambda acts while the dialog is
// open and values can be checked afterwards.
struct BonusDialog : DesktopFixture {
    FuBonus values;
    void SetUp() override
    {
        DesktopFixture::SetUp();
        values.ldDatum = QDate(2025, 4, 15);
    }
    void answer(const std::function<void(fu_bonus1&)>& how)
    {
        ui::ScopedModalHook hook([&](QDialog& d) { how(dynamic_cast<fu_bonus1&>(d)); });
        fu_bonus1Runner(app, 1, nullptr)(values);
    }
};

}  // namespace

TEST_F(BonusDialog, YesTakesTheDateAndTheKind)
{
    answer([&](fu_bonus1& d) {
        EXPECT_EQ(d.windowTitle(), "VQ-DUFO");
        EXPECT_EQ(d.datum()->date(), QDate(2025, 4, 15));
        EXPECT_EQ(d.typ()->value(), 1);
        EXPECT_EQ(d.ano()->text(), " ano");
        d.datum()->setDate(QDate(2025, 4, 20));
        d.typ()->setValue(2);
        // A picture of the dialog is saved when the variable names a folder; otherwise nothing is
        // written.
        const QString png = qEnvironmentVariable("DUFO_LAYOUT_PNG");
        if (!png.isEmpty())
            d.grab().save(png + QStringLiteral("/fu_bonus1.png"));
        d.ano()->click();
    });
    EXPECT_EQ(values.volba, 1);
    EXPECT_EQ(values.tx_typ, 2);
    EXPECT_EQ(values.ldDatum, QDate(2025, 4, 20));
}

TEST_F(BonusDialog, NoOrClosingStops)
{
    // volba starts at 1, so the 2 found afterwards must have been written during this run.
    values.volba = 1;
    answer([](fu_bonus1& d) { d.ne()->click(); });
    EXPECT_EQ(values.volba, 2);
    values.volba = 1;
    answer([](fu_bonus1& d) { d.reject(); });
    EXPECT_EQ(values.volba, 2);
    EXPECT_EQ(values.ldDatum, QDate(2025, 4, 15));
}
