// The company choice on the list and the company switch: to another company and back, and what
// happens when there is nothing to choose or the chosen company does not open.
#include "settings/companies/company_switch.h"

#include "companies_fixture.h"
#include "settings/companies/company_list.h"

using namespace dufo;
using dufo::test::Installation;

namespace {

// ALFA is open and BETA is the other company. The shell and background callbacks write into the
// counters and the string list, so a test can check what nast_fm told the main window and how
// often.
struct Switch : Installation {
    QStringList background;  // what the background window was given, one line per call
    int toolbarOff = 0, toolbarOn = 0, windows = 0, konec = 0;
    RepairShell shell;

    void SetUp() override
    {
        Installation::SetUp();
        // The companies differ in title, period and DNUM, so a value left over from the other one
        // shows up. DNUS is 0 in both, which makes the expected app.dnu equal to DNUM: 21 here, 23
        // in BETA.
        company(QStringLiteral("ALFA"), {{"DNA1", QStringLiteral("Alfa s.r.o.")}, {"DOBDZ", 202503}, {"DNUM", 21},
                                         {"DNUS", 0}, {"DNASTAV", 2025}, {"VER_STRU", VERZE_STRUKTUR}});
        company(QStringLiteral("BETA"), {{"DNA1", QStringLiteral("Beta a.s.")}, {"DOBDZ", 202507}, {"DNUM", 23},
                                         {"DNUS", 0}, {"DNASTAV", 2025}, {"VER_STRU", VERZE_STRUKTUR}});
        // Takes the values at the moment of the call. A call made before the new company is loaded
        // would therefore record the old title or period.
        app.showCompanyOnBackground = [this] {
            background << QStringLiteral("%1 %2 %3").arg(app.firma).arg(app.obdobi.toInt()).arg(app.tdnu);
        };
        shell.posledni = [this] { return windows; };
        shell.enableToolbar = [this](bool on) { ++(on ? toolbarOn : toolbarOff); };
        // ALFA is open
        app.ccfcis = QStringLiteral("ALFA\\");
        // The company folder is the last entry and PRAC stays before it. A switch is expected to
        // exchange that last entry, which the tests compare afterwards.
        app.searchPath = {path(QStringLiteral("PRAC")), path(QStringLiteral("ALFA"))};
        ASSERT_TRUE(nastav_firmu(app));
    }
    // Stands in for the dialog: choosing means no more than moving the list to a record, from
    // which nast_fm then takes the company. With recno 0 the list stays where it is. A positive
    // recno needs the list to be open under kCompanyListAlias when choose runs.
    CompanySwitchHooks standOn(int recno)
    {
        return {[recno](AppState& a) {
                    if (recno > 0)
                        a.vq->session().area(kCompanyListAlias)->go(recno);
                },
                [this] { ++konec; }};
    }
};

TEST_F(Switch, ToAnotherCompanyAndBack)
{
    companies({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}, {QStringLiteral("Beta"), QStringLiteral("BETA")}});
    // Drops what opening ALFA in SetUp may have recorded, so that last() belongs to the switch.
    background.clear();

    EXPECT_EQ(nast_fm(app, shell, standOn(2)), SwitchResult::Opened);
    EXPECT_EQ(app.ccfcis, QStringLiteral("BETA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Beta a.s."));
    EXPECT_EQ(app.obdobi.toInt(), 202507);
    EXPECT_EQ(app.dnu, 23);
    EXPECT_EQ(app.searchPath, (QStringList{path(QStringLiteral("PRAC")), path(QStringLiteral("BETA"))}));
    EXPECT_EQ(app.mainCaption, QStringLiteral("DUFO: Beta a.s.   verze: 9.25.10"));
    // The list is open during the choice only. An area left open here would stay in the session
    // under its alias.
    EXPECT_FALSE(app.vq->session().area(kCompanyListAlias));
    EXPECT_EQ(background.last(), QStringLiteral("Beta a.s. 202507 ") + app.tdnu);

