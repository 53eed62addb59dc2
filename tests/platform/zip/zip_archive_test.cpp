// The checked writer and the refusing reader of ZIP archives.
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace dufo::zip;

namespace {

// An existing file is replaced. The QFile closes on return, so the bytes are on disk before the
// caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The name reaches libzip unchanged, which lets a test put paths into an archive that the writer
// under test need not accept.
struct RawEntry {
    const char* name;
    QByteArray data;
    zip_uint32_t unixMode = 0;  // 0: as libzip writes it
};

// An archive written by libzip as given, without our checks.
void writeRaw(const QString& path, const std::vector<RawEntry>& entries)
{
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const RawEntry& e : entries) {
        // The final 0 leaves the buffer with the caller, and libzip keeps only a pointer to it.
        // The data is read in zip_close, so entries must live until then, and the loop must not
        // iterate over copies.
        zip_source_t* s = zip_source_buffer(z, e.data.constData(), static_cast<zip_uint64_t>(e.data.size()), 0);
        const zip_int64_t i = zip_file_add(z, e.name, s, ZIP_FL_ENC_GUESS);
        ASSERT_GE(i, 0) << e.name;
        // The upper 16 bits of the external attributes hold the Unix mode, hence the shift: a
        // symlink with 0777 is octal 120777 and becomes 0xA1FF0000.
        if (e.unixMode)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, e.unixMode << 16);
    }
    // The archive is written to disk here, not by the calls above.
    ASSERT_EQ(zip_close(z), 0);
}

// Given in upper case, while some entries are in lower case, because masks ignore case.
const QStringList kMasks{QStringLiteral("*.DBF"), QStringLiteral("*.FPT"), QStringLiteral("*.TIX")};

}  // namespace

TEST(ZipArchive, WritesBareNamesThatAnIndependentReaderListsAndExtractsThemBack)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QDir().mkpath(d.filePath("data"));
    writeFile(d.filePath("data/PRAC.DBF"), QByteArray(5000, 'p'));
    writeFile(d.filePath("data/prac.tix"), "index");
    const QString archive = d.filePath("A.ZIP");
    QString error;
    // Each pair is the name in the archive and the path on disk; the folder data must not show up
    // in the archive.
    ASSERT_TRUE(writeArchive(archive, {{"PRAC.DBF", d.filePath("data/PRAC.DBF")}, {"prac.tix", d.filePath("data/prac.tix")}},
                             9, &error))
        << error.toStdString();
    // The temporary file beside the archive must be gone after success.
    EXPECT_FALSE(QFile::exists(archive + ".tmp~"));

    // With -1 zipinfo prints one bare name per line, so the output can be compared as a list,
    // order and letter case included.
    QProcess zipinfo;
    zipinfo.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive});
    ASSERT_TRUE(zipinfo.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"PRAC.DBF", "prac.tix"}));

    // A separate folder, so that the file read back cannot be the source itself.
    QDir().mkpath(d.filePath("out"));
    ASSERT_TRUE(extractArchive(archive, d.filePath("out"), {kMasks}, &error)) << error.toStdString();
    QFile back(d.filePath("out/PRAC.DBF"));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray(5000, 'p'));
}

TEST(ZipArchive, AFailedWriteKeepsTheOldArchive)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString archive = d.filePath("A.ZIP");
    writeFile(archive, "old archive");
    QString error;
    // The source file does not exist, so the write fails while an older archive already stands
    // under the target name.
    EXPECT_FALSE(writeArchive(archive, {{"X.DBF", d.filePath("missing.dbf")}}, 9, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old archive"));
    EXPECT_FALSE(QFile::exists(archive + ".tmp~"));
}

TEST(ZipArchive, AHostileArchiveIsRefusedWholeAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
    };
    // Each case starts with an acceptable PRAC.DBF. A reader that checked entries one at a time
    // while extracting would have written it before meeting the bad one, and the empty folder
    // check below would fail.
    const Case cases[] = {
        {"parent folder", {{"PRAC.DBF", "ok"}, {"../evil.txt", "x"}}},
        {"parent folder, backslash", {{"PRAC.DBF", "ok"}, {"..\\evil.dbf", "x"}}},
        {"absolute", {{"PRAC.DBF", "ok"}, {"/tmp/abs.txt", "x"}}},
        {"sub-folder with backslash", {{"PRAC.DBF", "ok"}, {"sub\\x.dbf", "x"}}},
        {"sub-folder", {{"PRAC.DBF", "ok"}, {"sub/x.dbf", "x"}}},
        {"folder entry", {{"PRAC.DBF", "ok"}, {"sub/", ""}}},
        {"symlink", {{"PRAC.DBF", "ok"}, {"LINK.DBF", "/etc/passwd", S_IFLNK | 0777}}},
        {"drive", {{"PRAC.DBF", "ok"}, {"C:X.DBF", "x"}}},
        {"outside the masks", {{"PRAC.DBF", "ok"}, {"run.sh", "x"}}},
        {"names differing in case", {{"PRAC.DBF", "ok"}, {"prac.dbf", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString archive = d.filePath("H.ZIP");
        writeRaw(archive, c.entries);
        QDir().mkpath(d.filePath("out"));
        QString error;
        // The check alone and the extraction must both refuse.
        EXPECT_FALSE(checkArchive(archive, {kMasks}, &error));
        EXPECT_FALSE(extractArchive(archive, d.filePath("out"), {kMasks}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(QDir(d.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        // From the folder out, the entry ../evil.txt would land here, one level up.
        EXPECT_FALSE(QFile::exists(d.filePath("evil.txt")));
    }
}

TEST(ZipArchive, TheSizeCapRefusesAnArchiveThatWouldUnpackTooLarge)
{
    QTemporaryDir dir;
    const QString archive = QDir(dir.path()).filePath("B.ZIP");
    // Runs of a single letter pack to very little, so the cap can only be reached by counting
    // unpacked sizes.
    writeRaw(archive, {{"A.DBF", QByteArray(4000, 'a')}, {"B.DBF", QByteArray(4000, 'b')}});
    QString error;
    // The two entries total 4000 + 4000 = 8000 bytes; a cap of exactly that passes and one byte
    // less refuses.
    EXPECT_TRUE(checkArchive(archive, {kMasks, 8000}, &error));
    EXPECT_FALSE(checkArchive(archive, {kMasks, 7999}, &error));
}

TEST(ZipArchive, MasksMatchWithoutRegardToCaseAndOnlyBareNames)
{
    const QStringList masks{QStringLiteral("*.DC*"), QStringLiteral("*.DBF")};
    EXPECT_TRUE(matchesMasks("firma.dct", masks));
    EXPECT_TRUE(matchesMasks("Prac.Dbf", masks));
    // A mask must cover the whole name; .dbf in the middle is not enough.
    EXPECT_FALSE(matchesMasks("prac.dbf.txt", masks));
    EXPECT_FALSE(matchesMasks("a/prac.dbf", masks));
    // By pattern alone this would fit *.DBF, with the star standing for one dot, yet it is
    // refused.
    EXPECT_FALSE(matchesMasks("..dbf", masks));
}
