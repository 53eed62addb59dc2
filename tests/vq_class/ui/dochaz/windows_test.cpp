#include "shell/ui/forms/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/dochaz/windows.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace dufo;

namespace {

class Window : public dochaz::frmchild {
public:
    using dochaz::frmchild::frmchild;
};

struct DochazWindows : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<forms::Desktop> desktop;

    void SetUp() override
    {
        test::application();
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        desktop = std::make_unique<forms::Desktop>(app, forms::DesktopHooks{});
        desktop->registerWindow<Window>(QStringLiteral("FMPRAC"));
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    void TearDown() override { desktop.reset(); }
};

}  // namespace

// A window on the library's frmchild opens, registers and works in its own session as one on
// the shell's class does.
TEST_F(DochazWindows, ChildRegistersWithItsOwnSession)
{
    auto* w = dynamic_cast<Window*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPRAC"))));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(desktop->forms().posledni(), 1);
    EXPECT_EQ(w->caption(), QStringLiteral("Pracovníci"));
    EXPECT_NE(w->dataSession(), 1);
    EXPECT_EQ(app.vq->datses, w->dataSession());
    EXPECT_TRUE(w->release_form());
}
