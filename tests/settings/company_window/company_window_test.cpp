// The logic of the company settings window: the list checks, the day recount, the tax offices,
// the field-level save, the folder pickers and the child-credit button.
#include "settings/company_window/company_checks.h"
#include "settings/company_window/company_values.h"
#include "settings/company_window/field_save.h"
#include "settings/company_window/tax_offices.h"
#include "settings/company_window/working_days.h"

#include "settings/company_window/company_fixture.h"

using namespace dufo;
using dufo::test::CompanyFolder;

namespace {

// An entry is a run of digits, and blanks may stand around it but not inside it: "305, 307 ,351 "
// passes, "30 5" does not. Empty entries fail wherever they stand (",305", "305,,307", "305,"),
// and so do a sign and a decimal point, while a wholly blank text counts as an empty list.
TEST(CompanyChecks, ComponentListsTakeNumbersSeparatedByCommas)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},          {"   ", true},        {"305", true},        {"305,307,351", true},
        {"305, 307 ,351 ", true}, {" 305", true},  {"305;307", false},   {"305,,307", false},
        {"305,", false},     {",305", false},       {"30 5", false},      {"305a", false},
        {"-305", false},     {"3.5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isComponentListText(QString::fromUtf8(c.text)), c.accepted) << c.text;
    // The exact wording matters beyond this test, because the window's tests expect the same
    // sentence for a refused component list and for a refused holiday list.
    EXPECT_EQ(listFormText(), QStringLiteral("Zadávejte pouze čísla oddělená čárkou"));
}

// Entries are day and month without a separator, so 1804 is 18 April. The form is stricter than
// that of the component lists: each entry has exactly four digits and no blank may follow a comma
// or lead the text. Blanks at the end pass, which matters because character fields of a DBF table
// are padded with them.
TEST(CompanyChecks, HolidayListTakesFourDigitEntriesAndOneComma)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},              {"0101", true},           {"0101,1804", true},
        {"0101,1804    ", true}, {"101,1804", false},      {"0101, 1804", false},
        {"0101,,1804", false},   {"0101,", false},         {" 0101", false},
        {"01011804", false},     {"0101;1804", false},     {"01a1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isHolidayListText(QString::fromUtf8(c.text)), c.accepted) << c.text;
    EXPECT_TRUE(isHolidayListText(test::kHolidays2025));
}

TEST(WorkingDays, TheMonthsOf2025WithTheListOf2025)
{
    // Each pair is DNUM, then DNUS. DNUM counts Monday to Friday with the holidays left in, and
    // DNUS counts the holidays that fall on those days. April has 22 weekdays, with the 18th
    // (Friday) and the 21st (Monday) as holidays: 22 and 2. In July the 5th and 6th are Saturday
    // and Sunday, so it gets 23 and 0.
    const int expected[12][2] = {{23, 1}, {20, 0}, {21, 0}, {22, 2}, {22, 2}, {21, 0},
                                 {23, 0}, {21, 0}, {22, 0}, {23, 1}, {20, 1}, {23, 3}};
    for (int m = 1; m <= 12; ++m) {
        const auto days = recountDays(202500 + m, test::kHolidays2025);
        // The result is optional and is dereferenced below, so a month without one has to end the
        // test here.
        ASSERT_TRUE(days) << m;
        EXPECT_EQ(days->dnum, expected[m - 1][0]) << m;
        EXPECT_EQ(days->dnus, expected[m - 1][1]) << m;
    }
    // The period is year * 100 + month. Month 13 is no calendar month and gives no result at all,
    // not a pair of zeros, so a caller can tell the two apart.
    EXPECT_FALSE(recountDays(202513, test::kHolidays2025));
    // An empty list: no holiday at all.
    EXPECT_EQ(recountDays(202512, QString())->dnus, 0);
}

