/*
 * Runs the whole start of the program, from the command-line argument to the logout line, with a
 * fake user interface and real files in temporary folders. Startup calls FakeUi, which notes each
 * call by name and answers as the test has set it; the tests then compare that list, the end code,
 * the log, the stored settings and the app globals. Within one test the runs share app, folder and
 * log, while a fresh FakeUi and cleared dialogs separate their records.
 */
#include "shell/startup/startup.h"

#include "platform/codepage/codepage.h"
#include "platform/value/savedvars.h"
#include "shell/startup/instance.h"
#include "startup_fixture.h"

#include <QFile>

using namespace dufo;
using dufo::test::StartFolder;

namespace {

const QDate kToday(2025, 4, 2);

// Records the order of the calls; answers as set.
struct FakeUi : StartupUi {
    QStringList calls;
    bool signInOk = true;
    // Result of the folder dialog: with 1 the folders are stored, with 2 they hold for the current
    // run alone.
    int volba = 1;
    std::function<void(AppState&)> onFolderDialog;
    std::function<void(AppState&)> onChoice;

    int folderDialog(AppState& app) override
    {
        calls << QStringLiteral("folders");
        // The hook plays the user's changes in the dialog. It is tested first because calling an
        // empty std::function throws.
        if (onFolderDialog)
            onFolderDialog(app);
        return volba;
    }
    bool signIn(AppState& app) override
    {
        calls << QStringLiteral("signIn");
        if (signInOk) {
            app.uz_cislo = 7;
            // Padded with blanks to ten characters, like a fixed-width table field. The login line
            // keeps the padding, the logout line is expected without it.
            app.uz_jmeno = QStringLiteral("Jana      ");
        }
        return signInOk;
    }
    void restoreRights(AppState&) override { calls << QStringLiteral("rights"); }
    void restoreParameters(AppState& app) override
    {
        calls << QStringLiteral("parameters");
        // Set here so that "save:Alfa" at the end also shows that the parameters had been restored
        // before.
        app.aktiv_f = QStringLiteral("Alfa");
    }
    bool foundVersion = false;
    bool updateWindow(AppState&) override
    {
        calls << QStringLiteral("update");
        // True stands for a window that found a new version, after which the start offers to
        // record the date of the check.
        return foundVersion;
    }
    void chooseCompany(AppState& app) override
    {
        calls << QStringLiteral("choice");
        if (onChoice)
            onChoice(app);
    }
    void createDesktop(AppState&) override { calls << QStringLiteral("desktop"); }
    void showBackground(AppState&) override { calls << QStringLiteral("background"); }
    bool endFromErrorWindow = false;
    void runEventLoop(AppState& app) override
    {
        calls << QStringLiteral("loop");
        // Assigned in every loop, so a flag left in app by an earlier run is cleared as well.
        app.quitRequested = endFromErrorWindow;
    }
    void saveParameters(AppState& app) override { calls << QStringLiteral("save:") + app.aktiv_f; }
};

struct StartUp : StartFolder {
    QTemporaryDir locks;
    // The member has the same name as the namespace, which still works: before :: the compiler
    // looks for namespaces and types only, so ui::Answer is found.
    FakeUi ui;
    StartupOptions options(const QString& argument = QString())
    {
        // The order is argument, lock folder, workstation file, today. The workstation file does
        // not exist unless a test writes it, and then the multi-company mode is off.
        return {argument, locks.path(), path(QStringLiteral("pracoviste.cfg")), kToday};
    }
    // `dobdz` is the company's period, year and month in one number: 202504 is April 2025, the
    // month of kToday.
    void company(int dobdz)
    {
        makeTable(QStringLiteral("DATA/dod.dbf"), dufo::test::layoutFields("DOD"));
        appendRow(QStringLiteral("DATA/dod.dbf"), {{"DNA1", QStringLiteral("Alfa")}, {"DOBDZ", dobdz},
                                                   {"DNASTAV", 2025}, {"VER_STRU", VERZE_STRUKTUR}});
    }
    QString log()
    {
        QFile f(path(QStringLiteral("chyby.!!!")));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        // The log is written in Windows-1250, so its bytes have to be decoded before the Czech
        // texts can match. Without a log file the text is empty and logHas() is false.
        return decode(f.readAll(), CodePage::Windows1250);
    }
    bool logHas(const QString& text) { return log().contains(text); }
};

TEST_F(StartUp, TheRegularRunEndsWithTheParametersAndTheLogoutLine)
{
    company(202504);
    Startup start(app, ui, options());
    EXPECT_EQ(start.run(), StartupEnd::Regular);
    // The whole list is compared, so this also shows that no folder dialog, update window or
    // company choice came up.
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("signIn"), QStringLiteral("rights"), QStringLiteral("parameters"),
                                     QStringLiteral("desktop"), QStringLiteral("background"), QStringLiteral("loop"),
                                     QStringLiteral("save:Alfa")}));
    EXPECT_EQ(app.obdobi.toInt(), 202504);
    EXPECT_EQ(app.ddatum, kToday);
    EXPECT_EQ(app.ccfuzi, QStringLiteral("DATA_NAST\\UZIVATEL.DBF"));
    EXPECT_EQ(app.searchPath, (QStringList{path(QStringLiteral("PRAC")), path(QStringLiteral("DATA"))}));
    EXPECT_TRUE(logHas(QStringLiteral("Přihlášení uživatele 7 Jana      ")));
    EXPECT_TRUE(logHas(QStringLiteral("Odhlášen uživatel: 7 Jana PROGRAM")));
}