    // The way back shows that nothing of BETA remains: title, period and working days are ALFA's
    // again.
    EXPECT_EQ(nast_fm(app, shell, standOn(1)), SwitchResult::Opened);
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(app.obdobi.toInt(), 202503);
    EXPECT_EQ(app.dnu, 21);
    EXPECT_EQ(background.last(), QStringLiteral("Alfa s.r.o. 202503 ") + app.tdnu);
    EXPECT_EQ(app.vq->datses, 1);
    // Each of the two switches turns the toolbar off once and on once.
    EXPECT_EQ(toolbarOff, 2);
    EXPECT_EQ(toolbarOn, 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Switch, AnOpenWindowRefusesTheSwitch)
{
    companies({{QStringLiteral("Beta"), QStringLiteral("BETA")}});
    // posledni now reports a window, which has to stop the switch before the toolbar or the
    // company is touched, hence the sum of 0 below.
    windows = 1;
    EXPECT_EQ(nast_fm(app, shell, standOn(1)), SwitchResult::Refused);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(toolbarOff + toolbarOn, 0);
}

TEST_F(Switch, NothingToChooseKeepsTheCurrentCompany)
{
    // an empty list, a list that cannot be opened, a row without a usable folder
    const std::function<void()> lists[] = {
        [this] { companies({}); },
        [this] { QFile::remove(path(list)); },
        [this] { companies({{QStringLiteral("Zlá"), QStringLiteral("..\\CIZI")}}); },
    };
    // None of the three cases yields a folder to change to, so nast_fm opens ALFA again and
    // reports Opened. Restored is kept for a company that was chosen and then failed to open.
    for (const auto& make : lists) {
        make();
        dialogs.clear();
        EXPECT_EQ(nast_fm(app, shell, standOn(1)), SwitchResult::Opened);
        EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
        EXPECT_EQ(app.firma, QStringLiteral("Alfa s.r.o."));
        EXPECT_EQ(app.obdobi.toInt(), 202503);
        EXPECT_EQ(app.searchPath.last(), path(QStringLiteral("ALFA")));
    }
}

TEST_F(Switch, ACompanyThatDoesNotOpenGivesThePreviousOneBack)
{
    // Period 2026/03 lies past the year 2025 of the program, which brings up the question whether
    // to go on.
    company(QStringLiteral("BUDOUCI"), {{"DNA1", QStringLiteral("Budoucí")}, {"DOBDZ", 202603}});
    // A folder without any DOD table: it can be chosen, but its settings cannot be read.
    QDir(dir.path()).mkpath(QStringLiteral("PRAZDNA"));
    companies({{QStringLiteral("Budoucí"), QStringLiteral("BUDOUCI")}, {QStringLiteral("Prázdná"), QStringLiteral("PRAZDNA")}});

    // the period question answered No
    dialogs.answerNext(ui::Answer::No);
    EXPECT_EQ(nast_fm(app, shell, standOn(1)), SwitchResult::Restored);
    EXPECT_EQ(dialogs.messages().first().box.text,
              QStringLiteral("Tato verze je určena pro mzdy roku 2025.\nAktuální období je 2026/03 pokračovat ?"));
    // By now the switch had already begun to open the other company, so path, title, period and
    // je_to_ok all have to be put back, and the background is drawn again with ALFA.
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(app.obdobi.toInt(), 202503);
    EXPECT_TRUE(app.je_to_ok);
    EXPECT_EQ(app.searchPath.last(), path(QStringLiteral("ALFA")));
    EXPECT_EQ(background.last(), QStringLiteral("Alfa s.r.o. 202503 ") + app.tdnu);

    // a folder without its settings row
    dialogs.clear();
    EXPECT_EQ(nast_fm(app, shell, standOn(2)), SwitchResult::Restored);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("Proveďte opravu struktur"))) << dialogs.lastText().toStdString();
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(app.obdobi.toInt(), 202503);
    EXPECT_FALSE(app.exit_x);
    // One for each of the two attempts: the toolbar comes back after a failed opening too.
    EXPECT_EQ(toolbarOn, 2);
}

