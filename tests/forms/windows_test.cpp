/*
 * Opens, switches and closes document windows and dialogs on a real Desktop and checks that the
 * form manager, the toolbar's window list and the MDI area keep agreeing. The Windows fixture
 * supplies an AppState with scripted dialogs and a temporary folder of two small tables; a test
 * then calls makeDesktop() itself, after setting whatever the desktop's hooks should answer.
 * Windows come from frm_reg() by code, and a test steers one through the returned TestWindow or by
 * registering another factory under its code beforehand. Deletion of closed windows is deferred,
 * so settle() has to run before a test looks at what a close left behind.
 */
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "forms/ui/frmmodal.h"
#include "forms/ui/tlbhlavni.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace dufo;
using namespace dufo::forms;

namespace {

using dufo::test::application;

// A document window whose opening and closing the test steers.
class TestWindow : public frmchild {
public:
    explicit TestWindow(Desktop& d) : frmchild(d)
    {
        // The layout belongs to the window itself, because Look later reaches it through layout()
        // to add another widget.
        auto* box = new QVBoxLayout(this);
        box->addWidget(new QLabel(QStringLiteral("Obsah okna"), this));
        resize(320, 160);
    }
    // Stands in for the opening of tables: left empty it counts as success, and a false result
    // makes the window fail to open. It gets the window as argument so that a lambda can reach
    // app() without capturing a pointer.
    std::function<bool(TestWindow&)> files;
    // Read at each attempt to close, so a test can turn the refusal on and off between two calls
    // of konec().
    bool refuse = false;
    // Counts the calls of Release(), which here does nothing else; 0 shows that a window was left
    // alone.
    int released = 0;

protected:
    bool usefiles() override { return files ? files(*this) : true; }
    bool canClose() override { return !refuse; }
    void Release() override { ++released; }
};

// A window larger than a small screen.
class BigWindow : public TestWindow {
public:
    // The base constructor has already set 320 x 160; this body runs after it, so the larger size
    // wins.
    explicit BigWindow(Desktop& d) : TestWindow(d) { resize(1400, 1000); }
};

// The modal counterpart of TestWindow, with the same way of making its tables fail to open.
class TestDialog : public frmmodal {
public:
    using frmmodal::frmmodal;
    std::function<bool(TestDialog&)> files;

protected:
    bool usefiles() override { return files ? files(*this) : true; }
};

// The codes these tests open: three test windows; the others, those of the toolbar's buttons
// among them, without a window.
WindowDeclarations testWindows()
{
    WindowDeclarations out = titleOnly(unbuiltWindows());
    for (const auto& [code, title] : {std::pair{"FMPRAC", "Pracovníci"}, std::pair{"FMPOJ", "Seznam pojišťoven"},
                                      std::pair{"FMSTRED", "Seznam středisek"}})
        out.push_back(registryWindow<TestWindow>({QString::fromUtf8(code), QString::fromUtf8(title)}));
    // The last entry has two titles, one ending in a blank and a shorter one. PayrollButtons
    // clicks the button that opens it without a window and finds the shorter title in the notice.
    append(out, titleOnly({{QStringLiteral("FMINFO"), QStringLiteral("Nastavení údajů o firmě")},
                           {QStringLiteral("FMARCHIV"), QStringLiteral("Archiv výplat")},
                           {QStringLiteral("FMKALKUL"), QStringLiteral("Mzdová kalkulačka"), TitleRule::Fixed,
                            PassedOn::First},
                           {QStringLiteral("FMNEMDATA"), QStringLiteral("Dočasné prac. neschopnosti pracovníka "),
                            TitleRule::FirstWhenGiven, PassedOn::FirstWhenGiven,
                            QStringLiteral("Dočasné prac. neschopnosti"), std::nullopt}}));
    return out;
}

// The desktop is declared last because it works with the members above it: members are destroyed
// in reverse order, so it would go first even without TearDown().
struct Windows : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    // The two flags are what the desktop's hooks answer. The hooks read them at the time of the
    // call, so a test sets them before makeDesktop().
    bool multi = false;
    bool keruMa = false;
    std::unique_ptr<Desktop> desktop;

