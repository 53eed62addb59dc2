// The menu programs and the questions: refusal while windows are open, the backup question,
// a table held open by another process, the version stamps and the text copies in PRAC.

#include "dictionary/repair_data.h"
#include "repair_fixture.h"

using namespace dufo;
using namespace dufo::test;
using ui::Answer;

namespace {

// The tests compare these two questions with the whole message text, line break included, so a
// change of wording in the program has to be made here as well.
const QString kStructureQuestion =
    QStringLiteral("Přejete si opravit struktury datových souborů ?\nS datovými soubory nesmí nikdo pracovat.");
const QString kReindexQuestion =
    QStringLiteral("Přejete si provést reindexaci souborů ?\nS datovými soubory nesmí nikdo pracovat.");

// Adds what the menu programs ask of the main window: a number of open windows that a test can
// set, and a record of the toolbar switches in their order.
struct RepairMenu : RepairFolders {
    QList<bool> toolbar;
    int windows = 0;
    RepairShell shell()
    {
        RepairShell s;
        // Both functions hold the fixture itself, so a test may change windows after the shell is
        // made, and the shell must not outlive the fixture.
        s.posledni = [this] { return windows; };
        s.enableToolbar = [this](bool on) { toolbar << on; };
        return s;
    }
    void answers(std::initializer_list<Answer> list)
    {
        // The answers are queued in the order of the questions; a message reached with the queue
        // empty takes its default button.
        for (Answer a : list)
            dialogs.answerNext(a);
    }
};

QList<FieldDef> withoutField(QList<FieldDef> fields, const char* name)
{
    // The list came in by value, so the caller's layout keeps the field.
    fields.removeIf([&](const FieldDef& f) { return f.name == QLatin1String(name); });
    return fields;
}

}  // namespace

TEST_F(RepairMenu, RefusesWhileAWindowIsOpen)
{
    windows = 1;
    // Each of the two programs has to refuse by itself, which makes the two messages counted
    // below.
    opravas(app, COMPANY_TABLES, shell());
    opravai(app, shell());
    ASSERT_EQ(dialogs.messages().size(), 2);
    for (const auto& m : dialogs.messages()) {
        EXPECT_EQ(m.box.text, QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
        EXPECT_EQ(m.box.icon, ui::Icon::Information);
        EXPECT_EQ(m.box.caption, app.msgcap);
    }
    // The refusal leaves the toolbar alone, unlike a No to the backup question, which records off
    // and on.
    EXPECT_TRUE(toolbar.isEmpty());
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
}

TEST_F(RepairMenu, NoToTheBackupQuestionRunsNothing)
{
    opravas(app, COMPANY_TABLES, shell());  // Enter: the default No
    ASSERT_EQ(dialogs.messages().size(), 1);
    const ui::MessageBox& box = dialogs.messages().first().box;
    EXPECT_EQ(box.text, QStringLiteral("Před opravou struktur si uložte data na diskety!\n\n"
                                       "Přejete si pokračovat v opravě struktur (máte vytvořené zálohy)?"));
    EXPECT_EQ(box.caption, QStringLiteral(" P O Z O R oprava struktur"));
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(box.defaultAnswer, Answer::No);
    // The toolbar is switched back on even though the run ended at its first question.
    EXPECT_EQ(toolbar, (QList<bool>{false, true}));
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
}

TEST_F(RepairMenu, NoToTheStructureQuestionStillAsksForTheReindex)
{
    // Yes to the backup question, No to the structure repair, Yes to the reindex.
    answers({Answer::Yes, Answer::No, Answer::Yes});
    // Starts away from the 1 expected afterwards, so the check shows that opravas wrote the value
    // itself.
    vq().datses = 3;
    opravas(app, COMPANY_TABLES, shell());
    EXPECT_EQ(vq().datses, 1);
    // With opravtyp at 1 oprsoub reindexes and creates nothing, so a 1 left behind would spoil a
    // later structure pass.
    EXPECT_EQ(vq().opravtyp, 0);
    const QStringList texts = messageTexts();
    // Three questions and the closing message; texts[0] is the backup question, which the test
    // before this one checks.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[1], kStructureQuestion);
    EXPECT_EQ(texts[2], kReindexQuestion);
    EXPECT_EQ(texts[3], QStringLiteral("Oprava struktur byla provedena"));
    EXPECT_EQ(dialogs.messages()[1].box.defaultAnswer, Answer::No);
    EXPECT_EQ(dialogs.messages()[2].box.defaultAnswer, Answer::No);
    // Just the ends are checked, so the passes may switch the toolbar in between.
    EXPECT_EQ(toolbar.first(), false);
    EXPECT_EQ(toolbar.last(), true);
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());  // the reindex creates nothing
}

