// The backup: the archive's name and folder, the list of archives, the archive itself.
#include "service/backup/backup.h"

#include "platform/zip/zip_archive.h"
#include "service/company_fixture.h"
#include "settings/company_settings.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <utime.h>

using namespace dufo;
using namespace dufo::test;

namespace {

// A fixed moment, so the expected stamps can be written out. The seconds are there to be dropped:
// 14:05:31 must give _20250307_1405.
const QDateTime kAt(QDate(2025, 3, 7), QTime(14, 5, 31));

// Fills just the four settings that the proposals depend on; the other fields keep their defaults.
// An empty folder means that the user chose none.
CompanySettings settings(const char* soub, const char* ico, bool cas, const char* folder = "")
{
    CompanySettings s;
    s.dzalsoub = QString::fromUtf8(soub);
    s.dico = QString::fromUtf8(ico);
    s.dzalcas = cas;
    s.dzaldata = QString::fromUtf8(folder);
    return s;
}

// Reads the entry names with the external zipinfo tool, one per line, so the check does not rest
// on the program's own zip code. If the tool cannot be started the list comes back empty and the
// comparison with the expected names fails.
QStringList zipinfo(const QString& archive)
{
    QProcess p;
    p.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Makes a two-byte file with the given modification time. It is no real archive, which is enough
// for a listing that goes by name and time. A failed ASSERT here leaves only this helper, not the
// calling test.
void touch(const QString& path, const QDateTime& at)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK");
    // Closed before the time is set: the buffered bytes reach the disk at the close, and that
    // write would put the current time back.
    f.close();
    struct utimbuf t {at.toSecsSinceEpoch(), at.toSecsSinceEpoch()};
    ::utime(QFile::encodeName(path).constData(), &t);
}

using Backup = CompanyFixture;

}  // namespace

TEST(BackupNames, TheProposedNameAndFolderFollowTheSettings)
{
    // The cases follow the order of choice. dzalsoub wins over dico, dico is used when it is
    // empty, and ZAL_DUFO when both are empty or blank. dzalcas adds the stamp to whichever was
    // chosen, and the folder is trimmed, with ZAL for an empty one. Without settings the name is
    // ZALOHA, stamped.
    struct Case {
        std::optional<CompanySettings> dod;
        QString folder, name;
    } cases[] = {
        {settings("FIRMA", "12345678", true), "ZAL", "FIRMA_20250307_1405"},
        {settings("", "12345678", false, " /srv/zalohy "), "/srv/zalohy", "12345678"},
        {settings("", "", false), "ZAL", "ZAL_DUFO"},
        {settings(" ", " ", true), "ZAL", "ZAL_DUFO_20250307_1405"},
        {std::nullopt, "ZAL", "ZALOHA_20250307_1405"},
    };
    for (const Case& c : cases) {
        const auto p = backup::propose(c.dod, kAt);
        EXPECT_EQ(p.folder, c.folder);
        EXPECT_EQ(p.name, c.name);
    }
    // The prefix narrows the list only when a folder is set. With an empty folder it is empty
    // although dzalsoub holds FIRMA, and an empty prefix lists every archive.
    EXPECT_EQ(backup::restorePrefix(settings("FIRMA", "1", false, "Z")), QStringLiteral("FIRMA"));
    EXPECT_EQ(backup::restorePrefix(settings("", "12345678", false, "Z")), QStringLiteral("12345678"));
    EXPECT_EQ(backup::restorePrefix(settings("FIRMA", "1", false, "")), QString());
    EXPECT_EQ(backup::restorePrefix(std::nullopt), QString());
}

TEST(BackupNames, AnAbsoluteLinuxFolderStaysAbsoluteAndARelativeOneIsUnderTheStartFolder)
{
    QTemporaryDir dir;
    AppState app;
    app.startFolder = dir.path();
    // Created in lower case on purpose: a request for ZAL must find the existing zal, not point to
    // a second folder beside it.
    QDir(dir.path()).mkpath("zal");
    EXPECT_EQ(backup::resolveFolder(app, "/srv/zalohy/"), QStringLiteral("/srv/zalohy"));
    EXPECT_EQ(backup::resolveFolder(app, "ZAL"), dir.filePath("zal"));
    // Backslashes count as separators and the trailing one is dropped. The existing part takes its
    // spelling from the disk, while STARE, which does not exist, keeps the spelling asked for.
    EXPECT_EQ(backup::resolveFolder(app, "ZAL\\STARE\\"), dir.filePath("zal/STARE"));
}