    void SetUp() override
    {
        // Qt needs its application object before the first widget is constructed, so this comes
        // before everything else.
        application();
        // The state only borrows the scripted dialogs, which stay a member of the fixture.
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        app.searchPath = {dir.path()};
        // Both tables have the single numeric field CCIS. No table called "chybi" is made, and the
        // tests that need a failing open rely on that.
        for (const char* t : {"a.dbf", "b.dbf"})
            ASSERT_TRUE(DbfFile::create(QDir(dir.path()).filePath(QString::fromUtf8(t)),
                                        {{QStringLiteral("CCIS"), 'N', 10, 0}}));
    }
    // Destroys the desktop while the state, the dialogs and the flags captured by its hooks still
    // exist.
    void TearDown() override { desktop.reset(); }

    // Kept out of SetUp() so that a test can choose flags and files first, and can build a second
    // desktop after resetting the first.
    void makeDesktop()
    {
        DesktopHooks hooks;
        hooks.icfmul = [this] { return multi; };
        hooks.cfg_keru_ma = [this] { return keruMa; };
        desktop = std::make_unique<Desktop>(app, hooks);
        desktop->declare(testWindows());
        desktop->mainWindow()->resize(1000, 640);
        desktop->mainWindow()->show();
        // Activation is requested explicitly and its events are processed here, since the tests go
        // on to compare active windows.
        QApplication::setActiveWindow(desktop->mainWindow());
        QApplication::processEvents();
    }
    frm_admin& forms() { return desktop->forms(); }
    tlbhlavni& tool() { return *desktop->toolbar(); }
    // Gives null both when the registry opens nothing and when the window it returns is not a
    // TestWindow.
    TestWindow* open(const char* code)
    {
        return dynamic_cast<TestWindow*>(frm_reg(*desktop, Value(QString::fromUtf8(code))));
    }
    // The first pass lets a close run its course and post its deletions. processEvents() on its
    // own does not deliver DeferredDelete events, so they are sent explicitly, and the last pass
    // handles whatever the destroyed windows caused, such as the activation of another one.
    void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // The MDI area's own answer, taken without asking the form manager, so that the two can be
    // compared. Null when no subwindow is active.
    QWidget* activeContent() const
    {
        QMdiSubWindow* sub = desktop->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // Adds up the work areas of all sessions, so a table left open in a session that no window
    // uses any more is counted too.
    int openTables() const
    {
        int n = 0;
        for (int id : app.sessions->ids())
            n += int(app.sessions->session(id)->areas().size());
        return n;
    }
};

}  // namespace