TEST_F(RepairMenu, SettingsKindRepairsTheSettingsTables)
{
    answers({Answer::Yes, Answer::Yes, Answer::Yes});
    const RepairReport r = opravas(app, SETTINGS_TABLES, shell());
    // Three tables in two passes: entries 0 to 2 come from the structure pass, 3 to 5 from the
    // reindex. PRG_NAST is second in its pass, hence 1 and 1 + 3 = 4 below.
    ASSERT_EQ(r.tables.size(), 6);  // both passes
    EXPECT_EQ(r.tables[1].key, QStringLiteral("PRG_NAST"));
    EXPECT_EQ(r.tables[1].result, RepairResult::Created);
    EXPECT_EQ(r.tables[4].result, RepairResult::Reindexed);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Oprava struktur byla provedena"));
    auto t = Table::open(app.ccfnas + QStringLiteral("PRG_NAST"));
    ASSERT_TRUE(t);
    // The settings row made with the table is not added again by the second pass.
    EXPECT_EQ(t->recordCount(), 1u);
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
}

TEST_F(RepairMenu, TableHeldOpenElsewhereIsLeftAloneAndNamedWhileTheOthersAreRepaired)
{
    // Builds the whole folder first, so that the run under test finds just the three tables
    // replaced below in need of work.
    oprsoub(vq(), COMPANY_TABLES);
    // The row carries 80 in VER_STRU; the last checks want VERZE_STRUKTUR there although one table
    // of the run failed.
    makeCompanyTable(QStringLiteral("DOD"), dictionaryFields("DOD"), {{{"VER_STRU", Decimal(80)}}});
    const QList<FieldDef> oldPrac = withoutField(dictionaryFields("PRAC"), "CPOJ_TX");
    const QList<FieldDef> oldEldp = withoutField(dictionaryFields("ELDP"), "PRI");
    // Row 2 is marked deleted. Packing would drop it, so a count of 2 at the end proves that the
    // held table was not packed.
    makeCompanyTable(QStringLiteral("PRAC"), oldPrac, {{{"CCIS", Decimal(7)}}, {{"CCIS", Decimal(8)}}}, {2});
    makeCompanyTable(QStringLiteral("ELDP"), oldEldp, {{{"PRAC", Decimal(7)}}});
    // Drops the messages of the preparing pass, since the texts are counted below.
    dialogs.clear();

    RepairReport r;
    {
        // The child process keeps PRAC open until the end of this block. The destructor waits for
        // it to exit, so the table is free again when the checks open it; the report is declared
        // outside to outlive the block.
        TableHolder other(companyFile(QStringLiteral("PRAC")));
        ASSERT_TRUE(other.holding());
        // backup question, structure question, use's message on PRAC, reindex question
        answers({Answer::Yes, Answer::Yes, Answer::Ok, Answer::Yes});
        // The second message on PRAC, from the reindex pass, and the closing message have no
        // queued answer.
        r = opravas(app, COMPANY_TABLES, shell());
    }
    // PRAC fails in both passes but is named once.
    EXPECT_EQ(r.failed(), QStringList{QStringLiteral("PRAC")});
    EXPECT_EQ(r.tables.first().key, QStringLiteral("DOD"));
    // The report covers both passes; for ELDP resultOf gives the outcome of the structure pass,
    // not that of the reindex after it.
    EXPECT_EQ(r.resultOf(QStringLiteral("ELDP")), RepairResult::Repaired);

    // The message shows the full path in upper case, folder included, without the extension.
    const QString useFailed = QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  ") + (app.ccfcis + QStringLiteral("PRAC")).toUpper()
                              + QStringLiteral("\nZkuste to za chvíli.");
    const QStringList texts = messageTexts();
    EXPECT_EQ(texts.count(useFailed), 2);  // once in each pass
    EXPECT_EQ(texts.last(), QStringLiteral("Oprava struktur byla provedena\nNepodařilo se opravit soubory: PRAC"));

    auto prac = openCompany(QStringLiteral("PRAC"));
    ASSERT_TRUE(prac);
    EXPECT_EQ(prac->fields(), oldPrac);
    EXPECT_EQ(prac->recordCount(), 2u);  // not even packed
    auto eldp = openCompany(QStringLiteral("ELDP"));
    ASSERT_TRUE(eldp);
    EXPECT_EQ(eldp->fields(), dictionaryFields("ELDP"));
    EXPECT_EQ(valueOf(*eldp, 1, "PRAC"), Value(Decimal(7)));
    auto dod = openCompany(QStringLiteral("DOD"));
    ASSERT_TRUE(dod);
    EXPECT_EQ(valueOf(*dod, 1, "VER_STRU"), Value(Decimal(VERZE_STRUKTUR)));
    EXPECT_TRUE(scratchFiles().isEmpty());
}

