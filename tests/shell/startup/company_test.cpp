/*
 * Tests how a company is chosen from the list, how nastav_firmu opens it and how its period is
 * written back to the list. The fixtures build small dbf tables below a start folder, the tests
 * run the functions on the shared app state, and the results are read from app or back from the
 * tables. The choice leaves the folder in app.ccfcis, and nastav_firmu then reads the DOD of that
 * folder. Companies works with icfmul on, OpenCompany with it off.
 */
#include "settings/companies/company.h"

#include "shell/startup/background.h"
#include "dictionary/repair.h"
#include "settings/secrets.h"
#include "platform/table/engine/workarea.h"
#include "startup_fixture.h"

using namespace dufo;
using dufo::test::Row;
using dufo::test::StartFolder;

namespace {

const QString kList = QStringLiteral("DATA_NAST/firmy.dbf");

struct Companies : StartFolder {
    void SetUp() override
    {
        StartFolder::SetUp();
        app.icfmul = true;
    }
    // A company folder below the start folder with its DOD.
    void company(const QString& folder, Row values, QStringList without = {})
    {
        // Columns named in `without` are left out of the layout, which imitates a table from
        // before they were added.
        makeTable(folder + QStringLiteral("/dod.dbf"), dufo::test::layoutFields("DOD", without));
        appendRow(folder + QStringLiteral("/dod.dbf"), values);
    }
    void list(const QList<std::pair<QString, QString>>& rows, bool withObdobi = true)
    {
        // No row is given an OBDOBI, so any period found there later was written by the tested
        // code. Tests call this repeatedly and count on a fresh table each time.
        makeTable(kList, dufo::test::layoutFields("FIRMY", withObdobi ? QStringList() : QStringList{QStringLiteral("OBDOBI")}));
        for (const auto& [name, cesta] : rows)
            appendRow(kList, {{"NAZEV", name}, {"CESTA", cesta}});
    }
    // The choice standing on row `recno` of the list (0: leaves it where it is).
    std::function<void(AppState&)> standOn(int recno)
    {
        // Takes the place of the list window: chooseCompany calls it with the list open under
        // kCompanyListAlias and then takes the row where the pointer was left.
        return [recno](AppState& a) {
            if (recno > 0)
                a.vq->session().area(kCompanyListAlias)->go(recno);
        };
    }
};

TEST(CompanyFolderName, OnlyANameOfLettersDigitsAndUnderscore)
{
    // Outer blanks and small letters are accepted. The longest name has 20 characters; the last of
    // the bad ones has 21.
    for (const char* ok : {"FIRMA1", "F_2", " ALFA ", "alfa", "A2345678901234567890"})
        EXPECT_TRUE(isCompanyFolderName(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"", "   ", "..\\x", "..", "C:\\DATA", "/tmp", "A\\B", "A/B", "A B", "A.B",
                            "A23456789012345678901"})
        EXPECT_FALSE(isCompanyFolderName(QString::fromLatin1(bad))) << bad;
    // A letter outside A to Z is refused too. It stands apart from the loop because Latin-1 has no
    // Ž.
    EXPECT_FALSE(isCompanyFolderName(QStringLiteral("FIRMAŽ")));
}

TEST_F(Companies, TheChosenRowGivesTheFolderAndEveryZeroPeriodIsFilled)
{
    company(QStringLiteral("ALFA"), {{"DOBDZ", 202503}});
    company(QStringLiteral("BETA"), {{"DOBDZ", 202507}});
    list({{QStringLiteral("Alfa s.r.o. "), QStringLiteral("ALFA")}, {QStringLiteral("Beta"), QStringLiteral("BETA")},
          {QStringLiteral("Bez dat"), QStringLiteral("NIC")}});

    // Row 2 is chosen, yet row 1 gets its period as well: the filling goes through the whole list,
    // reading DOBDZ from each company's DOD.
    EXPECT_EQ(chooseCompany(app, standOn(2)), CompanyChoice::Chosen);
    EXPECT_EQ(app.firma, QStringLiteral("Beta"));
    EXPECT_EQ(app.ccfcis, QStringLiteral("BETA\\"));
    EXPECT_FALSE(app.vq->session().area(kCompanyListAlias));
    EXPECT_EQ(valueOf(kList, "OBDOBI", 1).number(), Decimal(202503));
    EXPECT_EQ(valueOf(kList, "OBDOBI", 2).number(), Decimal(202507));
    // The folder NIC has no DOD to read, so its period stays zero and the choice still succeeds.
    EXPECT_EQ(valueOf(kList, "OBDOBI", 3).number(), Decimal(0));
}

TEST_F(Companies, ARowWithoutAValidFolderChoosesNoCompany)
{
    for (const char* cesta : {"", "..\\CIZI", "/etc", "C:\\DATA"}) {
        list({{QStringLiteral("Zlá"), QString::fromLatin1(cesta)}});
        // The folder is set beforehand so that a refused row can be seen to leave it untouched,
        // with the name still empty.
        app.ccfcis = QStringLiteral("DATA\\");
        app.firma.clear();
        EXPECT_EQ(chooseCompany(app, standOn(1)), CompanyChoice::NoneChosen) << cesta;
        EXPECT_EQ(app.ccfcis, QStringLiteral("DATA\\"));
        EXPECT_TRUE(app.firma.isEmpty());
    }
    // a deleted row
    list({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}});
    // SMAZ is a valid folder name, so it is the deletion mark that makes the choice refuse this
    // row.
    appendRow(kList, {{"NAZEV", QStringLiteral("Smazaná")}, {"CESTA", QStringLiteral("SMAZ")}}, true);
    EXPECT_EQ(chooseCompany(app, standOn(2)), CompanyChoice::NoneChosen);
    EXPECT_EQ(app.ccfcis, QStringLiteral("DATA\\"));
}