TEST_F(Windows, RegistryOpensATitleOnce)
{
    makeDesktop();
    // The blanks and the lower case are deliberate: the code must be found all the same, and the
    // next call with "FMPRAC" must give the same window instead of a second one.
    TestWindow* w = open(" fmprac ");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(open("FMPRAC"), w);
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Formulář existuje.")));
    EXPECT_EQ(w->host()->windowTitle(), QStringLiteral("Pracovníci"));
    EXPECT_EQ(tool().titles(), QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(activeContent(), w);
    // vq works in the window's own session, which has the window environment
    EXPECT_EQ(app.vq->datses, w->dataSession());
    EXPECT_NE(w->dataSession(), 1);
    EXPECT_TRUE(w->session().settings().exact);
    EXPECT_EQ(w->session().settings().locks.attempts, 3);

    // a code whose window is not built yet: a notice, nothing opened
    dialogs.clear();
    // Asked for in lower case, yet the notice must show the code as it was declared, in capitals.
    EXPECT_EQ(frm_reg(*desktop, Value(QStringLiteral("fminfo"))), nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Okno „Nastavení údajů o firmě“ (FMINFO) zatím není k dispozici."));
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Nastavení údajů o firmě"));
    EXPECT_EQ(forms().posledni(), 1);
    // With updates left disabled the main window would stop painting, so the path that opens
    // nothing has to end with them enabled as well.
    EXPECT_TRUE(desktop->mainWindow()->updatesEnabled());
    EXPECT_TRUE(desktop->unbuiltCodes().contains(QStringLiteral("FMINFO")));
    EXPECT_FALSE(desktop->unbuiltCodes().contains(QStringLiteral("FMPRAC")));
}

// Three windows, the middle one closed by its close box: the manager, the window list and the
// MDI area agree, and "Zavřít aktuální formulář" closes the window that is active.
TEST_F(Windows, ClosingTheMiddleWindowKeepsTheSlotsRight)
{
    makeDesktop();
    TestWindow* a = open("FMPRAC");
    TestWindow* b = open("FMPOJ");
    TestWindow* c = open("FMSTRED");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(tool().titles(), forms().aCapt());
    // The manager counts its windows from 1 in the order of opening: a is 1, b is 2 and c is 3, so
    // the one active before c is 2.
    EXPECT_EQ(forms().active_form(), 3);
    EXPECT_EQ(forms().pre_form(), 2);

    // switching to the first window and back by the window list
    tool().combo1->activated(0);
    EXPECT_EQ(activeContent(), a);
    // The combo box counts from 0 and the manager from 1, so entry 0 is form 1. The window just
    // left, 3, becomes the previous one.
    EXPECT_EQ(forms().active_form(), 1);
    EXPECT_EQ(forms().pre_form(), 3);
    forms().activateTitle(QStringLiteral("Seznam středisek"));
    EXPECT_EQ(activeContent(), c);

    // Closes the subwindow directly, without going through the manager, which therefore has to
    // learn of it by itself.
    b->host()->close();
    settle();
    // With b gone from slot 2, c moves from slot 3 to slot 2 and must remain the active window; a
    // stale index 3 would now point past the end.
    ASSERT_EQ(forms().posledni(), 2);
    EXPECT_EQ(forms().aCapt(), (QStringList{QStringLiteral("Pracovníci"), QStringLiteral("Seznam středisek")}));
    EXPECT_EQ(tool().titles(), forms().aCapt());
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 2);
    ASSERT_NE(forms().activeWindow(), nullptr);
    // The manager hands out another pointer type than the MDI area, so it is cast to QWidget
    // before the two are compared.
    EXPECT_EQ(dynamic_cast<QWidget*>(forms().activeWindow()), activeContent());
    EXPECT_EQ(forms().activeWindow(), c);
    EXPECT_EQ(tool().combo1->currentText(), QStringLiteral("Seznam středisek"));

    tool().cmdCloseActive->click();
    settle();
    ASSERT_EQ(forms().posledni(), 1);
    EXPECT_EQ(forms().form(1), a);
    EXPECT_EQ(tool().titles(), QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(activeContent(), a);
    EXPECT_EQ(forms().activeWindow(), a);

    // the last one: an empty list and the window-list controls off
    tool().cmdCloseActive->click();
    settle();
    EXPECT_EQ(forms().posledni(), 0);
    EXPECT_TRUE(tool().titles().isEmpty());
    EXPECT_FALSE(tool().combo1->isEnabled());
    EXPECT_FALSE(tool().cmdCloseActive->isEnabled());
    EXPECT_FALSE(tool().cmdPreForm->isEnabled());
    EXPECT_FALSE(tool().CmdMinAll->isEnabled());
    // Help does not depend on an open window; without one it leads to the start page, as
    // BackToThePreviousWindow checks.
    EXPECT_TRUE(tool().cmdHelp->isEnabled());
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
}

// konec() closes from the last window backwards: c goes, b refuses, and the call stops there with
// false, so a, which would agree to close, stays open together with b.
TEST_F(Windows, KonecStopsAtTheWindowThatAnswersCancel)
{
    makeDesktop();
    TestWindow* a = open("FMPRAC");
    TestWindow* b = open("FMPOJ");
    TestWindow* c = open("FMSTRED");
    b->refuse = true;
    EXPECT_FALSE(forms().konec());
    settle();
    EXPECT_EQ(forms().aCapt(), (QStringList{QStringLiteral("Pracovníci"), QStringLiteral("Seznam pojišťoven")}));
    EXPECT_EQ(tool().titles(), forms().aCapt());
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(a->released, 0);
    EXPECT_EQ(b->released, 0);

    // Once the refusal is lifted the same call goes through, which shows that the stopped attempt
    // left nothing behind that blocks the next one.
    b->refuse = false;
    EXPECT_TRUE(forms().konec());
    settle();
    EXPECT_TRUE(desktop->mdiArea()->subWindowList().isEmpty());
}

// A window whose third table cannot be opened: one message, no window, nothing registered,
// no table left open in any session.
TEST_F(Windows, AWindowWhoseTablesDoNotOpenIsNotRegistered)
{
    makeDesktop();
    open("FMPRAC");
    // Taken after the first window has opened, so its session is part of the list and only what
    // the failed window adds would make a difference at the end.
    const auto sessionsBefore = app.sessions->ids();
    // Registering a code that is already declared replaces its factory for this desktop. The files
    // callback has to be set inside the factory, because the tables are opened before frm_reg()
    // returns.
    desktop->registerWindow(QStringLiteral("FMPOJ"), [](Desktop& d) -> frmparent* {
        auto* w = new TestWindow(d);
        w->files = [](TestWindow& t) {
            // Tables a and b exist and open; only the third call fails. The failure therefore
            // comes with two tables already open, and these are what the check of openTables() is
            // about.
            return vquse(t.app(), QStringLiteral("A"), QStringLiteral("a")) && vquse(t.app(), QStringLiteral("B"), QStringLiteral("b"))
                && vquse(t.app(), QStringLiteral("C"), QStringLiteral("chybi"));
        };
        return w;
    });
    dialogs.clear();
    EXPECT_EQ(open("FMPOJ"), nullptr);
    settle();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("CHYBI")));
    EXPECT_EQ(forms().posledni(), 1);
    EXPECT_EQ(tool().titles(), QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(desktop->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(openTables(), 0);
    // The session made for the failed window must be gone too, not merely emptied.
    EXPECT_EQ(app.sessions->ids(), sessionsBefore);
}

// Two windows share one session here. Its tables must survive the release of the first window and
// close with the second.
TEST_F(Windows, TablesCloseWithTheLastWindowOfASession)
{
    makeDesktop();
    TestWindow* a = open("FMPRAC");
    // vq works in the session of the window just opened, so the table lands in the session of a.
    ASSERT_TRUE(app.vq->use(QStringLiteral("A"), QStringLiteral("a")));
    const int shared = a->dataSession();
    // The session number is captured by value, and the window joins the session in the factory,
    // before it is opened, so that it does not work in one of its own.
    desktop->registerWindow(QStringLiteral("FMPOJ"), [shared](Desktop& d) -> frmparent* {
        auto* w = new TestWindow(d);
        w->joinSession(shared);
        return w;
    });
    TestWindow* b = open("FMPOJ");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->dataSession(), shared);

    ASSERT_TRUE(a->release_form());
    settle();
    // a is gone, but b still uses the session, so both the session and its table A have to be
    // there.
    ASSERT_NE(app.sessions->session(shared), nullptr);
    EXPECT_NE(app.sessions->session(shared)->area(QStringLiteral("A")), nullptr);

    ASSERT_TRUE(b->release_form());
    settle();
    EXPECT_EQ(openTables(), 0);
    EXPECT_EQ(app.sessions->session(shared), nullptr);
}

// A window closed while its work area holds an edited row that cannot be written (another
// workstation changed the row meanwhile) says so instead of losing the row silently, and its
// tables still close with it.
TEST_F(Windows, ReleaseReportsABufferedRowThatCannotBeWritten)
{
    {
        // The row is written and the table closed in a block of its own, so that nothing of this
        // handle is left when the window and the second session open the file.
        auto t = Table::open(QDir(dir.path()).filePath(QStringLiteral("a.dbf")));
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{0, Value(Decimal(1))}}));
        ASSERT_TRUE(t->close());
    }
    makeDesktop();
    TestWindow* w = open("FMPRAC");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(app.vq->use(QStringLiteral("A"), QStringLiteral("a")));
    WorkArea* mine = w->session().area(QStringLiteral("A"));
    ASSERT_NE(mine, nullptr);
    // With optimistic row buffering the new value 2 stays in memory and the record is not locked,
    // which lets the other session change it in the meantime.
    ASSERT_TRUE(mine->setBuffering(Buffering::OptimisticRow));
    ASSERT_TRUE(mine->go(1));
    ASSERT_TRUE(mine->replace(0, Value(Decimal(2))));

    // A second session in the same process plays the other workstation. It is tied to no window,
    // so the test closes it itself at the end.
    DataSession& otherUser = app.sessions->create();
    UseOptions o;
    o.share = ShareMode::Shared;
    WorkArea* theirs = otherUser.use(QDir(dir.path()).filePath(QStringLiteral("a.dbf")), o);
    ASSERT_NE(theirs, nullptr) << otherUser.lastError().toStdString();
    // Without buffering the 3 goes straight to the table. The window's buffer still holds a 2 that
    // was based on the old value 1, and this is the conflict.
    ASSERT_TRUE(theirs->setBuffering(Buffering::None));
    ASSERT_TRUE(theirs->go(1));
    ASSERT_TRUE(theirs->replace(0, Value(Decimal(3))));

    // The number is kept beforehand because the window no longer exists after settle(); the
    // pointer mine must not be used after that either.
    const int session = w->dataSession();
    ASSERT_TRUE(w->release_form());
    settle();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains(QStringLiteral("changed by another user")))
        << dialogs.errors()[0].text.toStdString();
    EXPECT_EQ(app.sessions->session(session), nullptr) << "the window's tables closed all the same";
    // Rereads the record before the comparison: the 3 of the other session has to stand, not the 2
    // from the window's buffer.
    ASSERT_TRUE(theirs->refresh());
    EXPECT_EQ(theirs->value(0)->number(), Decimal(3));
    EXPECT_TRUE(otherUser.closeAll());
}