// The member order matters: the folder's constructor stores the address of the dialogs in the
// application state, so they must be built before it and outlive it, and `app` is a reference into
// the folder.
struct CompanyTest : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    CompanyFolder company{dialogs};
    AppState& app = company.app;

    // The table is opened under an alias equal to its own name. With `buffered`, replacements stay
    // in the work area until `write`, which lets a test compare the buffer with what `stored`
    // reads from the file. Rows have to be appended before this call if the area is to start on
    // them.
    WorkArea* use(const char* alias, bool buffered = false)
    {
        EXPECT_TRUE(app.vq->use(QString::fromLatin1(alias), QString::fromLatin1(alias)));
        WorkArea* a = app.vq->session().area(QString::fromLatin1(alias));
        if (a && buffered) {
            EXPECT_TRUE(a->setBuffering(Buffering::OptimisticTable));
        }
        return a;
    }
};

TEST_F(CompanyTest, RecountWritesTheDaysOfThePeriodAndLeavesMonth13)
{
    // The stored 20 and 0 differ from January's 23 and 1, so the expectations below hold only if
    // the recount really writes both fields.
    company.append("DOD", {{"DOBDZ", 202501}, {"DNUM", 20}, {"DNUS", 0}, {"DSVAT", test::kHolidays2025}});
    WorkArea* dod = use("DOD", true);
    ASSERT_TRUE(nast_dny(*dod));
    EXPECT_EQ(dod->value(u"DNUM")->integer(), 23);
    EXPECT_EQ(dod->value(u"DNUS")->integer(), 1);

    // For period 202513 the recount still reports success but leaves both counts alone. The 20 and
    // 0 are set by hand first, so that leftovers from January cannot be mistaken for a result.
    ASSERT_TRUE(dod->replace(u"DOBDZ", Value(202513)));
    ASSERT_TRUE(dod->replace(u"DNUM", Value(20)));
    ASSERT_TRUE(dod->replace(u"DNUS", Value(0)));
    ASSERT_TRUE(nast_dny(*dod));
    EXPECT_EQ(dod->value(u"DNUM")->integer(), 20);
    EXPECT_EQ(dod->value(u"DNUS")->integer(), 0);
}

// Row 0 is the prompt to choose an office, so real offices start at row 1. `taxOfficeRow` goes
// from the stored office code to the row, not the other way: 464 leads to the row of Zlínský kraj,
// and an unknown code gives -1, which must not be used as an index.
TEST(TaxOffices, SixteenRowsWithTheirHints)
{
    ASSERT_EQ(fin_urady().size(), 16);
    EXPECT_EQ(fin_urady().first().name, QStringLiteral("Vyberte fin.úřad"));
    EXPECT_EQ(taxOfficeHintText(0), QStringLiteral("Číslo územního pracoviště:    x"));
    const int zlin = taxOfficeRow(464);
    ASSERT_GE(zlin, 0);
    EXPECT_EQ(fin_urady()[zlin].name, QStringLiteral("Zlínský kraj"));
    EXPECT_EQ(taxOfficeHintText(zlin), QStringLiteral("Číslo územního pracoviště: 330x"));
    EXPECT_EQ(fin_urady()[taxOfficeRow(13)].hint, QStringLiteral("400x"));
    EXPECT_EQ(taxOfficeRow(999), -1);
}