TEST_F(Companies, EmptyListEndingAndTheListVariant)
{
    list({});
    int shown = 0;
    // With no rows there is nothing to choose from, so the window callback must not run at all.
    EXPECT_EQ(chooseCompany(app, [&](AppState&) { ++shown; }), CompanyChoice::Skipped);
    EXPECT_EQ(shown, 0);

    list({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}});
    // A leftover ikonec must be cleared before the window is shown, or the choice would end the
    // program without the user asking. Only the value set inside the window counts.
    app.ikonec = true;
    EXPECT_EQ(chooseCompany(app, [&](AppState& a) {
                  ++shown;
                  EXPECT_FALSE(a.ikonec);
                  a.ikonec = true;
              }),
              CompanyChoice::EndProgram);
    EXPECT_EQ(shown, 1);

    // FIRMY3 with ccfcfi 3
    app.ikonec = false;
    // The number becomes part of the table name. The plain list with its one row still exists, so
    // the name read below proves which table was used.
    app.ccfcfi = 3;
    makeTable(QStringLiteral("DATA_NAST/FIRMY3.dbf"), dufo::test::layoutFields("FIRMY"));
    appendRow(QStringLiteral("DATA_NAST/FIRMY3.dbf"), {{"NAZEV", QStringLiteral("Třetí")}, {"CESTA", QStringLiteral("TRETI")}});
    // No folder TRETI was made: the choice needs a valid name in the row, not an existing folder.
    EXPECT_EQ(chooseCompany(app, standOn(1)), CompanyChoice::Chosen);
    EXPECT_EQ(app.firma, QStringLiteral("Třetí"));
}

TEST_F(Companies, AListWithoutThePeriodColumnGainsIt)
{
    company(QStringLiteral("ALFA"), {{"DOBDZ", 202504}});
    list({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}}, false);
    // The missing column has to be added before periods can be filled; the row's name is checked
    // afterwards because changing the structure must not lose data.
    EXPECT_EQ(chooseCompany(app, standOn(1)), CompanyChoice::Chosen);
    EXPECT_TRUE(fieldNamesOf(kList).contains(QStringLiteral("OBDOBI")));
    EXPECT_EQ(valueOf(kList, "OBDOBI").number(), Decimal(202504));
    EXPECT_EQ(valueOf(kList, "NAZEV").text().trimmed(), QStringLiteral("Alfa"));
}