TEST_F(Windows, ADialogLocksTheToolbarOnEveryPath)
{
    makeDesktop();
    TestWindow* w = open("FMPRAC");
    // Dialogs work in the session named here. It is set to the window's session, so the dialog's
    // data can be followed into that window.
    app.shared_datasession = w->dataSession();

    // an open dialog: toolbar off, the caller's session; what it creates stays there
    {
        TestDialog d(app);
        d.setObjectName(QStringLiteral("outer"));
        bool seen = false;
        // The hook is called for each modal dialog shown while it exists. The outer dialog runs
        // the inner one from inside the hook, so the hook is entered a second time and tells the
        // two apart by object name.
        ui::ScopedModalHook hook([&](QDialog& shown) {
            auto& dlg = static_cast<TestDialog&>(shown);
            if (shown.objectName() == QLatin1String("outer")) {
                seen = true;
                EXPECT_FALSE(tool().enabled());
                EXPECT_FALSE(tool().prac->isEnabled());
                EXPECT_FALSE(tool().combo1->isEnabled());
                // True for the dialog that found the toolbar on and switched it off, false for the
                // inner one, which found it off already. Only the outer dialog may therefore
                // switch it back on.
                EXPECT_TRUE(dlg.tool_enabled);
                EXPECT_EQ(app.vq->datses, w->dataSession());
                dlg.session().createCursor(QStringLiteral("VYBER"), {{QStringLiteral("CPRI"), 'N', 6, 0}});
                // a dialog from the dialog leaves the toolbar to the outer one
                TestDialog inner(app);
                inner.setObjectName(QStringLiteral("inner"));
                // The inner dialog is accepted without setting vysledek and still gives a value;
                // it is an empty optional that tells of a dialog that failed to open.
                EXPECT_TRUE(inner.run().has_value());
                EXPECT_FALSE(inner.tool_enabled);
                EXPECT_FALSE(tool().enabled());
                // The result has to be set before accept(), as run() returns what vysledek holds
                // when the dialog ends.
                dlg.vysledek = Value(42);
                dlg.accept();
            } else {
                EXPECT_FALSE(tool().enabled());
                EXPECT_FALSE(dlg.tool_enabled);
                shown.accept();
            }
        });
        EXPECT_EQ(d.run(), std::optional<Value>(Value(42)));
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(tool().enabled());
    EXPECT_TRUE(tool().prac->isEnabled());
    EXPECT_TRUE(tool().combo1->isEnabled());
    // multi is false here, so this button was off before the dialog. Switching every button on
    // after a dialog would wrongly enable it.
    EXPECT_FALSE(tool().firmy->isEnabled());  // the toolbar's own rule comes back with it
    // The dialog object is destroyed by now, but the cursor it created belongs to the window's
    // session and stays.
    EXPECT_NE(w->session().area(QStringLiteral("VYBER")), nullptr);

    // a dialog whose tables do not open: not shown, no result, the toolbar on again
    {
        TestDialog d(app);
        bool shown = false;
        ui::ScopedModalHook hook([&](QDialog& s) {
            shown = true;
            // Reached only if the dialog is shown by mistake; rejecting it lets the test fail on
            // the flag instead of waiting for an answer.
            s.reject();
        });
        d.files = [](TestDialog& t) { return vquse(t.app(), QStringLiteral("C"), QStringLiteral("chybi")); };
        EXPECT_FALSE(d.run().has_value());
        EXPECT_FALSE(shown);
    }
    EXPECT_TRUE(tool().enabled());
    EXPECT_TRUE(tool().cmdCloseActive->isEnabled());
}

// The archive button changes its text and its target with the settings. Without the marker file it
// reads "Archiv" and opens FMARCHIV; in the cases with the marker it reads "Výkony" and opens
// FMKERU, or FMKERU_MA when keruMa is set.
TEST_F(Windows, PayrollButtons)
{
    struct Case {
        bool multi, keru, keruMa;
        const char* archivText;
        const char* opened;  // the code named by the notice
    };
    const Case cases[] = {
        {false, false, false, "Archiv", "FMARCHIV"},
        {true, true, false, "Výkony", "FMKERU"},
        {true, true, true, "Výkony", "FMKERU_MA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        // The old desktop goes before the flags and the marker file change, and the new one is
        // built only after both are in place.
        desktop.reset();
        multi = c.multi;
        keruMa = c.keruMa;
        // Only the presence of this file matters: opening it for writing creates it empty, and the
        // case without it removes what an earlier run of the loop may have left.
        QFile marker(QDir(dir.path()).filePath(QStringLiteral("keru.cfg")));
        if (c.keru)
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        else
            marker.remove();
        marker.close();
        makeDesktop();
        EXPECT_EQ(tool().firmy->isEnabled(), c.multi);
        EXPECT_EQ(tool().archiv->text(), QString::fromUtf8(c.archivText));
        // Cleared so that the text read next belongs to this click. The code is then matched as a
        // whole word: an underscore counts as a word character, so looking for FMKERU does not
        // accept FMKERU_MA.
        dialogs.clear();
        tool().archiv->click();
        // A built window is not in this test's registry: the notice names the code all the same.
        EXPECT_TRUE(dialogs.lastText().contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(c.opened)))))
            << dialogs.lastText().toStdString();
    }

    // the other buttons open their windows through the registry
    tool().prac->click();
    EXPECT_EQ(forms().aCapt(), QStringList{QStringLiteral("Pracovníci")});
    dialogs.clear();
    tool().nemoci->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Okno „Dočasné prac. neschopnosti“ (FMNEMDATA) zatím není k dispozici."));
    tool().kalk->click();
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("(FMKALKUL)")));
}