TEST_F(RepairMenu, ReindexPassRefreshesTheTextCopiesInPrac)
{
    oprsoub(vq(), COMPANY_TABLES);
    // Number 11 is there twice: the copy must come from the first row, VZP, and not from the
    // second.
    makeCompanyTable(QStringLiteral("POJ"), dictionaryFields("POJ"),
                     {{{"JCIS", Decimal(11)}, {"JNAZ", QStringLiteral("VZP")}},
                      {{"JCIS", Decimal(11)}, {"JNAZ", QStringLiteral("druhý řádek")}},
                      {{"JCIS", Decimal(7)}, {"JNAZ", QStringLiteral("VoZP")}}});
    makeCompanyTable(QStringLiteral("PRAC"), dictionaryFields("PRAC"),
                     {{{"CPOM", Decimal(2)}, {"CZDAN", Decimal(0)}, {"CPOJ", Decimal(11)}},
                      {{"CPOM", Decimal(0)}, {"CZDAN", Decimal(1)}, {"CPOJ", Decimal(99)},
                       {"CPOJ_TX", QStringLiteral("stará")}},
                      {{"CPOM", Decimal(42)}, {"CPOJ", Decimal(7)}}});
    // One answer is enough, because opravai asks about the reindex without a backup question
    // before it.
    dialogs.answerNext(Answer::Yes);
    opravai(app, shell());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Reindexace byla provedena"));

    auto t = openCompany(QStringLiteral("PRAC"));
    ASSERT_TRUE(t);
    struct Row {
        const char* cpom;
        const char* czdan;
        const char* cpoj;
    };
    const Row want[] = {{"D.PRAC.Č.", "ANO-prohl", "VZP"}, {"HLAVNÍ", "NE-prohl", "???"}, {"??", "ANO-prohl", "VoZP"}};
    // Record numbers start at 1 and the array at 0, hence the recno - 1 below; the values are
    // trimmed because character fields are padded with blanks.
    for (std::uint32_t recno = 1; recno <= 3; ++recno) {
        SCOPED_TRACE(recno);
        EXPECT_EQ(valueOf(*t, recno, "CPOM_TX").text().trimmed(), QString::fromUtf8(want[recno - 1].cpom));
        EXPECT_EQ(valueOf(*t, recno, "CZDAN_TX").text().trimmed(), QString::fromUtf8(want[recno - 1].czdan));
        EXPECT_EQ(valueOf(*t, recno, "CPOJ_TX").text().trimmed(), QString::fromUtf8(want[recno - 1].cpoj));
    }
}