// Another workstation closes the month while the window holds its edits: only the fields the
// window changed reach the row, whatever else its buffer holds from the opening.
TEST_F(CompanyTest, SavingWritesOnlyTheFieldsTheWindowChanged)
{
    company.append("DOD", {{"DNA1", "Stavby Novák"}, {"DOBDZ", 202501}, {"DNUM", 23}, {"DNUS", 1},
                           {"DSVAT", test::kHolidays2025}, {"DULI", "Hlavní"}});
    WorkArea* dod = use("DOD", true);
    // The snapshot has to be taken before the first edit, since `changedFields` compares the
    // buffer with it and not with the file.
    const auto opened = OpenedRow::take(*dod);
    ASSERT_TRUE(opened);

    // The window edits: a new name; the street typed over and back; the whole row in the buffer.
    ASSERT_TRUE(dod->replace(u"DNA1", Value(QStringLiteral("Stavby Nováková"))));
    ASSERT_TRUE(dod->replace(u"DULI", Value(QStringLiteral("Vedlejší"))));
    ASSERT_TRUE(dod->replace(u"DULI", Value(QStringLiteral("Hlavní"))));
    // Writing a value back unchanged is no change, and the recount of January gives the same 23
    // and 1 as at the opening. A field counts as changed by its value, not by having been written,
    // which leaves DNA1 alone in the list.
    ASSERT_TRUE(dod->replace(u"DOBDZ", *dod->value(u"DOBDZ")));
    ASSERT_TRUE(nast_dny(*dod));
    EXPECT_EQ(opened->changedFields(*dod), QStringList{QStringLiteral("DNA1")});

    company.writeElsewhere("DOD", {{"DOBDZ", 202502}, {"DNUM", 20}, {"DNUS", 0}, {"DULI", "Nová"}});
    // The buffer still holds 202501, 23, 1 and the old street, while the file now has February's
    // values. The reduction therefore has to come after the last edit and before `write`. The
    // second argument names the field on which the fields in the third depend.
    ASSERT_TRUE(opened->keepOnlyChanges(*dod, QStringLiteral("DOBDZ"), {QStringLiteral("DNUM"), QStringLiteral("DNUS")}));
    ASSERT_TRUE(dod->write(true, false));

    EXPECT_EQ(company.stored("DOD", "DNA1").text().trimmed(), QStringLiteral("Stavby Nováková"));
    EXPECT_EQ(company.stored("DOD", "DOBDZ").integer(), 202502);
    EXPECT_EQ(company.stored("DOD", "DNUM").integer(), 20);
    EXPECT_EQ(company.stored("DOD", "DNUS").integer(), 0);
    EXPECT_EQ(company.stored("DOD", "DULI").text().trimmed(), QStringLiteral("Nová"));
}

// A changed holiday list recounts the days of the period the window read; once another
// workstation has moved the period on, those counts are not written over the new period's.
TEST_F(CompanyTest, DaysCountedForAnOldPeriodStayOffTheMovedRow)
{
    company.append("DOD", {{"DOBDZ", 202501}, {"DNUM", 23}, {"DNUS", 1}, {"DSVAT", test::kHolidays2025}});
    WorkArea* dod = use("DOD", true);
    const auto opened = OpenedRow::take(*dod);
    ASSERT_TRUE(opened);
    // The entries are 2 and 3 January 2025. DNUS goes from 1 to 2 and so differs from the
    // snapshot, while DNUM stays 23 because holidays are not taken out of it.
    ASSERT_TRUE(dod->replace(u"DSVAT", Value(QStringLiteral("0201,0301"))));
    ASSERT_TRUE(nast_dny(*dod));
    EXPECT_EQ(dod->value(u"DNUS")->integer(), 2);  // Thursday and Friday
    const QStringList bound{QStringLiteral("DNUM"), QStringLiteral("DNUS")};

    // Same period on disk: the recount is saved with the list.
    ASSERT_TRUE(opened->keepOnlyChanges(*dod, QStringLiteral("DOBDZ"), bound));
    ASSERT_TRUE(dod->write(true, false));
    EXPECT_EQ(company.stored("DOD", "DSVAT").text().trimmed(), QStringLiteral("0201,0301"));
    EXPECT_EQ(company.stored("DOD", "DNUS").integer(), 2);

    // The period moved meanwhile: the list goes, the counts of January do not.
    const auto again = OpenedRow::take(*dod);
    // Changes are now measured against the second snapshot, taken after the save, where DNUS is 2.
    // Clearing the list recounts January to 23 and 0, so DNUS is again a changed field when the
    // period moves.
    ASSERT_TRUE(dod->replace(u"DSVAT", Value(QStringLiteral(""))));
    ASSERT_TRUE(nast_dny(*dod));
    company.writeElsewhere("DOD", {{"DOBDZ", 202502}, {"DNUM", 20}, {"DNUS", 0}});
    ASSERT_TRUE(again->keepOnlyChanges(*dod, QStringLiteral("DOBDZ"), bound));
    ASSERT_TRUE(dod->write(true, false));
    EXPECT_EQ(company.stored("DOD", "DSVAT").text().trimmed(), QString());
    // January's count in the buffer is 23; the 20 shows that the other workstation's value for
    // February was kept.
    EXPECT_EQ(company.stored("DOD", "DNUM").integer(), 20);
    EXPECT_EQ(company.stored("DOD", "DOBDZ").integer(), 202502);
}