TEST_F(Windows, ToolbarGroupsAndPictures)
{
    makeDesktop();
    // one separator between groups: none doubled, none at either end
    const QList<QAction*> actions = tool().actions();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_FALSE(actions.first()->isSeparator());
    EXPECT_FALSE(actions.last()->isSeparator());
    for (int i = 1; i < actions.size(); ++i)
        EXPECT_FALSE(actions[i - 1]->isSeparator() && actions[i]->isSeparator()) << "at " << i;

    // every button with a picture has its own
    QList<QImage> seen;
    // The casts bring the buttons to one type, which the braced list needs for its element type to
    // be deduced.
    for (QToolButton* b : {tool().cmdCloseActive, tool().cmdPreForm, static_cast<QToolButton*>(tool().CmdMinAll),
                           tool().cmdHelp, static_cast<QToolButton*>(tool().kalk),
                           static_cast<QToolButton*>(tool().archiv)}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->icon().isNull());
        // Icons cannot be compared with each other, so each is drawn at 16 x 16 and compared as an
        // image, pixel by pixel.
        const QImage picture = b->icon().pixmap(16, 16).toImage();
        EXPECT_FALSE(seen.contains(picture));
        seen << picture;
    }
}

TEST_F(Windows, BackToThePreviousWindow)
{
    makeDesktop();
    TestWindow* a = open("FMPRAC");
    tool().cmdPreForm->click();  // refused with one window
    EXPECT_EQ(activeContent(), a);
    TestWindow* b = open("FMPOJ");
    EXPECT_EQ(activeContent(), b);
    // Each click swaps the active and the previous window, so the first goes to a and the second
    // returns to b.
    tool().cmdPreForm->click();
    EXPECT_EQ(activeContent(), a);
    EXPECT_EQ(forms().activeWindow(), a);
    tool().cmdPreForm->click();
    EXPECT_EQ(activeContent(), b);

    // help at the active window's topic, the start page without a window
    QList<int> topics;
    // The hook is replaced on the running desktop, so the help button must look it up at the click
    // and not keep an earlier copy.
    desktop->hooks().help = [&](int t) { topics << t; };
    a->setHelpTopic(5);
    b->setHelpTopic(77);
    tool().cmdHelp->click();
    b->release_form();
    settle();
    tool().cmdHelp->click();
    a->release_form();
    settle();
    tool().cmdHelp->click();
    // b is active at the first click and gives 77; after its release a becomes active and gives 5;
    // with no window left the topic is 0.
    EXPECT_EQ(topics, (QList<int>{77, 5, 0}));

    // The earlier windows were deleted after their release, so both pointers have to be set anew.
    a = open("FMPRAC");
    b = open("FMPOJ");
    tool().CmdMinAll->click();
    EXPECT_TRUE(a->isMinimised() && b->isMinimised());
    tool().combo1->activated(0);
    // Choosing a minimised window in the list must also restore it, not only mark it as active.
    EXPECT_FALSE(a->isMinimised());
    EXPECT_EQ(activeContent(), a);
}

