// The portal's file fetched from a real FTP server on loopback (pyftpdlib): the month's file of
// the folder "attendance" only, into a private folder; every failure a Czech message, nothing
// read and MESDATA unchanged.
#include "attendance_fixture.h"

#include "../../platform/ftp/ftp_test_support.h"
#include "monthly/attendance/portal_download.h"
#include "monthly/attendance/portal_source.h"

#include <QDirIterator>

#include <atomic>
#include <thread>

namespace dufo::test {
namespace {

using namespace attendance;

// One employee with 168 hours, 4 of them overtime. Employee number 1 must match the one added in
// SetUp, because the first test maps this record to a row.
const QByteArray kFile = R"([{"personalid": 1, "total": 168, "vacation": 0, "vacationDays": 0, "holiday": 0,
  "saturday": 0, "sunday": 0, "premium": 0, "reward": 0, "performance": 0, "overtime": 4,
  "overtimesaturday": 0, "overtimesunday": 0, "overtimeholiday": 0, "overtimesaturdayholiday": 0,
  "overtimesundayholiday": 0, "unWorkedHoliday": 0, "_5": 0, "_6": 0, "_4": 0, "_10": 0,
  "basewage": null, "food": 0, "travel": 0}])";

// The company tables plus one monthly-paid employee. A test calls settings() to write the FTP
// fields into DOD, then fetch() to download with them, then messages() to see what the user was
// told.
struct PortalFtp : ::testing::Test, AttendanceCompany {
    void SetUp() override
    {
        makeAttendance();
        employee(1, "M", "30000", 101, 103);
        // Gives MESDATA a row to lose, so that the byte comparisons in the failure tests are made
        // on a table that isn't empty.
        monthly(1, 305, "50");
    }
    // The default user and password are the ones the tests start their server with. A change
    // counts from the next fetch(), which reloads the context from DOD.
    void settings(const QString& server, const char* user = "mzdy", const char* password = "tajne")
    {
        dod({{"DFTP_S", Value(server)}, {"DFTP_U", Value(QString::fromLatin1(user))}, {"DFTP_H", Value(QString::fromLatin1(password))},
             {"DFTP_TOLBE", Value(true)}, {"DFTP_NESIF", Value(true)}});
    }
    std::optional<QByteArray> fetch(qint64 cap = 4 << 20)
    {
        const ImportContext ctx = context();
        // Cleared after the context is loaded, so messages() holds only what this download
        // reported and not that of an earlier fetch.
        dialogs.clear();
        PortalOptions o;
        o.timeoutSeconds = 5;
        o.maxFileBytes = cap;
        return downloadPortalFile(app, ctx.dod, ctx.period, o);
    }
    // Joined in the order shown: a startsWith check looks at the first message, an endsWith check
    // at the last, and an equality check also proves there was just one.
    QString messages() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out.join(QStringLiteral(" | "));
    }
};

