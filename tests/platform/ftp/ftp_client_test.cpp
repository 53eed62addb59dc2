/*
 * Runs the FTP client against a throwaway server on this machine and checks both ends: what the
 * client returns, and what is left in the served folder or in the server's count of PASS commands.
 * A test starts a server, checks that it got a port, puts files on its disk, and opens a client
 * with settings built from that port. Successful transfers, TLS, the refusal of plain FTP and
 * failures have a test each. The last test needs no server, since it calls the functions for names
 * and masks directly.
 */
#include "platform/ftp/ftp_client.h"
#include "tests/platform/ftp/ftp_test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::ftp;

namespace {

// The default password is the one the tests give their server, so a caller passes another only to
// have the login refused. Tests of the encryption rules switch allowPlain off again.
FtpSettings settingsFor(const test::LocalFtpServer& server, const QString& password = QStringLiteral("tajne"))
{
    FtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = server.port();
    s.user = QStringLiteral("dochazka");
    s.password = password;
    s.timeoutSeconds = 10;
    s.allowPlain = true;  // the local server speaks plain FTP
    return s;
}

// A file that cannot be opened reads as empty, so a comparison with the expected content fails
// instead of stopping the run.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(FtpClient, ListsDownloadsAndDeletesOnOneConnection)
{
    test::LocalFtpServer server(QStringLiteral("dochazka"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/a.json"), "[1]");
    server.put(QStringLiteral("worker/Nový b.JSON"), "[2, 3]");
    QTemporaryDir local;

    FtpClient c(settingsFor(server));
    ASSERT_TRUE(c.open());
    // The calls below name the folder again although it has been entered. They must still mean the
    // same folder, since the server has no worker/worker.
    EXPECT_TRUE(c.enter(QStringLiteral("worker")));
    FtpResult r;
    const auto names = c.list(QStringLiteral("worker"), &r);
    ASSERT_TRUE(names) << r.error.toStdString();
    EXPECT_EQ(QStringList(*names).filter(QStringLiteral("json"), Qt::CaseInsensitive).size(), 2);
    ASSERT_TRUE(names->contains(QStringLiteral("Nový b.JSON")));

    // Each file is downloaded before it is removed, as the server holds the only copy. The removal
    // is checked on the server's disk, not by the client's answer alone.
    for (const QString& n : {QStringLiteral("a.json"), QStringLiteral("Nový b.JSON")}) {
        const QString to = local.filePath(n);
        ASSERT_TRUE(c.download(QStringLiteral("worker"), n, to));
        EXPECT_TRUE(c.remove(QStringLiteral("worker"), n));
        EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/") + n)));
    }
    EXPECT_EQ(readAll(local.filePath(QStringLiteral("Nový b.JSON"))), QByteArray("[2, 3]"));
    // An empty folder gives a list of size 0, which differs from the missing value that a closed
    // client returns below.
    EXPECT_EQ(c.list(QStringLiteral("worker"))->size(), 0);
    c.close();
    EXPECT_FALSE(c.isOpen());
    EXPECT_FALSE(c.list(QStringLiteral("worker")));
}

TEST(FtpClient, LogsInOverTlsWhenTheServerOffersIt)
{
    // the server refuses a login on a plain control connection
    test::LocalFtpServer server(QStringLiteral("dochazka"), QStringLiteral("tajne"), {}, true);
    ASSERT_GT(server.port(), 0);
    FtpSettings s = settingsFor(server);
    s.allowPlain = false;

    // Its certificate is self-signed: by default the connection is refused before the login.
    FtpClient checked(s);
    // The count of passwords is taken before the second client connects, so 0 shows that the
    // refusal came ahead of the PASS command.
    const FtpResult refused = checked.open();
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, QStringLiteral("Certifikát FTP serveru se nepodařilo ověřit, spojení bylo odmítnuto."));
    EXPECT_EQ(server.passwordsReceived(), 0);

    s.verifyPeer = false;
    FtpClient c(s);
    const FtpResult r = c.open();
    EXPECT_TRUE(r) << r.error.toStdString();
    // The server's count runs over its whole life: 1 here means one password from this client and
    // none from the refused one.
    EXPECT_EQ(server.passwordsReceived(), 1);
}

TEST(FtpClient, APlainServerGetsNoPasswordUnlessPlainFtpIsAllowed)
{
    test::LocalFtpServer server(QStringLiteral("dochazka"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("a.txt"), "abc");
    FtpSettings s = settingsFor(server);
    s.allowPlain = false;
    FtpClient refused(s);
    const FtpResult r = refused.open();
    EXPECT_FALSE(r);
    EXPECT_FALSE(refused.isOpen());
    EXPECT_EQ(r.error, QStringLiteral("FTP server nenabízí šifrované spojení (TLS). Nešifrované spojení s ním "
                                      "není v nastavení povoleno, heslo nebylo odesláno."));
    EXPECT_EQ(server.passwordsReceived(), 0);

    // Fresh settings must be strict by themselves, because settingsFor overrides allowPlain and
    // would hide a changed default.
    FtpSettings defaults;
    EXPECT_FALSE(defaults.allowPlain);
    EXPECT_TRUE(defaults.verifyPeer);

    s.allowPlain = true;
    FtpClient plain(s);
    ASSERT_TRUE(plain.open());
    // An empty folder name lists the folder the user lands in. value_or turns a failed listing
    // into an empty list, which then fails the comparison.
    EXPECT_EQ(plain.list(QString()).value_or(QStringList()), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(server.passwordsReceived(), 1);
}

TEST(FtpClient, FailuresAreReportedAndLeaveNoPartialFile)
{
    test::LocalFtpServer server(QStringLiteral("dochazka"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/velky.json"), QByteArray(5000, 'x'));
    QTemporaryDir local;

    FtpClient wrong(settingsFor(server, QStringLiteral("spatne")));
    const FtpResult denied = wrong.open();
    EXPECT_FALSE(denied);
    EXPECT_NE(denied.code, 0);
    EXPECT_FALSE(denied.error.isEmpty());
    // The message may be shown to a user, so it must not repeat the password that was tried.
    EXPECT_FALSE(denied.error.contains(QStringLiteral("spatne")));
    EXPECT_FALSE(wrong.isOpen());

    FtpSettings capped = settingsFor(server);
    // The file has 5000 bytes, five times this cap, so its download has to fail although the file
    // exists and may be read.
    capped.maxFileBytes = 1000;
    FtpClient c(capped);
    ASSERT_TRUE(c.open());
    EXPECT_FALSE(c.enter(QStringLiteral("chybi")));
    const QString to = local.filePath(QStringLiteral("velky.json"));
    EXPECT_FALSE(c.download(QStringLiteral("worker"), QStringLiteral("velky.json"), to));
    EXPECT_FALSE(QFile::exists(to));
    // The target path is reused, which works because the capped download before it left nothing
    // there.
    EXPECT_FALSE(c.download(QStringLiteral("worker"), QStringLiteral("chybi.json"), to));
    EXPECT_FALSE(QFile::exists(to));
    // The existing file bears the last part of this name. A client that merely cut off the "../"
    // would delete it, and the next check would see that.
    EXPECT_FALSE(c.remove(QStringLiteral("worker"), QStringLiteral("../velky.json")));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("worker/velky.json"))));
}

TEST(FtpClient, NamesAndMasks)
{
    // Separators of both systems, a drive prefix, a double dot even inside a name, and a leading
    // blank are refused. FTP commands end at a line break, so the last name would otherwise carry
    // a second command.
    for (const char* bad : {"", ".", "..", "../a.json", "a/b.json", "a\\b.json", "..\\a.json", "c:a.json", "a..json",
                            " a.json", "a\r\nDELE x"})
        EXPECT_FALSE(safeRemoteName(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(safeRemoteName(QStringLiteral("Nový 1.json")), QStringLiteral("Nový 1.json"));
    // The folder is stripped with or without a slash at either end: "/worker/a.json" listed in
    // "worker/" gives "a.json". A bare name passes as it is.
    EXPECT_EQ(listedFileName(QStringLiteral("worker/a.json"), QStringLiteral("worker")), QStringLiteral("a.json"));
    EXPECT_EQ(listedFileName(QStringLiteral("/worker/a.json"), QStringLiteral("worker/")), QStringLiteral("a.json"));
    EXPECT_EQ(listedFileName(QStringLiteral("a.json"), QStringLiteral("worker")), QStringLiteral("a.json"));
    for (const char* bad : {"worker/../a.json", "other/a.json", "worker/sub/a.json", "../worker/a.json"})
        EXPECT_FALSE(listedFileName(QString::fromUtf8(bad), QStringLiteral("worker"))) << bad;

    // The mask ignores case and must cover the whole name, so "a.json.txt" does not fit "*.json".
    // "*.*" also takes a name without a dot.
    EXPECT_TRUE(matchesMask(QStringLiteral("A.JSON"), QStringLiteral("*.json")));
    EXPECT_FALSE(matchesMask(QStringLiteral("a.json.txt"), QStringLiteral("*.json")));
    EXPECT_TRUE(matchesMask(QStringLiteral("bez_pripony"), QStringLiteral("*.*")));
    EXPECT_TRUE(matchesMask(QStringLiteral("x"), QString()));
}