TEST(BackupList, TheTwentyFiveNewestArchivesOfThePrefixEitherCase)
{
    QTemporaryDir dir;
    const QDateTime day(QDate(2025, 1, 1), QTime(10, 0));
    // File i is dated i days after 1 January, so number and age agree. Even numbers end in .zip
    // and odd ones in .ZIP, which mixes both spellings through the list.
    for (int i = 0; i < 30; ++i)
        touch(dir.filePath(QStringLiteral("FIRMA_%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(i % 2 ? "ZIP" : "zip")),
              day.addDays(i));
    // Both decoys are newer than any FIRMA archive, so either would come first if the prefix or
    // the extension were not checked.
    touch(dir.filePath("JINA_99.ZIP"), day.addDays(100));
    touch(dir.filePath("FIRMA_99.txt"), day.addDays(100));

    const auto listed = backup::listBackups(dir.path(), "FIRMA");
    // Thirty match and 25 are kept, so 00 to 04 drop out: the list runs from 29, dated 1 January
    // plus 29 days, down to 05.
    ASSERT_EQ(listed.size(), 25);
    EXPECT_EQ(listed.first().name, QStringLiteral("FIRMA_29.ZIP"));
    EXPECT_EQ(listed.first().date, QDate(2025, 1, 30));
    EXPECT_EQ(listed.first().time, QTime(10, 0));
    EXPECT_EQ(listed.last().name, QStringLiteral("FIRMA_05.ZIP"));
    // without a prefix every archive of the folder
    const auto all = backup::listBackups(dir.path(), QString());
    EXPECT_EQ(all.first().name, QStringLiteral("JINA_99.ZIP"));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(backup::listBackups(dir.filePath("chybi"), QString()).isEmpty());
}

TEST_F(Backup, TheArchiveHoldsEveryTableAndIndexUnderItsBareName)
{
    const backup::Proposal p{QStringLiteral("ZAL"), QStringLiteral("FIRMA_20250307_1405")};
    ASSERT_TRUE(backup::vytvorit(app, app.ccfcis, p.folder, p.name));
    const QString archive = dir.filePath("ZAL/FIRMA_20250307_1405.ZIP");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Záloha byla vytvořena. Byla uložena do souboru:\n") + archive);
    const QStringList entries = zipinfo(archive);
    // Worked out from the company folder with the program's own masks, so the test keeps up when
    // the fixture gains a table. Sets are compared because the order of the entries does not
    // matter.
    QStringList expected;
    for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files))
        if (zip::matchesMasks(f.fileName(), backup::masks()))
            expected << f.fileName();
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()), QSet<QString>(expected.begin(), expected.end()));
    EXPECT_TRUE(entries.contains("prac.dbf", Qt::CaseInsensitive));
    EXPECT_TRUE(entries.contains("prac.tix", Qt::CaseInsensitive));
    for (const QString& e : entries)
        EXPECT_FALSE(e.contains('/') || e.contains('\\')) << e.toStdString();

    // a second backup of that name asks; No writes nothing
    const QByteArray first = [&] {
        QFile f(archive);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    dialogs.clear();
    // The answer has to be queued before the call, since the question is asked inside vytvorit.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(backup::vytvorit(app, app.ccfcis, p.folder, p.name));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Záložní soubor již existuje - přepsat ?"));
    EXPECT_EQ(dialogs.messages()[1].box.text, QStringLiteral("Záloha nebyla uložena."));
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the bytes shows that the old archive was not even rewritten with the same content.
    EXPECT_EQ(f.readAll(), first);
}

TEST_F(Backup, WithoutAnIndexFileItsMaskIsNotRecorded)
{
    zip_zaloha z(app);
    z.cesta_data = app.ccfcis;
    z.pocet_typu = 0;
    for (const QString& m : backup::masks())
        z.pridej_typ(m);
    QStringList recorded;
    qint64 kb = 0;
    for (const auto& t : z.pole_hvezd) {
        recorded << t.maska;
        kb += t.kb;
    }
    // Built in the order of masks(), so the comparison also checks the order of the records. QDir
    // matches name filters without regard to case, so *.DBF finds prac.dbf too.
    QStringList present;
    for (const QString& m : backup::masks())
        if (!QDir(folder()).entryList({m}, QDir::Files).isEmpty())
            present << m;
    EXPECT_EQ(recorded, present);
    EXPECT_TRUE(recorded.contains("*.DBF") && recorded.contains("*.TIX"));
    EXPECT_FALSE(recorded.contains("*.IDX"));
    EXPECT_EQ(z.pocet_typu, recorded.size());
    EXPECT_EQ(z.pocet_kb, kb);
    // each file's size in kB rounded up
    zip_zaloha one(app);
    QFile tiny(QDir(folder()).filePath("A.INI"));
    ASSERT_TRUE(tiny.open(QIODevice::WriteOnly));
    // One byte over 1000 must count as 2 kB. With a kB of 1024 bytes the rounded size would be 1,
    // so the figure also fixes the unit.
    tiny.write(QByteArray(1001, 'x'));
    tiny.close();
    one.cesta_data = app.ccfcis;
    one.pridej_typ("*.INI");
    EXPECT_EQ(one.pocet_kb, 2);
}
