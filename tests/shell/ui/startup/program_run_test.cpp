// The program's whole run on a demo installation, offscreen: the sign-in, the background window
// of the demo company, the main menu, and the end through konec from the menu and from the error
// window, with what each way out leaves in the log and the user's parameters.
#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "shell/demo/demo.h"
#include "shell/installation.h"
#include "shell/startup/startup.h"
#include "forms/ui/desktop.h"
#include "forms/ui/frmchild.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/startup/program_hooks.h"
#include "platform/codepage/codepage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/users/fm_login.h"
#include "vq_class/users/security.h"
#include "vq_class/vq_proc.h"

#include "ui_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new test::ApplicationEnvironment);

const QString kVersion = QStringLiteral("9.25.10");

// A document window that may refuse to close.
class TestWindow : public forms::frmchild {
public:
    explicit TestWindow(forms::Desktop& d) : frmchild(d) { resize(300, 150); }
    bool refuse = false;

protected:
    bool canClose() override { return !refuse; }
};

struct ProgramRun : ::testing::Test {
    QTemporaryDir dir;
    QString start;
    QString previousCurrent = QDir::currentPath();
    ui::ScriptedDialogs dialogs;
    AppState state;
    ProgramStartupUi* shown = nullptr;
    std::unique_ptr<ProgramStartupUi> ui;
    std::function<void()> script;  // runs inside the event loop
    bool scriptRan = false;
    QList<QPointer<TestWindow>> windows;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        start = dir.filePath(QStringLiteral("demo"));
        demo::DemoOptions options;
        options.version = kVersion;
        options.employees = 12;
        QString error;
        ASSERT_TRUE(demo::ensureDemo(start, options, &error)) << error.toStdString();
        ASSERT_TRUE(Installation{start}.ensureFolders(&error)) << error.toStdString();
        QDir::setCurrent(start);
        state.startFolder = start;
        state.vq_verze = kVersion;
        state.dialogs = &dialogs;
        state.quit = [] { QCoreApplication::exit(0); };

        StartupHooks hooks = programHooks(state, shown);
        hooks.registerWindows = [this](forms::Desktop& d) {
            // the program's registry, three of its codes with test windows
            d.declare(forms::titleOnly(programRegistry().entries()));
            for (const char* code : {"FMPRAC", "FMVYPLATY", "FMNEMDATA"})
                d.registerWindow(QString::fromLatin1(code), [this](forms::Desktop& desk) -> forms::frmparent* {
                    auto* w = new TestWindow(desk);
                    windows << w;
                    return w;
                });
            QTimer::singleShot(0, [this] {
                scriptRan = true;
                script();
            });
        };
        ui = std::make_unique<ProgramStartupUi>(state, std::move(hooks));
        shown = ui.get();
    }
    void TearDown() override
    {
        ui.reset();
        EXPECT_TRUE(state.vq->session().closeAll());
        QDir::setCurrent(previousCurrent);
    }

    // Signs in as the demo's administrator with an empty password and runs the program.
    StartupEnd run()
    {
        int signIns = 0;
        ui::ScopedModalHook hook([&](QDialog& d) {
            auto* f = dynamic_cast<users::fm_login*>(&d);
            if (!f) {
                ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
                d.reject();
                return;
            }
            ++signIns;
            f->activateWindow();
            QApplication::setActiveWindow(f);
            f->jmeno()->setFocus();
            f->jmeno()->setText(demo::adminName());  // keyClicks takes ASCII only
            QTest::keyClick(f->jmeno(), Qt::Key_Tab);
            EXPECT_EQ(f->cislo()->text().trimmed(), QStringLiteral("1"));
            QTest::mouseClick(f->prihlasit(), Qt::LeftButton);
        });
        const StartupEnd end = Startup(state, *ui, {QString(), dir.path(), dir.filePath(QStringLiteral("pracoviste.cfg")),
                                                    QDate(2025, 11, 20)})
                                   .run();
        EXPECT_EQ(signIns, 1);
        EXPECT_TRUE(scriptRan);
        return end;
    }

    QAction* bar(const QString& pad, const QString& caption)
    {
        for (QAction* p : ui->mainWindow().menuBar()->actions())
            if (p->text().remove(QLatin1Char('&')) == pad) {
                emit p->menu()->aboutToShow();
                for (QAction* a : p->menu()->actions())
                    if (a->text() == caption)
                        return a;
            }
        ADD_FAILURE() << "no bar " << caption.toStdString();
        return nullptr;
    }
    void openThree()
    {
        bar(QStringLiteral("Nástroje"), QStringLiteral("Pracovníci"))->trigger();
        bar(QStringLiteral("Nástroje"), QStringLiteral("Výplaty"))->trigger();
        bar(QStringLiteral("Nástroje"), QStringLiteral("Neschopenky"))->trigger();
        ASSERT_EQ(windows.size(), 3);
        ASSERT_EQ(ui->desktop()->forms().posledni(), 3);
        windows[1]->refuse = true;
    }
    QString log() const
    {
        QFile f(QDir(start).filePath(QStringLiteral("chyby.!!!")));
        return f.open(QIODevice::ReadOnly) ? decode(f.readAll(), CodePage::Windows1250) : QString();
    }
    // The last employee stored in the user's parameters (slot 2), read back from UZIVATEL.
    qint64 storedEmployee()
    {
        EXPECT_TRUE(state.vq->use(QStringLiteral("UZIVATEL"), state.cappuziv));
        parametrs p;
        p.logged_user = demo::ADMIN_NUMBER;
        p.cApplication = QStringLiteral("p_dufo");
        p.restore_from_memo(state);
        EXPECT_TRUE(state.vq->session().close(QStringLiteral("UZIVATEL")));
        return p.aktiv_p();
    }
};

