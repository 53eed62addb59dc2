// fmtisk_rek: its options start at the caller's choice, each button sets volba and closes, and
// a dialog closed otherwise chooses nothing.

#include "outputs/ui/recap/fmtisk_rek.h"
#include "tests/ui_application.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::outputs;

namespace {

struct FmtiskRek : ::testing::Test {
    void SetUp() override
    {
        test::application();
        app.dialogs = &dialogs;
    }
    // Declared before the app, which keeps a pointer to it, so it is destroyed after the app.
    ui::ScriptedDialogs dialogs;
    AppState app;
};

TEST_F(FmtiskRek, ButtonsSetTheChoiceAndClose)
{
    // Both options are numbered from 1. The pairs differ from one case to the next, so a value
    // carried over from another case would show.
    const struct {
        const char* button;
        int sestava, vyber;
        const char* volba;
    } cases[] = {
        {"tisk", 1, 1, "A"},
        {"export", 2, 5, "E"},
        {"konec", 2, 3, "N"},
        {"escape", 2, 4, "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new dialog for each case, so the check that both options start at 1 also holds after
        // the cases that changed them.
        fmtisk_rek d(app);
        ui::ScopedModalHook hook([&](QDialog&) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Tisk rekapitulace"));
            EXPECT_EQ(d.sestava()->value(), 1);
            EXPECT_EQ(d.vyber()->value(), 1);
            // Values start at 1 and the list of radio buttons at 0, so vyber 5 clicks the button
            // at index 4.
            d.sestava()->findChildren<QRadioButton*>().value(c.sestava - 1)->click();
            d.vyber()->findChildren<QRadioButton*>().value(c.vyber - 1)->click();
            const QString b = QString::fromLatin1(c.button);
            if (b == "tisk")
                d.tisk()->click();
            else if (b == "export")
                d.exportButton()->click();
            else if (b == "konec")
                d.konec()->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The hook acts during this call, which returns once the dialog has closed; the choice is
        // read afterwards.
        d.run();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.choice().sestava, c.sestava);
        EXPECT_EQ(d.choice().vyber, c.vyber);
        // Leaving by konec or Escape keeps the options clicked, for example 2 and 3, and only
        // volba says "N". A caller must therefore look at volba before using the other two.
        EXPECT_EQ(d.choice().volba, QString::fromLatin1(c.volba));
    }
}

TEST_F(FmtiskRek, Picture)
{
    // A caller's earlier choice is passed in, so vyber must open on 3 and not on the default 1.
    fmtisk_rek d(app, RecapChoice{2, 3, QStringLiteral("N")});
    // The dialog is shown here without run(), so prepare() is called first and must succeed.
    ASSERT_TRUE(d.prepare());
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.vyber()->value(), 3);
    EXPECT_EQ(d.tisk()->text(), QStringLiteral(" tisk"));
    EXPECT_EQ(d.exportButton()->text(), QStringLiteral(" export XLS"));
    if (const QString dir = qEnvironmentVariable("DUFO_WINDOW_PNG"); !dir.isEmpty())
        d.grab().save(dir + QStringLiteral("/fmtisk_rek.png"));
}

}  // namespace