TEST_F(Companies, WhenTheListCannotBeReopenedExclusivelyTheChoiceGoesOnWithoutThePeriod)
{
    company(QStringLiteral("ALFA"), {{"DOBDZ", 202504}});
    list({{QStringLiteral("Alfa"), QStringLiteral("ALFA")}}, false);
    // another user has the list open
    DataSession& other = app.sessions->create();
    UseOptions shared;
    shared.alias = QStringLiteral("FIRMY");
    ASSERT_TRUE(other.use(path(kList), shared));
    EXPECT_EQ(chooseCompany(app, standOn(1)), CompanyChoice::Chosen);
    EXPECT_EQ(app.ccfcis, QStringLiteral("ALFA\\"));
    EXPECT_FALSE(fieldNamesOf(kList).contains(QStringLiteral("OBDOBI")));
}

// --- nastav_firmu

struct OpenCompany : Companies {
    QList<QString> background;  // what the background window was shown
    void SetUp() override
    {
        Companies::SetUp();
        app.icfmul = false;
        // The texts are built from app at the moment of the call, so each entry shows the state
        // nastav_firmu had reached by then. One entry is one call.
        app.showCompanyOnBackground = [this] {
            background << backgroundFirmText(app.firma) + QLatin1Char('|') + backgroundPeriodText(app.obdobi.toInt())
                              + QLatin1Char('|') + backgroundDaysText(app.tdnu);
        };
    }
    // The defaults describe a company that opens without a message: settings of 2025 and the
    // current structure version. A test changes just the value it is about.
    void dod(int dobdz, int dnastav = 2025, int verStru = VERZE_STRUKTUR, QStringList without = {})
    {
        company(QStringLiteral("DATA"), {{"DNA1", QStringLiteral("  Stavby Novák ")}, {"DOBDZ", dobdz},
                                         {"DNASTAV", dnastav}, {"VER_STRU", verStru}, {"KERU_MA", true},
                                         {"DNUM", 23}, {"DNUS", 2}},
                without);
    }
};

TEST_F(OpenCompany, PeriodsOutsideTheYearAskAndNoLeavesNoCompany)
{
    // Periods from 202413 to 202513 pass without a question, so the 13th period of the previous
    // year still belongs here while 202412 does not. An empty period, 0, asks as well.
    const struct {
        int dobdz;
        bool asks;
    } cases[] = {{202412, true}, {202413, false}, {202501, false}, {202513, false}, {202601, true}, {0, true}};
    for (const auto& c : cases) {
        dod(c.dobdz);
        dialogs.clear();
        // Values of a former company are set first, so that a refusal must visibly clear the
        // period and the name and turn je_to_ok off.
        app.je_to_ok = true;
        app.obdobi = Period(202311);
        app.firma = QStringLiteral("Stará");
        const bool ok = nastav_firmu(app);
        EXPECT_EQ(ok, !c.asks) << c.dobdz;
        EXPECT_EQ(app.je_to_ok, !c.asks) << c.dobdz;
        EXPECT_EQ(dialogs.messages().size(), c.asks ? 1 : 0) << c.dobdz;
        if (c.asks) {
            EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění"));
            EXPECT_EQ(app.obdobi.toInt(), 0);
            EXPECT_TRUE(app.firma.isEmpty());
        } else {
            EXPECT_EQ(app.obdobi.toInt(), c.dobdz);
        }
        // DOD must be closed again whether the company was opened or refused.
        EXPECT_FALSE(app.vq->session().area(QStringLiteral("DOD")));
    }
    dod(202412);
    dialogs.clear();
    nastav_firmu(app);
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Tato verze je určena pro mzdy roku 2025.\nAktuální období je 2024/12 pokračovat ?"));
    // The answer is queued before the call. With Yes, the period outside the range is kept as it
    // is and the opening succeeds.
    dialogs.answerNext(ui::Answer::Yes);
    app.je_to_ok = true;
    EXPECT_TRUE(nastav_firmu(app));
    EXPECT_EQ(app.obdobi.toInt(), 202412);
}