TEST_F(StartUp, WaysOutBeforeTheLoopWriteNoLogoutLine)
{
    // failed sign-in: nothing logged
    ui.signInOk = false;
    EXPECT_EQ(Startup(app, ui, options()).run(), StartupEnd::SignInFailed);
    // This has to be the first case: the later runs sign in and write "Přihlášení uživatele" into
    // the same log, which contains this text.
    EXPECT_FALSE(logHas(QStringLiteral("uživatel")));

    // a declined older version
    ui = FakeUi();
    makeTable(QStringLiteral("DATA_NAST/prg_nast.dbf"), dufo::test::layoutFields("PRG_NAST"));
    // Stored 9.30.0 is above the running 9.25.10 and the check is on, so the question comes and
    // takes the queued No.
    appendRow(QStringLiteral("DATA_NAST/prg_nast.dbf"),
              {{"VERZE", QStringLiteral("9.30.0")}, {"K_VERZI", true}, {"STRU_NAST", 1}});
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(Startup(app, ui, options()).run(), StartupEnd::OlderVersion);
    // The version is checked after the sign-in and the rights but before the parameters, which is
    // why the login line is in the log already.
    EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("signIn"), QStringLiteral("rights")}));
    EXPECT_TRUE(logHas(QStringLiteral("Přihlášení uživatele 7")));
    EXPECT_FALSE(logHas(QStringLiteral("Odhlášen")));

    // a declined company period
    QFile::remove(path(QStringLiteral("DATA_NAST/prg_nast.dbf")));
    // With the settings table removed the version question cannot come again and use up the No
    // meant for the company.
    ui = FakeUi();
    // December 2024, earlier than the run's date in April 2025; this period raises a question, and
    // No ends the start.
    company(202412);
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(Startup(app, ui, options()).run(), StartupEnd::CompanyDeclined);
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("loop")));
    EXPECT_FALSE(logHas(QStringLiteral("Odhlášen")));

    // ended from the error window during the loop
    ui = FakeUi();
    company(202504);
    // Leaving through the error window skips both the saving of the parameters and the logout
    // line, though the loop did run.
    ui.endFromErrorWindow = true;
    EXPECT_EQ(Startup(app, ui, options()).run(), StartupEnd::ErrorWindow);
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("save:Alfa")));
    EXPECT_FALSE(logHas(QStringLiteral("Odhlášen")));
}

TEST_F(StartUp, ADueUpdateCheckIsRecordedOnYesAndTheStructureMessageFollows)
{
    company(202504);
    const QString prg = QStringLiteral("DATA_NAST/prg_nast.dbf");
    makeTable(prg, dufo::test::layoutFields("PRG_NAST"));
    // Both messages come from this row: AKTUAL 1 with an empty POSL_AKT makes the update check
    // due, and STRU_NAST 0 the structure repair.
    appendRow(prg, {{"VERZE", QStringLiteral("9.25.10")}, {"STRU_NAST", 0}, {"AKTUAL", 1}});
    ui.foundVersion = true;
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_EQ(Startup(app, ui, options()).run(), StartupEnd::Regular);
    // A missing "update" gives -1 and fails, because the right side is at least 0.
    EXPECT_EQ(ui.calls.indexOf(QStringLiteral("update")), ui.calls.indexOf(QStringLiteral("rights")) + 1);
    EXPECT_EQ(valueOf(prg, "POSL_AKT").date(), kToday);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Zaznamenat datum provedení kontroly nové verze ?"),
                                         QStringLiteral("Proveďte OPRAVU STRUKTUR NASTAVENÍ PROGRAMU\nv nabídce SPRÁVA.")}));

    // checked today: nothing is due the next time
    ui = FakeUi();
    dialogs.clear();
    // The first run stored today's date, so 0 days have passed of the daily interval and the
    // update window stays away.
    ASSERT_EQ(Startup(app, ui, options()).run(), StartupEnd::Regular);
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("update")));
}

