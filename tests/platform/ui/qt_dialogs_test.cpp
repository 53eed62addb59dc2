// The Qt dialogs, driven offscreen: the error window of the service object's chyba, the
// message boxes through the modal hook, the progress window's cancel and the wait window.

#include "platform/codepage/codepage.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::ui;

namespace {

// Searches all descendants of the window, not just its direct children. Labels without text, such
// as ones holding only an icon, are left out so that the result compares cleanly with the expected
// lines.
QStringList labelTexts(QWidget& w)
{
    QStringList out;
    for (QLabel* l : w.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

// The text must match exactly, spaces and mnemonic marks included; the continue button is looked
// up as " POKRAČOVAT" with its leading space. nullptr means there is no such button, which the
// progress test uses to check that no cancel is offered.
QPushButton* buttonNamed(QWidget& w, const QString& text)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Keeps the event loop turning for at least ms milliseconds, so that timers can fire. A plain
// sleep would block the thread and the timed wait texts would never clear.
void spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct QtDialogsTest : ::testing::Test {};

}  // namespace

TEST_F(QtDialogsTest, ErrorWindowOfChybaShowsTheReportMailsItAndEndsTheProgram)
{
    QTemporaryDir dir;
    AppState app;
    app.startFolder = dir.path();
    app.vq_verze = QStringLiteral("9.25.10");
    app.nast_eml_prg = QStringLiteral("podpora@example.cz");
    bool quit = false;
    // Replaces the real end of the program with a flag, so the test process lives on to check what
    // happened.
    app.quit = [&] { quit = true; };
    QtDialogs dialogs;
    QList<QUrl> mailed;
    // Catches the mailto address instead of starting a mail program. Returning true tells the
    // dialog that the mail was opened.
    dialogs.setUrlOpener([&](const QUrl& u) {
        mailed << u;
        return true;
    });
    app.dialogs = &dialogs;

    QStringList shown;
    QString tip, caption;
    bool onTop = false;
    {
        // The error window is modal and chyba returns only after it closes, so the hook has to be
        // in place first and do the user's part from inside. What the window shows is copied to
        // locals there and checked after the call.
        ScopedModalHook hook([&](QDialog& d) {
            shown = labelTexts(d);
            caption = d.windowTitle();
            onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QLabel* link = d.findChild<QLabel*>(QStringLiteral("mail"));
            // A failed ASSERT in a lambda leaves only the lambda. The test body would then go on
            // with the later checks.
            ASSERT_TRUE(link);
            tip = link->toolTip();
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
            // Emits the label's signal directly, so the test does not depend on where the link
            // text lies in the label.
            emit link->linkActivated(QStringLiteral("mail"));
            EXPECT_TRUE(d.isVisible());  // the mail leaves the window open
            QTest::mouseClick(buttonNamed(d, QStringLiteral("UKONČIT PROGRAM")), Qt::LeftButton);
        });
        // Both texts are passed with spaces around them, while the lines expected below have none:
        // " VYPOCET/5/PRAC " has to appear as "Program: VYPOCET/5/PRAC".
        app.vq->chyba(12, QStringLiteral(" Proměnná nenalezena "), QStringLiteral(" VYPOCET/5/PRAC "), true);
    }
    EXPECT_EQ(caption, QStringLiteral("VQ-Dufo"));
    EXPECT_TRUE(onTop);
    for (const QString& line : {QStringLiteral("Ve vykonávání programu nastal chybový stav !"),
                                QStringLiteral("Číslo chyby: 12"), QStringLiteral("Popis chyby: Proměnná nenalezena"),
                                QStringLiteral("Program: VYPOCET/5/PRAC"),
                                QStringLiteral("Informujte správce programu !")})
        EXPECT_TRUE(shown.contains(line)) << line.toStdString();
    // Joined and searched as a substring, because this line need not be the whole text of its
    // label, unlike the lines in the loop above.
    EXPECT_TRUE(shown.join(u'|').contains(QStringLiteral("Odeslat chybové hlášení programátorovi: podpora@example.cz")));
    EXPECT_EQ(tip, QStringLiteral("Připraví e-mail s chybovým hlášením"));
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_EQ(mailed[0].path(), QStringLiteral("podpora@example.cz"));
    const QUrlQuery q(mailed[0]);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Ohlášení chyby v programu DUFO"));
    EXPECT_TRUE(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded)
                    .startsWith(QStringLiteral("Program: DUFO\r\nVerze programu: 9.25.10\r\nČíslo chyby: 12\r\n")));

    EXPECT_TRUE(quit);
    EXPECT_TRUE(app.quitRequested);
    // The log is expected in startFolder, which is the temporary folder here, so nothing is left
    // behind after the test.
    QFile log(dir.path() + QStringLiteral("/chyby.!!!"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Compares raw bytes: the file is in Windows-1250, where Č is one byte, so a UTF-8 literal
    // would not match.
    EXPECT_TRUE(log.readAll().endsWith(encode(u"PROGRAM UKONČEN", CodePage::Windows1250)));
}

TEST_F(QtDialogsTest, ErrorWindowGoesOnUnlessEnded)
{
    // Each way of leaving the window with the choice it must give. Only the explicit quit button
    // ends the program; Esc and the close box count as going on.
    struct Case {
        const char* what;
        std::function<void(QDialog&)> act;
        ErrorChoice expected;
    } const cases[] = {
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, ErrorChoice::Continue},
        {"POKRAČOVAT", [](QDialog& d) { QTest::mouseClick(buttonNamed(d, QStringLiteral(" POKRAČOVAT")), Qt::LeftButton); },
         ErrorChoice::Continue},
        {"close box", [](QDialog& d) { d.close(); }, ErrorChoice::Continue},
        {"UKONČIT PROGRAM",
         [](QDialog& d) { QTest::mouseClick(buttonNamed(d, QStringLiteral("UKONČIT PROGRAM")), Qt::LeftButton); },
         ErrorChoice::Quit},
    };
    for (const Case& c : cases) {
        QtDialogs dialogs;
        bool closed = false;
        ScopedModalHook hook([&](QDialog& d) {
            c.act(d);
            // Read before the fallback below, so an action that fails to close the window is
            // reported as a failure and does not leave the modal loop running forever.
            closed = !d.isVisible();
            if (!closed)
                d.done(0);
        });
        ErrorReport r;
        r.number = 1;
        EXPECT_EQ(dialogs.errorWindow(r), c.expected) << c.what;
        EXPECT_TRUE(closed) << c.what;
    }
}

TEST_F(QtDialogsTest, MailLinkWithoutAMailProgramSaysSoAndTheWindowStays)
{
    QMainWindow main;
    main.resize(800, 500);
    main.show();
    QtDialogs dialogs(&main);
    // Returning false plays a system where no mail program could be started.
    dialogs.setUrlOpener([](const QUrl&) { return false; });
    QString waitText;
    bool stayed = false;
    ScopedModalHook hook([&](QDialog& d) {
        if (QLabel* link = d.findChild<QLabel*>(QStringLiteral("mail")))
            emit link->linkActivated(QStringLiteral("mail"));
        stayed = d.isVisible();
        // Read while the error window is still open, since the notice has to appear beside it. If
        // the link were missing, waitText would stay empty and the last check would fail.
        if (QLabel* w = dialogs.waitWindow(); w && w->isVisible())
            waitText = w->text();
        // Result 0 is what closes the window here, and it must count as Continue.
        d.done(0);
    });
    ErrorReport r;
    r.mailAddress = QStringLiteral("podpora@example.cz");
    EXPECT_EQ(dialogs.errorWindow(r), ErrorChoice::Continue);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(waitText, QStringLiteral("Nevytvořil objekt FM_MAIL"));
}

TEST_F(QtDialogsTest, MessageBoxRunsThroughTheModalHook)
{
    QtDialogs dialogs;
    QString text;
    ScopedModalHook hook([&](QDialog& d) {
        text = labelTexts(d).join(u'|');
        QTest::mouseClick(buttonNamed(d, QStringLiteral("Ano")), Qt::LeftButton);
    });
    MessageBox box;
    box.text = QStringLiteral("Přejete si pokračovat ?");
    box.buttons = Buttons::YesNo;
    // The default differs from the button clicked, so a Yes can only come from the click and not
    // from the default.
    box.defaultAnswer = Answer::No;
    EXPECT_EQ(dialogs.message(box), Answer::Yes);
    EXPECT_TRUE(text.contains(box.text));
}

TEST_F(QtDialogsTest, ProgressStopsOnlyWhenTheCallerAllowsIt)
{
    QtDialogs dialogs;
    dialogs.progressStart(QStringLiteral("Kopírování"));
    QProgressDialog* w = dialogs.progressWindow();
    ASSERT_TRUE(w);
    EXPECT_FALSE(buttonNamed(*w, QStringLiteral("Přerušit")));
    // Without leave to cancel, neither Esc nor the close box may hide the window or set the
    // cancelled flag.
    QTest::keyClick(w, Qt::Key_Escape);
    w->close();
    dialogs.progress(50, QStringLiteral("polovina"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(dialogs.progressCancelled());
    dialogs.progressEnd();

    dialogs.progressStart(QStringLiteral("Výpočet mezd"), true);
    // Fetched again, because progressEnd gives up the window and the earlier pointer must not be
    // used any more.
    w = dialogs.progressWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Výpočet mezd"));
    dialogs.progress(20, QStringLiteral("pracovník 1"));
    EXPECT_FALSE(dialogs.progressCancelled());
    QPushButton* cancel = buttonNamed(*w, QStringLiteral("Přerušit"));
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(dialogs.progressCancelled());
    dialogs.progressEnd();
    EXPECT_FALSE(dialogs.progressWindow());
    // The end also clears the cancel, so it cannot stop the next progress before it has begun.
    EXPECT_FALSE(dialogs.progressCancelled());
}

TEST_F(QtDialogsTest, WaitTextNearTheTopOfTheMainWindowAndTimedTextsClearOnlyThemselves)
{
    QMainWindow main;
    main.setCentralWidget(new QMdiArea(&main));
    main.resize(900, 600);
    main.show();
    QtDialogs dialogs(&main);

    dialogs.wait(QStringLiteral("Počítám mzdu ..."));
    QLabel* w = dialogs.waitWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), &main);
    EXPECT_TRUE(w->isVisible());
    // The label's geometry is relative to the main window: with a height of 600, its top must lie
    // above 150.
    EXPECT_LT(w->geometry().top(), main.height() / 4);
    EXPECT_TRUE(main.rect().contains(w->geometry()));

    // The 30 ms timer of the first text is still pending when the second call arrives. It must not
    // clear the newer text although both read the same, so comparing texts would not be enough to
    // tell them apart.
    dialogs.waitFor(QStringLiteral("Uloženo"), 30);
    dialogs.wait(QStringLiteral("Uloženo"));  // the same text again, now until cleared
    spin(120);
    EXPECT_TRUE(w->isVisible());
    dialogs.waitFor(QStringLiteral("Hotovo"), 30);
    spin(120);
    EXPECT_FALSE(w->isVisible());
    dialogs.wait(QStringLiteral("Čtu data"));
    // An empty text takes the wait window down at once.
    dialogs.wait(QString());
    EXPECT_FALSE(w->isVisible());
}

// The application lives on main's stack: QTest's input devices must go before it.
int main(int argc, char** argv)
{
    // Set only when the environment names no platform, so the tests can still be run on a real
    // display. It must happen before QApplication is built, which reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