// While a modal dialog is active, the toolbar ignores clicks even where it is not disabled.
TEST_F(Windows, ToolbarRefusesUnderAModalDialog)
{
    makeDesktop();
    open("FMPRAC");
    TestWindow* b = open("FMPOJ");
    // A plain QDialog, unlike a frmmodal, does not switch the toolbar off, so here the buttons
    // themselves have to refuse.
    QDialog box(desktop->mainWindow());
    ui::ScopedModalHook hook([&](QDialog& shown) {
        tool().cmdCloseActive->click();
        tool().cmdPreForm->click();
        shown.reject();
    });
    ui::runModal(box);
    // A close that had been let through might finish only now, so the count is checked after the
    // pending events.
    settle();
    EXPECT_EQ(forms().posledni(), 2);
    EXPECT_EQ(activeContent(), b);
}

// Renders the main window with two document windows when DUFO_SHOTS names a folder.
TEST_F(Windows, Look)
{
    const QString out = qEnvironmentVariable("DUFO_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "DUFO_SHOTS not set";
    makeDesktop();
    open("FMPRAC");
    TestWindow* w = open("FMPOJ");
    w->layout()->addWidget(new ciselnik(w));
    w->host()->resize(560, 220);
    w->host()->move(120, 90);
    settle();
    // save() does not create folders, so the one named by the variable has to exist already.
    ASSERT_TRUE(desktop->mainWindow()->grab().save(QDir(out).filePath(QStringLiteral("forms_main.png"))));
}

// Large windows on a small main window and screen open inside the space they open in, however
// many are cascaded.
TEST_F(Windows, WindowsOpenInsideTheMdiAreaAndTheScreen)
{
    makeDesktop();
    for (const char* code : {"FMPRAC", "FMPOJ", "FMSTRED"})
        desktop->registerWindow<BigWindow>(QString::fromUtf8(code));
    // Made small only after the first layout, then settled, so that the viewport measured next has
    // its final size.
    desktop->mainWindow()->resize(640, 420);
    settle();
    const QRect area = desktop->mdiArea()->viewport()->rect();
    // Makes sure that the main window really became small; otherwise the windows of 1400 x 1000
    // might fit anyway and the test would prove nothing.
    ASSERT_LE(area.width(), 640);
    for (const char* code : {"FMPRAC", "FMPOJ", "FMSTRED"}) {
        TestWindow* w = open(code);
        ASSERT_NE(w, nullptr) << code;
        settle();
        // Subwindows are children of the viewport, so their geometry and the viewport's rectangle
        // share one coordinate system. The frame is included, as the host is measured and not its
        // content.
        const QRect placed = w->host()->geometry();
        EXPECT_TRUE(area.contains(placed)) << code << " at " << placed.x() << "," << placed.y() << " "
                                           << placed.width() << "x" << placed.height();
    }

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TestDialog d(app);
    d.resize(screen.width() + 600, screen.height() + 400);
    QRect shown;
    {
        ui::ScopedModalHook hook([&](QDialog& dialog) {
            // Measured while the dialog is on the screen, and with its frame, so that a title bar
            // outside the screen would be noticed.
            shown = dialog.frameGeometry();
            dialog.reject();
        });
        d.run();
    }
    EXPECT_TRUE(screen.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}