TEST_F(StartUp, ACompanyThatCannotBeOpenedStoresNothingAtTheEnd)
{
    // The fixture makes the DATA folder but no table in it. The start still reaches the loop and
    // ends as Regular; exit_x marks the failure, and neither the parameters nor a logout line are
    // written.
    Startup start(app, ui, options());   // no DOD in DATA
    EXPECT_EQ(start.run(), StartupEnd::Regular);
    EXPECT_TRUE(app.exit_x);
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("loop")));
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("save:Alfa")));
    EXPECT_FALSE(logHas(QStringLiteral("Odhlášen")));
}

TEST_F(StartUp, TheSwitchAsksForTheFoldersAndStoresThemOnYes)
{
    company(202504);
    // volba is still 1, so the folder changed here is also stored.
    ui.onFolderDialog = [](AppState& a) { a.ccfexp = QStringLiteral("VYSTUP\\"); };
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_EQ(Startup(app, ui, options(QStringLiteral("/i"))).run(), StartupEnd::Regular);
    EXPECT_EQ(dialogs.messages().first().box.text, QStringLiteral("Nastavit cesty k souborům ?"));
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Nastavení cest"));
    SavedVars stored;
    ASSERT_TRUE(stored.read(path(QStringLiteral("icesty.cfg"))));
    EXPECT_EQ(stored.value(QStringLiteral("CCFEXP")).text(), QStringLiteral("VYSTUP\\"));
    // Derived paths go into the file too, not just the folders the user sets.
    EXPECT_EQ(stored.value(QStringLiteral("CCFUZI")).text(), QStringLiteral("DATA_NAST\\UZIVATEL.DBF"));

    // " ne": in force for this run, not stored
    ui = FakeUi();
    ui.volba = 2;
    ui.onFolderDialog = [](AppState& a) { a.ccfexp = QStringLiteral("JINAM\\"); };
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_EQ(Startup(app, ui, options(QStringLiteral("/I"))).run(), StartupEnd::Regular);
    EXPECT_EQ(app.ccfexp, QStringLiteral("JINAM\\"));
    // Emptied first, so that the value checked below comes from the second read and not from the
    // first.
    stored.clear();
    ASSERT_TRUE(stored.read(path(QStringLiteral("icesty.cfg"))));
    EXPECT_EQ(stored.value(QStringLiteral("CCFEXP")).text(), QStringLiteral("VYSTUP\\"));

    // without the switch the stored folders apply and nothing is asked
    ui = FakeUi();
    dialogs.clear();
    ASSERT_EQ(Startup(app, ui, options(QStringLiteral("-I"))).run(), StartupEnd::Regular);
    EXPECT_EQ(app.ccfexp, QStringLiteral("VYSTUP\\"));
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("folders")));
}

TEST_F(StartUp, MultiCompanyModeChoosesTheCompanyFromTheList)
{
    // Has to be written before the run, which takes the mode from this file into icfmul.
    ASSERT_TRUE(writeMultiCompanyMode(path(QStringLiteral("pracoviste.cfg")), true));
    makeTable(QStringLiteral("BETA/dod.dbf"), dufo::test::layoutFields("DOD"));
    appendRow(QStringLiteral("BETA/dod.dbf"), {{"DNA1", QStringLiteral("Beta a.s.")}, {"DOBDZ", 202506}, {"DNASTAV", 2025},
                                               {"VER_STRU", VERZE_STRUKTUR}});
    makeTable(QStringLiteral("DATA_NAST/firmy.dbf"), dufo::test::layoutFields("FIRMY"));
    // The path is listed without a closing backslash and reaches ccfcis as BETA\.
    appendRow(QStringLiteral("DATA_NAST/firmy.dbf"), {{"NAZEV", QStringLiteral("Beta")}, {"CESTA", QStringLiteral("BETA")}});
    // The fake choice changes nothing here, so the company comes from the single row of the list.
    ASSERT_EQ(Startup(app, ui, options()).run(), StartupEnd::Regular);
    EXPECT_TRUE(app.icfmul);
    EXPECT_EQ(ui.calls.indexOf(QStringLiteral("choice")), ui.calls.indexOf(QStringLiteral("parameters")) + 1);
    EXPECT_EQ(app.ccfcis, QStringLiteral("BETA\\"));
    // The name is DNA1 from the company's own table; the list calls it just "Beta".
    EXPECT_EQ(app.firma, QStringLiteral("Beta a.s."));
    EXPECT_EQ(app.obdobi.toInt(), 202506);
    EXPECT_EQ(app.searchPath.last(), path(QStringLiteral("BETA")));

    ui = FakeUi();
    // Setting ikonec during the choice ends the start before the desktop is created.
    ui.onChoice = [](AppState& a) { a.ikonec = true; };
    EXPECT_EQ(Startup(app, ui, options()).run(), StartupEnd::EndedAtChoice);
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("desktop")));
}

}  // namespace
