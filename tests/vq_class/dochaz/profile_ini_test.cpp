/*
 * Checks the per-number INI files in which settings are kept by section and key. The files are
 * laid down and inspected as raw bytes beside the calls under test, so the checks also cover
 * encoding, line ends and lines that the writer has to leave alone.
 */
#include "vq_class/dochaz/profile_ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo::dochaz;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file. It returns nothing because `ASSERT_TRUE` can only be used in a void
// function.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(ProfileIni, FileNameAndMissingFile) {
    QTemporaryDir dir;
    // With no file there yet the name gets a capital extension. An existing "12.ini" is found
    // despite its lower case and returned in its real spelling, so a second file isn't started
    // beside it.
    EXPECT_EQ(profileFile(dir.path(), 7), QDir(dir.path()).filePath(QStringLiteral("7.INI")));
    put(QDir(dir.path()).filePath(QStringLiteral("12.ini")), "");
    EXPECT_EQ(profileFile(dir.path(), 12), QDir(dir.path()).filePath(QStringLiteral("12.ini")));

    const QString file = profileFile(dir.path(), 7);
    // Reading a missing file gives no value and must not create the file.
    EXPECT_FALSE(readProfileEntry(file, QStringLiteral("fmx"), QStringLiteral("grid1")));
    EXPECT_FALSE(QFile::exists(file));
}

TEST(ProfileIni, WritesAndReadsEntriesKeepingForeignLines) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("3.INI"));
    put(file, "; comment\r\n[Other]\r\nx = 1\r\nstray text\r\n[FMA]\r\nGrid2=old\r\n");

    // Section and key are matched without regard to case: "fma" goes into the existing [FMA], and
    // GRID2 replaces the value of Grid2. The section "fmb" doesn't exist yet and is added.
    ASSERT_TRUE(writeProfileEntry(file, QStringLiteral("fma"), QStringLiteral("grid1"),
                                  QStringLiteral("a#b#")));
    ASSERT_TRUE(writeProfileEntry(file, QStringLiteral("FMA"), QStringLiteral("GRID2"),
                                  QStringLiteral("new")));
    ASSERT_TRUE(writeProfileEntry(file, QStringLiteral("fmb"), QStringLiteral("grid1"),
                                  QStringLiteral("Čas")));

    EXPECT_EQ(readProfileEntry(file, QStringLiteral("FMA"), QStringLiteral("Grid1")),
              QStringLiteral("a#b#"));
    EXPECT_EQ(readProfileEntry(file, QStringLiteral("fma"), QStringLiteral("grid2")),
              QStringLiteral("new"));
    EXPECT_EQ(readProfileEntry(file, QStringLiteral("fmb"), QStringLiteral("grid1")),
              QStringLiteral("Čas"));
    // The line reads "x = 1", so blanks around the equals sign don't belong to key or value.
    EXPECT_EQ(readProfileEntry(file, QStringLiteral("Other"), QStringLiteral("x")),
              QStringLiteral("1"));
    // A key of another section is not found in this one.
    EXPECT_FALSE(readProfileEntry(file, QStringLiteral("fmb"), QStringLiteral("grid2")));
    EXPECT_FALSE(readProfileEntry(file, QStringLiteral("none"), QStringLiteral("x")));

    const QByteArray bytes = contents(file);
    EXPECT_TRUE(bytes.startsWith("; comment\r\n[Other]\r\nx = 1\r\nstray text\r\n[FMA]\r\n"));
    EXPECT_EQ(bytes.count("[FMA]"), 1);
    // The literal is split because "a" is a hex digit and would otherwise be taken into the
    // escape.
    EXPECT_TRUE(bytes.contains("\xC8" "as"));  // windows-1250
}

// The same section and key go into two files with different values, so a mix-up of the files would
// show in either read.
TEST(ProfileIni, EachUserHasOwnFile) {
    QTemporaryDir dir;
    const QString a = profileFile(dir.path(), 1), b = profileFile(dir.path(), 2);
    ASSERT_TRUE(writeProfileEntry(a, QStringLiteral("w"), QStringLiteral("g"), QStringLiteral("1")));
    ASSERT_TRUE(writeProfileEntry(b, QStringLiteral("w"), QStringLiteral("g"), QStringLiteral("2")));
    EXPECT_EQ(readProfileEntry(a, QStringLiteral("w"), QStringLiteral("g")), QStringLiteral("1"));
    EXPECT_EQ(readProfileEntry(b, QStringLiteral("w"), QStringLiteral("g")), QStringLiteral("2"));
}
