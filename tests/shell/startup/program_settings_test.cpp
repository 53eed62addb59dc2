/*
 * Tests the check of the program settings table at start: the question about an older program
 * version, the storing of a newer one, the structure version and the interval of update checks.
 * The fixture leaves an empty PRG_NAST table, row() adds the one row a test needs, and
 * checkProgramSettings() reports through its result, the dialogs, the app globals and the table
 * itself. Tests that need a second variant build the table anew.
 */
#include "shell/startup/program_settings.h"

#include "startup_fixture.h"

using namespace dufo;
using dufo::test::StartFolder;

namespace {

// A fixed day passed in as "today", so the results do not depend on the clock.
const QDate kToday(2025, 3, 20);
const QString kPrgNast = QStringLiteral("DATA_NAST/prg_nast.dbf");

struct ProgramSettings : StartFolder {
    void SetUp() override
    {
        // The base has to run first: it makes the folders and sets up the app that the table
        // helpers use.
        StartFolder::SetUp();
        makeTable(kPrgNast, dufo::test::layoutFields("PRG_NAST"));
    }
    // The defaults describe a row that asks for nothing: no update interval, no earlier check and
    // a structure version that is up to date. A test passes only what it is about.
    void row(const char* version, bool check, int aktual = 0, QDate last = {}, Value stru = Value(Decimal(1)))
    {
        appendRow(kPrgNast, {{"VERZE", QString::fromLatin1(version)}, {"K_VERZI", check}, {"STRU_NAST", stru},
                             {"AKTUAL", aktual}, {"POSL_AKT", last},
                             {"EML_PRG", QStringLiteral(" podpora@example.org ")}, {"EML_CHYBY", true}});
    }
};

TEST_F(ProgramSettings, TheOlderVersionQuestionComesOnlyWithTheCheckOn)
{
    // Older than the stored 9.25.10 because 9 is below 10 as a number; compared as text it would
    // count as newer.
    app.vq_verze = QStringLiteral("9.25.9");
    row("9.25.10", false);
    ProgramSettingsCheck c = checkProgramSettings(app, kToday);
    EXPECT_TRUE(c.goOn);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(valueOf(kPrgNast, "VERZE").text().trimmed(), QStringLiteral("9.25.10"));  // not lowered
    // The blanks that row() puts around the address are gone in the global.
    EXPECT_EQ(app.nast_eml_prg, QStringLiteral("podpora@example.org"));
    EXPECT_TRUE(app.nast_eml_chyby);
    // The check closes its table before it returns, here and also after the declined question
    // below.
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("PRG_NAST")));

    // Starts from an empty table; otherwise the new row would become the second one, behind the
    // row with the check off.
    makeTable(kPrgNast, dufo::test::layoutFields("PRG_NAST"));
    row("9.25.10", true);
    dialogs.answerNext(ui::Answer::No);
    c = checkProgramSettings(app, kToday);
    EXPECT_FALSE(c.goOn);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("POZOR !!!"));
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("SPOUŠTÍTE STARŠÍ VERZI PROGRAMU!\n\nMůže dotít ke ztrátě některých dat.\n"
                             "Dříve spouštěná verze: 9.25.10\nPrávě spouštěná verze: 9.25.9"));
    EXPECT_FALSE(app.vq->session().area(QStringLiteral("PRG_NAST")));

    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(checkProgramSettings(app, kToday).goOn);
}

TEST_F(ProgramSettings, ANewerRunningVersionIsStoredWithoutAQuestion)
{
    // The check is switched on in the row, yet a newer version asks nothing and simply replaces
    // the stored text.
    app.vq_verze = QStringLiteral("9.26.1");
    row("9.25.10", true);
    EXPECT_TRUE(checkProgramSettings(app, kToday).goOn);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(valueOf(kPrgNast, "VERZE").text().trimmed(), QStringLiteral("9.26.1"));
}

TEST_F(ProgramSettings, StructureVersionBelowTheSettingsVersionIsDue)
{
    // The limit is 1: version 0 is due, while 1 and the higher 5 are not.
    const struct {
        Value stru;
        bool due;
    } cases[] = {{Value(Decimal(0)), true}, {Value(Decimal(1)), false}, {Value(Decimal(5)), false}};
    for (const auto& c : cases) {
        makeTable(kPrgNast, dufo::test::layoutFields("PRG_NAST"));
        row("9.25.10", false, 0, {}, c.stru);
        EXPECT_EQ(checkProgramSettings(app, kToday).structureDue, c.due) << c.stru.toText().toStdString();
    }
    // a table without the field
    makeTable(kPrgNast, dufo::test::layoutFields("PRG_NAST", {QStringLiteral("STRU_NAST")}));
    appendRow(kPrgNast, {{"VERZE", QStringLiteral("9.25.10")}});
    // A table without STRU_NAST counts as due, just like a stored 0.
    EXPECT_TRUE(checkProgramSettings(app, kToday).structureDue);
}

TEST_F(ProgramSettings, NothingIsCheckedWithoutTheTableOrItsRow)
{
    // SetUp has created the table but no row. That and the removed file below both let the start
    // go on with nothing due.
    ProgramSettingsCheck c = checkProgramSettings(app, kToday);   // empty table
    EXPECT_TRUE(c.goOn);
    EXPECT_FALSE(c.structureDue);
    QFile::remove(path(kPrgNast));
    c = checkProgramSettings(app, kToday);
    EXPECT_TRUE(c.goOn);
    EXPECT_FALSE(c.structureDue);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(UpdateCheck, DueByTheIntervalOfAktual)
{
    // AKTUAL 1 means every day, 2 every 7 days and 3 every 30; 0 and 4 turn the check off whatever
    // the date. The day that completes the interval counts: with 2, a check on 14 March is not due
    // on 20 March, one on 13 March is. An empty date is due if there is an interval.
    const struct {
        int aktual;
        int daysAgo;   // -1: POSL_AKT empty
        bool due;
    } cases[] = {
        {2, 6, false}, {2, 7, true}, {2, -1, true}, {1, 0, false}, {1, 1, true},
        {3, 29, false}, {3, 30, true}, {0, -1, false}, {4, -1, false}, {0, 400, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateCheckDue(c.aktual, c.daysAgo < 0 ? QDate() : kToday.addDays(-c.daysAgo), kToday), c.due)
            << c.aktual << " " << c.daysAgo;
}

TEST_F(ProgramSettings, TheUpdateRuleReadsTheRowAndTheCheckDateIsRecorded)
{
    row("9.25.10", false, 2, kToday.addDays(-7));
    EXPECT_TRUE(checkProgramSettings(app, kToday).updateDue);
    // Writes today into POSL_AKT, so the same row gives 0 of 7 days on the next check and is no
    // longer due.
    ASSERT_TRUE(recordUpdateCheck(app, kToday));
    EXPECT_EQ(valueOf(kPrgNast, "POSL_AKT").date(), kToday);
    EXPECT_FALSE(checkProgramSettings(app, kToday).updateDue);
}

}  // namespace
