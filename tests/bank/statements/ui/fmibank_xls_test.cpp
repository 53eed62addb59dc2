// The spreadsheet statement's dialog driven headless: its presets, the values typed, and those
// values taken however it closes.
#include "bank/statements/ui/fmibank_xls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "ui_application.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace dufo::bank {
namespace {

// The modal hook is called with the open dialog; there each case checks the presets, types its two
// texts and closes the dialog. The results are then read from the SheetStart that was passed in.
// SetUp creates the application object before any widget exists and points app at the scripted
// dialogs, which are declared first and so outlive app.
struct Dialog : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    void SetUp() override
    {
        dufo::test::application();
        app.dialogs = &dialogs;
    }
};

TEST_F(Dialog, TypedValuesGoToTheReader)
{
    struct Case { const char* number; const char* balance; bool ok; qint64 first; qint64 hundredths; };
    const Case cases[] = {
        {"7", "1 000,50", true, 7, 100050},
        {"12", "-250.5", false, 12, -25050},   // closed by Esc: the boxes' values still count
    };
    for (const Case& c : cases) {
        SheetStart start;
        // The hook is installed before the dialog is started. An ASSERT inside it leaves just the
        // lambda, not the test.
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<fmibank_xls*>(&d);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Import banky"));
            EXPECT_EQ(f->cislo()->text(), "1");
            EXPECT_EQ(f->pocatek()->text(), "0,00");
            f->cislo()->setText(QString::fromLatin1(c.number));
            f->pocatek()->setText(QString::fromUtf8(c.balance));
            if (c.ok)
                f->ok()->click();
            else
                f->reject();
        });
        sheetStartDialog(app)(start);
        EXPECT_EQ(start.lnCisloV, c.first);
        // Hundredths with two places: "1 000,50" must arrive as 100050, that is 1000.50.
        EXPECT_EQ(start.lnPocatek, Decimal::fromMantissa(c.hundredths, 2));
    }
}

}  // namespace
}  // namespace dufo::bank