// An empty optional stands for a cancelled dialog and returns the old setting unaltered, so a
// relative "ZAL" is not turned into a full path. A chosen backup folder below the base folder is
// stored relative to it: "/opt/dufo/ZAL/2025" under "/opt/dufo" becomes "ZAL/2025".
TEST(FolderPickers, ACancelledDialogKeepsTheConfiguredFolder)
{
    const QString old = QStringLiteral("/srv/banka");
    EXPECT_EQ(folderAfterDialog(old, std::nullopt), old);
    EXPECT_EQ(folderAfterDialog(old, QStringLiteral("/srv/jinam")), QStringLiteral("/srv/jinam"));
    EXPECT_EQ(backupFolderAfterDialog(QStringLiteral("ZAL"), std::nullopt, QStringLiteral("/opt/dufo")), QStringLiteral("ZAL"));
    EXPECT_EQ(backupFolderAfterDialog(QString(), QStringLiteral("/opt/dufo/ZAL/2025"), QStringLiteral("/opt/dufo")),
              QStringLiteral("ZAL/2025"));
}

TEST_F(CompanyTest, AnEmptySettingsTableGetsOneStoredRow)
{
    WorkArea* dodm = use("DODM", true);
    ASSERT_TRUE(ensureOneRow(*dodm));
    EXPECT_EQ(dodm->recordCount(), 1u);
    // The new row is already written when the call returns. If it stayed pending, merely opening
    // the settings would look like an edit. The second call finds the row and adds none.
    EXPECT_FALSE(dodm->hasChanges());
    ASSERT_TRUE(ensureOneRow(*dodm));
    EXPECT_EQ(dodm->recordCount(), 1u);
}

TEST_F(CompanyTest, GuaranteedPayOf2025GoesToTheBufferOnly)
{
    company.append("DOD", {{"DMZAR5", 41600}});
    WorkArea* dod = use("DOD", true);
    ASSERT_TRUE(guaranteedPay2025(*dod));
    EXPECT_EQ(dod->value(u"DMZAR4")->number(), Decimal(33280));
    // `fromMantissa` takes the digits and the number of decimals, so 12440 with 2 is 124.40,
    // compared exactly and without binary rounding.
    EXPECT_EQ(dod->value(u"DMZARH1")->number(), Decimal::fromMantissa(12440, 2));
    EXPECT_EQ(dod->value(u"DMZARH4")->number(), Decimal::fromMantissa(19910, 2));
    EXPECT_EQ(dod->value(u"DMZAR5")->number(), Decimal(41600));
    // Reverting drops the buffered amounts. DMZAR1 was not given when the row was appended, so a
    // zero in the file shows that the preset stored nothing by itself.
    dod->revert(true);
    EXPECT_TRUE(company.stored("DOD", "DMZAR1").number().isZero());
}