TEST_F(ProgramRun, SignInBackgroundMenuAndKonecThatAWindowCanStop)
{
    script = [this] {
        // the background window of the demo company
        fmpozadi* back = ui->background();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->findChild<QLabel*>(QStringLiteral("lbl_FIRMA"))->text(), demo::companyName());
        EXPECT_EQ(back->findChild<QLabel*>(QStringLiteral("lbl_OBDOBI"))->text(),
                  QStringLiteral("Účetní období: 2025/11"));
        EXPECT_FALSE(state.tdnu.trimmed().isEmpty());
        EXPECT_EQ(back->findChild<QLabel*>(QStringLiteral("lbl_dny"))->text(),
                  QStringLiteral("Počet dnů: ") + state.tdnu);
        // the six pads; the administrator has the bars of "Správa"
        QStringList pads;
        for (QAction* p : ui->mainWindow().menuBar()->actions())
            pads << p->text().remove(QLatin1Char('&'));
        EXPECT_EQ(pads, (QStringList{QStringLiteral("Konec"), QStringLiteral("Nástroje"), QStringLiteral("Sestavy"),
                                     QStringLiteral("Závěrka"), QStringLiteral("Nastavení"), QStringLiteral("Správa")}));
        EXPECT_TRUE(bar(QStringLiteral("Správa"), QStringLiteral("Oprava struktur"))->isEnabled());

        openThree();
        QAction* konec = bar(QStringLiteral("Konec"), QStringLiteral("Konec"));
        konec->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // the last closed, the middle refused: the first stays too and the loop goes on
        EXPECT_TRUE(windows[2].isNull());
        EXPECT_FALSE(windows[1].isNull());
        EXPECT_FALSE(windows[0].isNull());
        EXPECT_EQ(ui->desktop()->forms().posledni(), 2);
        EXPECT_FALSE(ui->mainWindow().closing);
        EXPECT_FALSE(log().contains(QStringLiteral("Odhlášen")));

        state.aktiv_p = 42;
        windows[1]->refuse = false;
        konec->trigger();
        EXPECT_EQ(ui->desktop()->forms().posledni(), 0);
        EXPECT_TRUE(ui->mainWindow().closing);
    };
    EXPECT_EQ(run(), StartupEnd::Regular);
    EXPECT_TRUE(log().contains(QStringLiteral("Přihlášení uživatele 1 Správce")));
    EXPECT_TRUE(log().contains(QStringLiteral("Odhlášen uživatel: 1 Správce")));
    EXPECT_EQ(storedEmployee(), 42);
}

// "UKONČIT PROGRAM" of the error window ends the program through konec: a window that refuses
// keeps it running; the end stores nothing and logs no logout.
TEST_F(ProgramRun, TheErrorWindowEndsTheProgramThroughKonec)
{
    script = [this] {
        openThree();
        state.aktiv_p = 42;
        dialogs.chooseNext(ui::ErrorChoice::Quit);
        state.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("TEST/1/"), true);
        EXPECT_FALSE(state.quitRequested);
        EXPECT_EQ(ui->desktop()->forms().posledni(), 2);
        EXPECT_FALSE(ui->mainWindow().closing);

        windows[1]->refuse = false;
        dialogs.chooseNext(ui::ErrorChoice::Quit);
        state.vq->chyba(12, QStringLiteral("Variable not found"), QStringLiteral("TEST/1/"), true);
        EXPECT_TRUE(state.quitRequested);
        EXPECT_EQ(ui->desktop()->forms().posledni(), 0);
    };
    EXPECT_EQ(run(), StartupEnd::ErrorWindow);
    EXPECT_EQ(log().count(QStringLiteral("PROGRAM UKONČEN")), 2);
    EXPECT_FALSE(log().contains(QStringLiteral("Odhlášen")));
    EXPECT_EQ(storedEmployee(), 0);  // as the demo made it
}

// A user without ADMIN sees the administrator's bars disabled, read again when a pad is shown.
TEST_F(ProgramRun, TheAdministratorBarsFollowTheSignedInUsersFlag)
{
    script = [this] {
        const QString admin = QStringLiteral("Oprava struktur");
        EXPECT_TRUE(bar(QStringLiteral("Správa"), admin)->isEnabled());
        state.uz_cislo = 99;  // no such user: no ADMIN
        EXPECT_FALSE(bar(QStringLiteral("Správa"), admin)->isEnabled());
        EXPECT_FALSE(bar(QStringLiteral("Správa"), QStringLiteral("Administrátorské činnosti"))->isEnabled());
        EXPECT_TRUE(bar(QStringLiteral("Správa"), QStringLiteral("Změna hesla"))->isEnabled());
        EXPECT_TRUE(bar(QStringLiteral("Správa"), QStringLiteral("Prostředí"))->isEnabled());
        // the registry refuses the administrator's window to a call from anywhere
        ui->frm_reg(QStringLiteral("FMADMIN"));
        EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("smí spustit jen správce")));
        state.uz_cislo = demo::ADMIN_NUMBER;
        EXPECT_TRUE(bar(QStringLiteral("Správa"), admin)->isEnabled());
        ui->konec();
    };
    EXPECT_EQ(run(), StartupEnd::Regular);
}

}  // namespace
