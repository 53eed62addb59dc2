/*
 * Checks how the folder names kept in the application state, written with backslashes and in any
 * case, become paths on disk. SetUp makes a few real folders in a temporary directory, and the
 * tests then set names such as ccfcis or ccfnas and ask the folder functions for the result. The
 * state is carried from step to step within a test, so the order of the assignments matters.
 */
#include "vq_class/app_state.h"
#include "vq_class/folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct FoldersFixture : ::testing::Test {
    QTemporaryDir dir;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        for (const char* f : {"Data/Firma1", "PRAC", "data_nast"})
            QDir(dir.path()).mkpath(QString::fromLatin1(f));
    }
    // Only builds the path, so it can also name a folder that does not exist.
    QString at(const char* rel) const { return QDir(dir.path()).filePath(QString::fromLatin1(rel)); }
};

}  // namespace

// The company folder found whatever the case of its names; a missing one is the path ccfcis names,
// or, where the caller asks for a folder that exists, the search path's company folder or nothing.
TEST_F(FoldersFixture, CompanyFolderOnDiskAndWhenItIsMissing)
{
    app.ccfcis = QStringLiteral("DATA\\FIRMA1\\");
    EXPECT_EQ(companyFolder(app), at("Data/Firma1"));
    EXPECT_EQ(companyFolder(app, MissingCompany::SearchPath), at("Data/Firma1"));
    // The search path keeps the case of ccfcis and loses the trailing separator, whereas
    // companyFolder gives the name as it is on disk.
    EXPECT_EQ(companySearchPath(app), (QStringList{at("PRAC"), at("DATA/FIRMA1")}));

    app.ccfcis = QStringLiteral("DATA\\BETA\\");
    EXPECT_EQ(companyFolder(app), at("DATA/BETA/"));
    EXPECT_EQ(companyFolder(app, MissingCompany::SearchPath), QString());
    app.searchPath = {at("PRAC"), at("Data/Firma1")};
    EXPECT_EQ(companyFolder(app, MissingCompany::SearchPath), at("Data/Firma1"));

    app.ccfcis = dir.path() + QStringLiteral("/gone/");
    EXPECT_EQ(companyFolder(app), dir.path() + QStringLiteral("/gone/"));
    EXPECT_EQ(existingFolder(app, QStringLiteral(" data\\FIRMA1 ")).value_or(QString()), at("Data/Firma1"));
    EXPECT_FALSE(existingFolder(app, QStringLiteral("PRAC\\x")));
}

TEST_F(FoldersFixture, WorkSettingsAndExportFolders)
{
    EXPECT_EQ(workFolder(app), at("PRAC"));
    EXPECT_EQ(workFolder(app, WorkFolder::SearchPath), at("PRAC"));
    app.searchPath = {QStringLiteral("/mzdy/PRAC"), at("Data/Firma1")};
    // The search path's entry wins here although SetUp made no such folder.
    EXPECT_EQ(workFolder(app, WorkFolder::SearchPath), QStringLiteral("/mzdy/PRAC"));
    EXPECT_EQ(workFolder(app), at("PRAC"));

    const struct {
        QString ccfnas, settings;
    } settings[] = {
        {QString(), at("DATA_NAST")},
        {QStringLiteral(" DATA_NAST\\ "), at("data_nast")},
        {QStringLiteral("NAST\\"), at("NAST/")},
        {QStringLiteral("/mzdy/NAST\\"), QStringLiteral("/mzdy/NAST/")},
    };
    // An empty ccfnas gives the default name in capitals, while a given name is trimmed and
    // matched to the folder on disk. NAST is not there, so it keeps its own spelling and its final
    // separator.
    for (const auto& c : settings) {
        app.ccfnas = c.ccfnas;
        EXPECT_EQ(settingsFolder(app), c.settings) << c.ccfnas.toStdString();
    }

    EXPECT_EQ(exportFolder(app), at("EXPORT"));
    app.ccfexp = QStringLiteral(" VYSTUP\\ ");
    EXPECT_EQ(exportFolder(app), at("VYSTUP"));

    app.ccfcis = QStringLiteral("DATA\\");
    app.ccfnas = QStringLiteral("DATA_NAST\\");
    // File names are plain joins: the backslashes stay and nothing is looked up on disk.
    EXPECT_EQ(companyFile(app, QStringLiteral("MESIC.DBF")), QStringLiteral("DATA\\MESIC.DBF"));
    EXPECT_EQ(settingsFile(app, QStringLiteral("PRG_NAST")), QStringLiteral("DATA_NAST\\PRG_NAST"));
}