// The button "Nastavit" with the credits as typed (not saved): an employment ended before the
// period gets 0, one ending in it keeps its credit, a non-signer gets 0, ZTP/P doubles.
TEST_F(CompanyTest, ChildCreditsOfAllEmployeesFromTheTypedCredits)
{
    // The stored credits are all 1000, while 1267 and 2320 are typed into the buffer later. Any
    // result built on 1000 would show that the file was read in place of the buffer.
    company.append("DOD", {{"DOBDZ", 202503}, {"DZV_DITE1", 1000}, {"DZV_DITE2", 1000}, {"DZV_DITE3", 1000}});
    company.append("PRAC", {{"CCIS", 1}, {"CDATK", QDate(2025, 2, 28)}, {"CDAN_ZV", 2000}});
    company.append("PRAC", {{"CCIS", 2}, {"CDATK", QDate(2025, 3, 31)}, {"CDAN_ZV", 0}});
    company.append("PRAC", {{"CCIS", 3}, {"CZDAN", 1}, {"CDAN_ZV", 1500}});
    company.append("PRAC", {{"CCIS", 4}, {"CDAN_ZV", 0}});
    company.append("DETI", {{"DCIS", 1}, {"DOOD", 202501}, {"DODO", 203012}, {"PORADI", 1}});
    company.append("DETI", {{"DCIS", 2}, {"DOOD", 202501}, {"DODO", 203012}, {"PORADI", 1}});
    company.append("DETI", {{"DCIS", 3}, {"DOOD", 202501}, {"DODO", 203012}, {"PORADI", 1}});
    company.append("DETI", {{"DCIS", 4}, {"DOOD", 202501}, {"DODO", 203012}, {"PORADI", 3}, {"ZTPP", true}});
    // This child of employee 4 counts only from period 202504, one month after the one computed.
    // If it were included, the employee's total would rise by 1267 above the expected 4640.
    company.append("DETI", {{"DCIS", 4}, {"DOOD", 202504}, {"DODO", 203012}, {"PORADI", 1}});

    WorkArea* dod = use("DOD", true);
    use("PRAC");
    use("DETI");
    ASSERT_TRUE(dod->replace(u"DZV_DITE1", Value(1267)));
    ASSERT_TRUE(dod->replace(u"DZV_DITE3", Value(2320)));

    // Answers are queued before the call that asks for them. No makes the function return false
    // and leaves the stored amounts as they were, such as the 2000 of employee 1.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(nastavChildCredits(*app.vq, 202503));
    EXPECT_EQ(company.stored("PRAC", "CDAN_ZV", 1).integer(), 2000);

    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(nastavChildCredits(*app.vq, 202503));
    const ui::MessageBox& asked = dialogs.messages().last().box;
    EXPECT_EQ(asked.text, QStringLiteral("Přepočítat podle zadaných částek\ndaňového zvýhodnění částky DZV u všech pracovníků?"));
    EXPECT_EQ(asked.defaultAnswer, ui::Answer::Yes);
    EXPECT_EQ(company.stored("PRAC", "CDAN_ZV", 1).integer(), 0);
    EXPECT_EQ(company.stored("PRAC", "CDAN_ZV", 2).integer(), 1267);
    EXPECT_EQ(company.stored("PRAC", "CDAN_ZV", 3).integer(), 0);
    // The child is third in order, so the typed 2320 applies, and ZTPP doubles it to 4640.
    EXPECT_EQ(company.stored("PRAC", "CDAN_ZV", 4).integer(), 4640);
    // The child's row keeps its own amount, and the order and ZTPP flag used are recorded in the
    // columns of the month, 03 for period 202503.
    EXPECT_EQ(company.stored("DETI", "DCASTKA", 4).integer(), 4640);
    EXPECT_EQ(company.stored("DETI", "POR03", 4).integer(), 3);
    EXPECT_TRUE(company.stored("DETI", "ZTPP03", 4).logical());
    // DOD itself is not written by the button.
    EXPECT_EQ(company.stored("DOD", "DZV_DITE1").integer(), 1000);
}

}  // namespace
