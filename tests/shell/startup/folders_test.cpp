/*
 * Checks the folder settings from the stored file to the globals derived from them, and the small
 * parsers beside them: the command-line switch, the version number and the parent folder. The
 * first three tests run on a temporary start folder and follow one order: set the defaults, read
 * the file over them, then derive the dependent paths. The other tests call plain functions with
 * tables of inputs and results and need no folder.
 */
#include "forms/folders.h"

#include "platform/value/savedvars.h"
#include "startup_fixture.h"

using namespace dufo;
using dufo::test::StartFolder;

namespace {

using FolderSettings = StartFolder;

// A value of the wrong type leaves the default of its own variable in place and does not stop the
// rest of the file from being read.
TEST_F(FolderSettings, StoredValuesReplaceTheDefaultsOnlyWhenTheirTypeFits)
{
    SavedVars stored;
    // Blanks on both sides and no closing backslash: after reading and deriving this has to come
    // out as FIRMA1\.
    stored.set(QStringLiteral("CCFCIS"), Value(QStringLiteral("  FIRMA1 ")));
    stored.set(QStringLiteral("CCFNAS"), Value(QStringLiteral("C:\\DUFO\\DATA_NAST\\")));
    stored.set(QStringLiteral("CCFEXP"), Value(Decimal(12)));      // a folder stored as a number
    stored.set(QStringLiteral("CCFHLP"), Value(true));
    stored.set(QStringLiteral("CCFCFI"), Value(Decimal(3)));
    ASSERT_TRUE(stored.write(folderSettingsFile(app)));

    setFolderDefaults(app);
    ASSERT_TRUE(readFolderSettings(app, folderSettingsFile(app)));
    EXPECT_EQ(app.ccfexp, QStringLiteral("EXPORT\\"));
    EXPECT_EQ(app.ccfhlp, QStringLiteral("help\\dufo.chm"));
    EXPECT_EQ(app.ccfzal, QStringLiteral("ZAL\\"));  // not stored
    EXPECT_EQ(app.ccfcfi, 3);

    // Deriving has to follow the read. Until then ccfuzi and cappuziv still hold what the fixture
    // derived from the default folder.
    deriveFolders(app);
    EXPECT_EQ(app.ccfcis, QStringLiteral("FIRMA1\\"));
    EXPECT_EQ(app.ccfuzi, QStringLiteral("C:\\DUFO\\DATA_NAST\\UZIVATEL.DBF"));
    EXPECT_EQ(app.cappuziv, QStringLiteral("C:\\DUFO\\DATA_NAST\\UZIVATEL"));
    EXPECT_EQ(app.cesta_h, QStringLiteral("C:\\DUFO\\"));
}

TEST_F(FolderSettings, TheCompanyListVariantIsADigit)
{
    // A whole number from 0 to 9 is accepted, whether stored as Decimal or as qint64; 10, -1 and
    // the text "3" all end as 0.
    const struct {
        Value stored;
        int expected;
    } cases[] = {
        {Value(Decimal(0)), 0}, {Value(Decimal(9)), 9}, {Value(Decimal(10)), 0}, {Value(Decimal(-1)), 0},
        {Value(Decimal::fromMantissa(25, 1)), 0}, {Value(QStringLiteral("3")), 0}, {Value(qint64(7)), 7},
    };
    for (const auto& c : cases) {
        SavedVars stored;
        stored.set(QStringLiteral("CCFCFI"), c.stored);
        ASSERT_TRUE(stored.write(folderSettingsFile(app)));
        // The defaults are set anew in each round, so the 9 accepted in the second case cannot
        // pass for the result of the refused 10 in the third.
        setFolderDefaults(app);
        readFolderSettings(app, folderSettingsFile(app));
        EXPECT_EQ(app.ccfcfi, c.expected) << c.stored.toText().toStdString();
    }
}

TEST_F(FolderSettings, WrittenFoldersReadBackAndAMissingFileKeepsTheDefaults)
{
    setFolderDefaults(app);
    // No file has been written in this test's own folder yet, so the read reports false and the
    // defaults stay.
    EXPECT_FALSE(readFolderSettings(app, folderSettingsFile(app)));
    EXPECT_EQ(app.ccfcis, QStringLiteral("DATA\\"));

    app.ccfcis = QStringLiteral("JINA\\");
    app.ccfcfi = 4;
    deriveFolders(app);
    ASSERT_TRUE(writeFolderSettings(app, folderSettingsFile(app)));
    setFolderDefaults(app);
    ASSERT_TRUE(readFolderSettings(app, folderSettingsFile(app)));
    EXPECT_EQ(app.ccfcis, QStringLiteral("JINA\\"));
    EXPECT_EQ(app.ccfcfi, 4);
    SavedVars back;
    ASSERT_TRUE(back.read(folderSettingsFile(app)));
    // The count is fixed: storing one more folder variable, or one fewer, has to change it here
    // too.
    EXPECT_EQ(back.names().size(), 11);
}

TEST(FolderSwitch, SlashIInEitherCaseAsksForTheDialog)
{
    // The first two characters decide, so /install counts as /I; a leading blank already spoils
    // the match.
    for (const char* arg : {"/I", "/i", "/install", "/Install x"})
        EXPECT_TRUE(asksForFolderSettings(QString::fromLatin1(arg))) << arg;
    for (const char* arg : {"", "-I", "I", " /I", "/", "/x"})
        EXPECT_FALSE(asksForFolderSettings(QString::fromLatin1(arg))) << arg;
}

TEST(VersionNumber, PartsOfAtMostThreeDigitsBetweenDots)
{
    // Each of the first three parts takes three decimal places: 9.25.10 gives 9 * 1000000 + 25 *
    // 1000 + 10 = 9025010. Missing or non-numeric parts count as 0, a fourth part is ignored, and
    // 2500 is cut to 250.
    const struct {
        const char* text;
        qint64 number;
    } cases[] = {
        {"9.25.10", 9025010}, {"9.25.9", 9025009}, {"9.3.1", 9003001}, {"9.26.1", 9026001},
        {"9.25", 9025000}, {"9", 9000000}, {"12", 12000000}, {"", 0},
        {"1234.5.6", 123005006},   // only three characters of a part are read
        {"9.2500.1", 9250001}, {"9.25.10 beta", 9025010}, {"9.x.3", 9000003}, {"1.2.3.4", 1002003},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trverze(QString::fromLatin1(c.text)), c.number) << c.text;
    // Compared as text, 9.3.1 would come out as the newer one; as numbers 9025010 is above
    // 9003001.
    EXPECT_GT(trverze(QStringLiteral("9.25.10")), trverze(QStringLiteral("9.3.1")));
}

TEST(ParentFolder, CutsTheLastFolder)
{
    // The closing separator makes no difference to the result. A parent comes back with
    // backslashes and one at its end, even for a path written with slashes; a single folder name
    // has no parent and gives an empty text.
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {
        {"C:\\DATA\\DATA_NAST\\", "C:\\DATA\\"}, {"C:\\DATA\\DATA_NAST", "C:\\DATA\\"},
        {"DATA_NAST\\", ""}, {"DATA_NAST", ""}, {"", ""}, {"/srv/dufo/DATA_NAST/", "\\srv\\dufo\\"},
        {"A\\B\\C\\", "A\\B\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vrat_cestu_h(QString::fromLatin1(c.path)), QString::fromLatin1(c.parent)) << c.path;
}

}  // namespace