TEST_F(PortalFtp, FetchesTheMonthsFileFromTheAttendanceFolder)
{
    LocalFtpServer server(QStringLiteral("mzdy"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("attendance/2025-01.json"), kFile);
    server.put(QStringLiteral("2025-01.json"), "[]");  // a file of that name elsewhere is never taken
    settings(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    const auto text = fetch();
    ASSERT_TRUE(text) << messages().toStdString();
    EXPECT_EQ(*text, kFile);
    const PortalRead read = readPortalJson(*text, 1 << 20);
    ASSERT_TRUE(read.ok);
    const DochRows rows = mapPortalSource(read.records, context());
    // 168 - 4 overtime = 164 hours, or 20.5 days of 8. The fund is 23 x 8 = 184 hours, so the wage
    // is 30000 x 164 / 184 = 26739 after rounding.
    EXPECT_EQ(rowText(rows[0]), QStringLiteral("101/20.5/164/30000/26739/0"));
    EXPECT_TRUE(QFileInfo::exists(server.path(QStringLiteral("attendance/2025-01.json"))));  // kept on the server
    // Nothing left behind in the shared work folder or the start folder.
    QDirIterator it(app.startFolder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());
}

// The steps build on one another: each one removes the obstacle of the step before, so the
// download gets further and fails at the next one. Reordering them changes which message is due.
TEST_F(PortalFtp, EachFailureIsAMessageAndNothingIsRead)
{
    const QByteArray before = mesdataBytes();
    LocalFtpServer server(QStringLiteral("mzdy"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    const QString at = QStringLiteral("127.0.0.1:%1").arg(server.port());
    server.put(QStringLiteral("2025-01.json"), kFile);  // not in the folder "attendance"

    settings(at, "mzdy", "spatne");
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(messages().startsWith(QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"))) << messages().toStdString();
    EXPECT_FALSE(messages().contains(QStringLiteral("spatne")));  // the password is never shown

    settings(at);
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(messages().startsWith(QStringLiteral("Na FTP serveru nelze otevřít složku attendance."))) << messages().toStdString();

    // Putting another month's file creates the folder, so opening it now succeeds and only the
    // file is missing.
    server.put(QStringLiteral("attendance/2024-12.json"), kFile);
    EXPECT_FALSE(fetch());
    EXPECT_TRUE(messages().startsWith(QStringLiteral("Chyba při stažení souboru: 2025-01.json")));
    EXPECT_TRUE(messages().endsWith(QStringLiteral("Soubor 2025-01.json nebyl nalezen.")));

    // The right name in the right folder, but over 5000 bytes against a cap of 4096. Leading
    // blanks are valid in JSON, so size is the only reason to refuse it.
    server.put(QStringLiteral("attendance/2025-01.json"), QByteArray(5000, ' ') + kFile);
    EXPECT_FALSE(fetch(4096));
    EXPECT_TRUE(messages().contains(QStringLiteral("větší než 4096 bajtů"))) << messages().toStdString();

    for (const auto& [host, user, password, message] :
         std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>>{
             {"", "mzdy", "tajne", "Nemáte nastaven ftp server !"},
             {"127.0.0.1", "", "tajne", "Nemáte nastaveno uživatelské jméno na ftp server !"},
             {"127.0.0.1", "mzdy", "", "Nemáte nastaveno heslo na ftp server !"},
             {"127.0.0.1:99999", "mzdy", "tajne", "Adresa ftp serveru 127.0.0.1:99999 není platná !"}}) {
        settings(QString::fromLatin1(host), user, password);
        EXPECT_FALSE(fetch());
        // Compared whole, so a connection error following the settings message would fail the test
        // too.
        EXPECT_EQ(messages(), QString::fromUtf8(message));
    }
    EXPECT_EQ(mesdataBytes(), before);
}

TEST_F(PortalFtp, ServerStoppedMidTransfer)
{
    const QByteArray before = mesdataBytes();
    auto server = std::make_unique<LocalFtpServer>(QStringLiteral("mzdy"), QStringLiteral("tajne"), QStringList{}, false, 32 * 1024);
    ASSERT_GT(server->port(), 0);
    server->put(QStringLiteral("attendance/2025-01.json"), kFile + QByteArray(1 << 20, ' '));  // half a minute at that rate
    settings(QStringLiteral("127.0.0.1:%1").arg(server->port()));
    // The server is stopped once it has read the first block of the file (its read count jumps).
    const auto readBytes = [pid = server->pid()] {
        QFile io(QStringLiteral("/proc/%1/io").arg(pid));
        if (!io.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
        return qint64(-1);
    };
    // The baseline is taken before the download, since starting up has already made the server
    // read a good deal. A baseline of -1 would let those earlier reads pass for the transfer.
    const qint64 start = readBytes();
    ASSERT_GE(start, 0);
    QTemporaryDir tmp;  // the download's private folder goes under TMPDIR
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // The environment is changed before the thread starts and restored after it is joined, so no
    // other thread of this test runs meanwhile.
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    std::atomic<bool> done{false}, midway{false};
    // Nothing between here and the join may leave the test early (no ASSERT): destroying a thread
    // that is still joinable ends the program.
    std::thread stopper([&] {
        // Also ends when the fetch returns early, so a download that fails before 64 KiB are read
        // can't leave the thread looping.
        while (!done && readBytes() - start < 64 * 1024)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Noted before the stop, because stopping the server makes the fetch return and sets done.
        midway = !done;
        server->stop();
    });
    const auto text = fetch();
    // Must come before the join, which would otherwise wait forever if the read count never
    // jumped.
    done = true;
    stopper.join();
    qputenv("TMPDIR", oldTmp);
    // Proves the fetch was still running when the server was stopped; without it, a failure for
    // some other reason could pass for a cut-off transfer.
    EXPECT_TRUE(midway);
    EXPECT_FALSE(text);
    EXPECT_TRUE(messages().startsWith(QStringLiteral("Chyba při stažení souboru: 2025-01.json"))) << messages().toStdString();
    // Hidden files are included, so a partial file under a dot name would be found as well.
    QDirIterator left(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    EXPECT_FALSE(left.hasNext());  // the cut-off file is not kept
    EXPECT_EQ(mesdataBytes(), before);
}

TEST(AttendancePortalServer, HostAndPort)
{
    // Blanks around the host are dropped and a missing port becomes 21.
    EXPECT_EQ(splitHostPort(QStringLiteral(" ftp.firma.cz ")), std::optional(std::pair(QStringLiteral("ftp.firma.cz"), 21)));
    EXPECT_EQ(splitHostPort(QStringLiteral("10.0.0.5:2121")), std::optional(std::pair(QStringLiteral("10.0.0.5"), 2121)));
    // Refused: an empty host, an empty port, a port outside 1 to 65535, trailing characters after
    // the digits and a second colon.
    for (const char* bad : {"", "host:", "host:0", "host:65536", "host:21x", ":21", "a:b:21"})
        EXPECT_FALSE(splitHostPort(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace dufo::test