TEST_F(OpenCompany, SetsTheCompanyGlobalsTheBackgroundAndTheCaption)
{
    dod(202513);
    // Set beforehand to show that a successful opening clears it.
    app.exit_x = true;
    ASSERT_TRUE(nastav_firmu(app));
    EXPECT_FALSE(app.exit_x);
    EXPECT_EQ(app.firma, QStringLiteral("Stavby Novák"));
    // DNUM 23 less DNUS 2 gives 21 working days; the holidays are named separately in the text.
    EXPECT_EQ(app.dnu, 21);
    EXPECT_EQ(app.tdnu, QStringLiteral(" 21 pracovních dnů +2 svátky"));
    EXPECT_TRUE(app.cfg_keru_ma);
    EXPECT_EQ(app.mainCaption, QStringLiteral("DUFO: Stavby Novák   verze: 9.25.10"));
    ASSERT_EQ(background.size(), 1);
    EXPECT_EQ(background[0], QStringLiteral("Stavby Novák|Účetní období: 2025/13|Počet dnů:  21 pracovních dnů +2 svátky"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(OpenCompany, TellsAboutTheYearCloseOrTheStructureRepair)
{
    // The structure version is reported when the settings are of 2025; with settings of 2024 even
    // version 10 stays silent in period 202501. VERZE_STRUKTUR - 1 keeps its row one behind
    // whenever the constant grows.
    const struct {
        int dobdz, dnastav, verStru;
        const char* text;  // "" nothing
    } cases[] = {
        {202413, 2024, VERZE_STRUKTUR,
         "Nejprve spusťte v menu ZÁVĚRKA volbu uzavření roku.\n\nBude provedena oprava struktur a nastavení hodnot pro rok 2025'."},
        {202501, 2024, 10, ""},
        {202501, 2025, VERZE_STRUKTUR - 1, "Proveďte opravu struktur v nabídce SPRÁVA - Oprava struktur!"},
        {202501, 2026, VERZE_STRUKTUR, ""},
    };
    for (const auto& c : cases) {
        dod(c.dobdz, c.dnastav, c.verStru);
        dialogs.clear();
        // The messages only advise: the company opens in every case.
        EXPECT_TRUE(nastav_firmu(app));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.text)) << c.dobdz << " " << c.dnastav;
    }
}

TEST_F(OpenCompany, AddsThePdfPasswordColumnWhenMissing)
{
    dod(202505, 2025, VERZE_STRUKTUR, {QStringLiteral("HESLO_PDF")});
    ASSERT_TRUE(nastav_firmu(app));
    EXPECT_TRUE(fieldNamesOf(QStringLiteral("DATA/dod.dbf")).contains(QStringLiteral("HESLO_PDF")));
    // The period is read back to show that adding the column kept the row's data.
    EXPECT_EQ(valueOf(QStringLiteral("DATA/dod.dbf"), "DOBDZ").number(), Decimal(202505));
    EXPECT_TRUE(app.xxheslo_pdf.isEmpty());
    EXPECT_EQ(app.obdobi.toInt(), 202505);

    // the column as the dictionary has it, wide enough for the sealed password
    const QString alias = QStringLiteral("DOD_PDF");
    ASSERT_TRUE(app.vq->use(alias, QStringLiteral("DATA/dod.dbf")));
    WorkArea& dod = *app.vq->session().area(alias);
    const FieldDef& added = dod.fields().at(dod.fieldIndex(u"HESLO_PDF"));
    const QList<FieldDef> layout = tableFields(u"DOD");
    const auto expected = std::find_if(layout.begin(), layout.end(), [](const FieldDef& f) { return f.name == "HESLO_PDF"; });
    ASSERT_NE(expected, layout.end());
    EXPECT_EQ(std::tuple(added.type, added.width), std::tuple(expected->type, expected->width));
    EXPECT_GE(added.width, kSecretFieldWidth);
    // The password goes into the current row, so the pointer must stand on the company's row
    // first.
    dod.goTop();
    ASSERT_TRUE(storeCompanySecret(app, dod, CompanySecret::PdfPassword, QStringLiteral("Tajné-20-znaků-heslo")))
        << dialogs.lastText().toStdString();
    // Closed before the next opening, so that the password has to come back from the table through
    // nastav_firmu.
    EXPECT_TRUE(app.vq->session().close(alias));
    EXPECT_TRUE(nastav_firmu(app));
    EXPECT_EQ(app.xxheslo_pdf, QStringLiteral("Tajné-20-znaků-heslo"));
}

TEST_F(OpenCompany, AFailedOpeningClearsTheFormerCompany)
{
    dod(202505);
    ASSERT_TRUE(nastav_firmu(app));
    // The DOD made here holds no password, so one is put in by hand to show that the failed
    // opening wipes it.
    app.xxheslo_pdf = QStringLiteral("tajne");
    // Drops the entry of the first opening; the one counted below then belongs to the failure.
    background.clear();

    app.ccfcis = QStringLiteral("PRAZDNA\\");   // no DOD there
    EXPECT_FALSE(nastav_firmu(app));
    EXPECT_TRUE(app.exit_x);
    EXPECT_EQ(app.obdobi.toInt(), 0);
    EXPECT_TRUE(app.firma.isEmpty());
    EXPECT_TRUE(app.xxheslo_pdf.isEmpty());
    EXPECT_TRUE(app.tdnu.isEmpty());
    EXPECT_FALSE(app.cfg_keru_ma);
    EXPECT_EQ(app.mainCaption, QStringLiteral("VQ-DUFO  verze 9.25.10"));
    // The background is refreshed on failure too, so it does not go on showing the former company.
    ASSERT_EQ(background.size(), 1);
    EXPECT_EQ(background[0].section(QLatin1Char('|'), 0, 0), QString());
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Proveďte opravu struktur v nabídce SPRÁVA - Oprava struktur!")));

    app.ccfcis = QStringLiteral("DATA\\");
    // A failure is not lasting: with a valid folder the same session opens the company and exit_x
    // is cleared.
    EXPECT_TRUE(nastav_firmu(app));
    EXPECT_FALSE(app.exit_x);
    EXPECT_EQ(app.obdobi.toInt(), 202505);
}

// --- the period stored back into the list by the background window

TEST_F(Companies, ThePeriodIsStoredInTheRowOfTheCompanysFolder)
{
    company(QStringLiteral("PRVNI"), {{"DOBDZ", 202502}});
    company(QStringLiteral("DRUHA"), {{"DOBDZ", 202509}});
    // Both rows carry the same name, so only the folder in ccfcis can tell which one gets the
    // period.
    list({{QStringLiteral("Novák"), QStringLiteral("PRVNI")}, {QStringLiteral("Novák"), QStringLiteral("DRUHA")}});
    app.aktiv_f = QStringLiteral("Novák");
    app.ccfcis = QStringLiteral("DRUHA\\");
    EXPECT_TRUE(storePeriodInCompanyList(app));
    EXPECT_EQ(valueOf(kList, "OBDOBI", 1).number(), Decimal(0));
    EXPECT_EQ(valueOf(kList, "OBDOBI", 2).number(), Decimal(202509));
    EXPECT_FALSE(app.vq->session().area(kCompanyListAlias));

    // DOD open in the session is read as it stands
    ASSERT_TRUE(app.vq->use(QStringLiteral("DOD"), QStringLiteral("PRVNI\\DOD")));
    // The open DOD now says 202511 while the table was made with 202502; the list must receive the
    // newer value.
    app.vq->session().area(QStringLiteral("DOD"))->replace(QStringLiteral("DOBDZ"), Value(Decimal(202511)));
    // The small letters must still find the row of PRVNI.
    app.ccfcis = QStringLiteral("prvni\\");
    EXPECT_TRUE(storePeriodInCompanyList(app));
    EXPECT_EQ(valueOf(kList, "OBDOBI", 1).number(), Decimal(202511));
    EXPECT_TRUE(app.vq->session().close(QStringLiteral("DOD")));

    // a folder the list does not hold, and the mode off
    app.ccfcis = QStringLiteral("JINA\\");
    EXPECT_FALSE(storePeriodInCompanyList(app));
    app.icfmul = false;
    app.ccfcis = QStringLiteral("DRUHA\\");
    QFile::remove(path(kList));
    EXPECT_FALSE(storePeriodInCompanyList(app));
    EXPECT_TRUE(dialogs.messages().isEmpty());  // the list was not even looked for
}

}  // namespace
