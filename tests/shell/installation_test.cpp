/*
 * Checks that ensureFolders makes the settings, company and work folders for a root not yet on
 * disk, and succeeds again when they exist.
 */
#include "shell/installation.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Installation, CreatesTheThreeFoldersOnceAndAgain)
{
    QTemporaryDir tmp;
    dufo::Installation inst{tmp.path() + QStringLiteral("/demo")};
    ASSERT_TRUE(inst.ensureFolders());
    EXPECT_TRUE(QDir(inst.settingsFolder()).exists());
    EXPECT_TRUE(QDir(inst.companyFolder()).exists());
    EXPECT_TRUE(QDir(inst.workFolder()).exists());
    EXPECT_TRUE(inst.ensureFolders());
}
