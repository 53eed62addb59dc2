/*
 * Checks that windows and dialogs derived from the dochaz base classes behave properly inside a
 * forms desktop. The fixture wires scripted dialogs and a temporary folder into an AppState,
 * builds a desktop on it and declares one window under the key FMPRAC. Two tests open a window by
 * its key through frm_reg and follow its data session, its captions and its closing. The third
 * runs a modal dialog directly and looks at the session from inside a modal hook, while the dialog
 * is up.
 */
#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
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

class EditWindow : public dochaz::frmedit_child {
public:
    using dochaz::frmedit_child::frmedit_child;
};

class Dialog : public dochaz::frmmodal {
public:
    using dochaz::frmmodal::frmmodal;
};

struct DochazWindows : ::testing::Test {
    // Members are destroyed in reverse order, so the folder and the scripted dialogs outlive the
    // AppState that refers to them.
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
        desktop->declare(forms::registryWindow<Window>({QStringLiteral("FMPRAC"), QStringLiteral("Pracovníci")}));
        desktop->mainWindow()->show();
        QApplication::processEvents();
    }
    // The desktop works on app, so it goes first, before any other member of the fixture.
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
    // Opening the window must also have switched the current session to the window's own.
    EXPECT_EQ(app.vq->datses, w->dataSession());
    EXPECT_TRUE(w->release_form());
}

// The edit window's save strip shows captions beside the pictures; the buttons still run the
// save protocol (the cancel button closes an unchanged window).
TEST_F(DochazWindows, EditWindowButtonsHaveCaptions)
{
    desktop->declare(
        forms::registryWindow<EditWindow>({QStringLiteral("FMPOJ"), QStringLiteral("Seznam pojišťoven")}));
    auto* w = dynamic_cast<EditWindow*>(forms::frm_reg(*desktop, Value(QStringLiteral("FMPOJ"))));
    ASSERT_NE(w, nullptr);
    QToolButton* save = w->Buttons1->Cmdbutton1;
    EXPECT_EQ(save->text(), QStringLiteral(" Uložení"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Uložení provedených změn."));
    EXPECT_EQ(save->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_FALSE(save->icon().isNull());
    EXPECT_EQ(w->Cmdbutton2->text(), QStringLiteral(" Konec bez uložení"));
    EXPECT_EQ(w->Cmdbutton2->toolTip(), QStringLiteral("Ukončení formuláře bez uložení provedených změn."));
    // click() runs its handlers before it returns, so an answer has to be queued beforehand.
    dialogs.answerNext(ui::Answer::Yes);
    w->Cmdbutton2->click();
    QApplication::processEvents();
    EXPECT_EQ(desktop->forms().posledni(), 0);
}

// A dialog on the library's frmmodal works in the caller's session.
TEST_F(DochazWindows, DialogJoinsTheCallersSession)
{
    const int caller = app.sessions->create().id();
    // The dialog takes its session from shared_datasession, so this is set before the Dialog is
    // constructed.
    app.shared_datasession = caller;
    Dialog d(app);
    int seen = 0;
    ui::ScopedModalHook hook([&](QDialog& shown) {
        // The session is read while the dialog is shown; the reject then lets run() return.
        seen = app.vq->datses;
        shown.reject();
    });
    EXPECT_TRUE(d.run());
    EXPECT_EQ(seen, caller);
    EXPECT_EQ(d.dataSession(), caller);
}