TEST_F(Switch, EndingTheProgramInTheChoice)
{
    companies({{QStringLiteral("Beta"), QStringLiteral("BETA")}});
    // standOn(0) supplies the hook that counts the end. The choice is then replaced by one that
    // sets ikonec, as ukoncitProgram does after a Yes.
    CompanySwitchHooks hooks = standOn(0);
    hooks.choose = [](AppState& a) { a.ikonec = true; };
    EXPECT_EQ(nast_fm(app, shell, hooks), SwitchResult::Ended);
    EXPECT_EQ(konec, 1);
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_FALSE(app.vq->session().area(kCompanyListAlias));
}

TEST_F(Switch, WithoutMultiCompanyModeTheCurrentCompanyIsReopened)
{
    companies({{QStringLiteral("Beta"), QStringLiteral("BETA")}});
    // With icfmul off the choice is skipped even though the list holds a company, so the counter
    // stays at 0.
    app.icfmul = false;
    int chosen = 0;
    EXPECT_EQ(nast_fm(app, shell, {[&chosen](AppState&) { ++chosen; }, {}}), SwitchResult::Opened);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_EQ(app.firma, QStringLiteral("Alfa s.r.o."));
}

using CompanyList = Installation;

TEST_F(CompanyList, StandsOnTheLastCompanyChoosesAndDeletes)
{
    companies({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}, {QStringLiteral("Beta"), QStringLiteral("BETA")},
               {QStringLiteral("Gama"), QStringLiteral("GAMA")}});
    // The pointer shares its record position with the functions under test: they move the same
    // area, and the test reads the result from l->recno().
    WorkArea* l = openList();
    app.aktiv_f = QStringLiteral("Beta");
    standOnActiveCompany(app);
    EXPECT_EQ(l->recno(), 2);
    // A name that is not in the list leads to the first row.
    app.aktiv_f = QStringLiteral("Nikdo");
    standOnActiveCompany(app);
    EXPECT_EQ(l->recno(), 1);

    l->go(3);
    EXPECT_TRUE(vyberFirmu(app));
    EXPECT_EQ(app.aktiv_f, QStringLiteral("Gama"));

    // deleting: two questions, No the default; the folder stays
    QDir(dir.path()).mkpath(QStringLiteral("BETA"));
    l->go(2);
    // Nothing is queued, so the default No ends it after the first question. The queued pairs
    // below are used up in order: Yes and No stop at the second question, Yes and Yes delete.
    EXPECT_FALSE(smazFirmu(app));  // the default No
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Přejete si smazat firmu 'Beta'"));
    EXPECT_EQ(dialogs.messages().last().box.defaultAnswer, ui::Answer::No);
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(smazFirmu(app));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Opravdu si přejete smazat firmu 'Beta'"));
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(smazFirmu(app));
    EXPECT_EQ(l->recno(), 3);  // back on the last company
    // Closed before rows() opens the same file under another alias. Gama is still record 3, so the
    // deleted record keeps its place in the table; rows() skips it and counts 2.
    EXPECT_TRUE(app.vq->session().closeAll());
    EXPECT_EQ(rows(list), 2);
    EXPECT_TRUE(QDir(path(QStringLiteral("BETA"))).exists());
}

TEST_F(CompanyList, AnEmptyListRefusesEverythingButTheEnd)
{
    companies({});
    openList();
    standOnActiveCompany(app);
    // Choosing and deleting share the same refusal, so both run through one loop. The messages are
    // cleared each time, or the second pass could be satisfied by the first one's text.
    for (const auto& action : {std::function<bool()>([this] { return vyberFirmu(app); }),
                               std::function<bool()>([this] { return smazFirmu(app); })}) {
        dialogs.clear();
        EXPECT_FALSE(action());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není zavedena žádná firma."));
    }
    // Without a queued answer the question ends in No and ikonec stays false; it is set only after
    // the Yes below.
    EXPECT_FALSE(ukoncitProgram(app));
    EXPECT_FALSE(app.ikonec);
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(ukoncitProgram(app));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ukončit program VIROr ?"));
    EXPECT_TRUE(app.ikonec);
}

}  // namespace
