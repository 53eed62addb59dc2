// The update check: the version file and its verdict, the installation's FTP variables, the
// download of dufo.id; the remote support: only an installed program or a signed download starts.

#include "service/update/update.h"

#include "platform/ui/dialogs.h"
#include "platform/value/savedvars.h"
#include "tests/platform/ftp/ftp_test_support.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sodium.h>

using namespace dufo;

TEST(VersionFile, ParsedAndComparedWithTheRunningVersion)
{
    const VersionFile f = parseVersionFile(QStringLiteral("<VERZE>9.25.11\r\n<DATUM>03.02.2025\r\n<CAS>14:05\r\n"
                                                          "<VELIKOST>123456789\r\nOpravy výpočtu\r\n<JINE>x\r\n"
                                                          "<VERZE>9.25.10\r\nStarší\r\n<VERZE>9.24.1\r\n"));
    EXPECT_EQ(f.verze, QStringLiteral("9.25.11"));
    EXPECT_EQ(f.datum, QStringLiteral("03.02.2025"));
    EXPECT_EQ(f.cas, QStringLiteral("14:05"));
    EXPECT_EQ(f.velikost, QStringLiteral("123456789"));
    EXPECT_EQ(f.popis, QStringLiteral("VERZE: 9.25.11\nOpravy výpočtu\nVERZE: 9.25.10\nStarší\nVERZE: 9.24.1\n"));
    EXPECT_EQ(parseVersionFile(QStringLiteral("<CAS>08:00\n<VELIKOST>55\n")).velikost, QStringLiteral("55"));

    const struct {
        const char* offered;
        bool newer;
    } cases[] = {{"9.25.11", true}, {"9.25.10", false}, {"9.24.99", false}, {"10.1.0", true}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.offered), QStringLiteral("9.25.10")), c.newer) << c.offered;
        EXPECT_EQ(versionVerdict(QString::fromLatin1(c.offered), QStringLiteral("9.25.10")),
                  c.newer ? QStringLiteral("Je k dispozici nová verze programu!")
                          : QStringLiteral("Není k dispozici nová verze programu!"));
    }
}

TEST(VersionFile, SavedFtpVariablesSetOnlyTheAccount)
{
    QTemporaryDir dir;
    SavedVars v;
    v.set(QStringLiteral("XX_NAZEV_FTP"), Value(QStringLiteral("ftp.example.org")));
    v.set(QStringLiteral("XX_JMENO_FTP"), Value(QStringLiteral("dufo")));
    v.set(QStringLiteral("XX_HESLO_FTP"), Value(QStringLiteral("heslo")));
    v.set(QStringLiteral("PROGRAM_PODPORY"), Value(QStringLiteral("/tmp/cizi")));
    v.set(QStringLiteral("KLIC_PODPORY"), Value(QStringLiteral("00")));
    v.set(QStringLiteral("CCFCIS"), Value(QStringLiteral("/tmp")));
    const QString path = dir.filePath(QStringLiteral("vqftp.cfg"));
    ASSERT_TRUE(v.write(path));

    UpdateServer s;
    s.supportProgram = QStringLiteral("/opt/podpora");
    s.supportKey = QStringLiteral("ab");
    ASSERT_TRUE(restoreFtpVariables(path, s));
    EXPECT_EQ(s.host, QStringLiteral("ftp.example.org"));
    EXPECT_EQ(s.user, QStringLiteral("dufo"));
    EXPECT_EQ(s.password, QStringLiteral("heslo"));
    // what is started and how it is checked stays the installation's
    EXPECT_EQ(s.supportProgram, QStringLiteral("/opt/podpora"));
    EXPECT_EQ(s.supportKey, QStringLiteral("ab"));
    EXPECT_FALSE(restoreFtpVariables(dir.filePath(QStringLiteral("chybi.cfg")), s));
}

namespace {

struct UpdateServerTest : ::testing::Test {
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    test::LocalFtpServer server{QStringLiteral("dufo"), QStringLiteral("tajne")};
    UpdateServer account;

    void SetUp() override
    {
        ASSERT_GT(server.port(), 0);
        app.dialogs = &dialogs;
        app.startFolder = dir.path();
        account.host = QStringLiteral("127.0.0.1");
        account.port = server.port();
        account.user = QStringLiteral("dufo");
        account.password = QStringLiteral("tajne");
        account.timeoutSeconds = 5;
        account.allowPlain = true;  // the local server speaks plain FTP
        account.supportFolder = QStringLiteral("podpora");
        account.supportFile = QStringLiteral("podpora.bin");
    }
};

}  // namespace

TEST_F(UpdateServerTest, TheVersionFileIsFetchedIntoTheWorkFolder)
{
    QStringList status;
    const auto report = [&status](const QString& t) { status << t; };
    EXPECT_FALSE(fetchVersionFile(app, account, report));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Soubor dufo.id nebyl nalezen."));
    EXPECT_EQ(dialogs.messages().last().box.caption, QStringLiteral("Aktualizace."));

    server.put(QStringLiteral("dufo.id"), "<VERZE>9.25.11\n");
    const auto text = fetchVersionFile(app, account, report);
    ASSERT_TRUE(text);
    EXPECT_EQ(parseVersionFile(*text).verze, QStringLiteral("9.25.11"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PRAC/dufo.id"))));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("dufo.id"))));  // never deleted
    EXPECT_EQ(status.mid(status.size() - 4),
              (QStringList{QStringLiteral("Nastavení stahování "), QStringLiteral("Otevírání FTP "),
                           QStringLiteral("Stahování dufo.id"), QString()}));
}

TEST_F(UpdateServerTest, OnlyAnInstalledProgramOrASignedDownloadIsStarted)
{
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray program("#!/bin/sh\necho podpora\n");
    QByteArray sig(crypto_sign_BYTES, 0);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(program.constData()), std::size_t(program.size()), sk);
    QByteArray forged = sig;
    forged[3] = char(forged[3] ^ 1);
    const QString key = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pk), sizeof pk).toHex());
    const QString downloaded = dir.filePath(QStringLiteral("PRAC/podpora.bin"));
    const QString failed = QStringLiteral("Program pro povolení vzdálené správy počítače se nepodařilo stáhnout z internetu.");

    const struct {
        const char* what;
        QByteArray signature;  // empty: none on the server
        QString key;
        bool started;
    } cases[] = {
        {"signed", sig, key, true},
        {"forged", forged, key, false},
        {"unsigned", {}, key, false},
        {"no key pinned", sig, QString(), false},
    };
    for (const auto& c : cases) {
        server.put(QStringLiteral("podpora/podpora.bin"), program);
        QFile::remove(server.path(QStringLiteral("podpora/podpora.bin.sig")));
        if (!c.signature.isEmpty())
            server.put(QStringLiteral("podpora/podpora.bin.sig"), c.signature);
        account.supportKey = c.key;
        dialogs.clear();
        QStringList started;
        EXPECT_TRUE(stahni_tv(app, account, [&](const QString& p, const QString&) { return started << p, true; }));
        EXPECT_EQ(started, c.started ? QStringList{downloaded} : QStringList()) << c.what;
        EXPECT_EQ(QFile::exists(downloaded), c.started) << c.what;
        EXPECT_EQ(dialogs.lastText().startsWith(failed), !c.started) << c.what;
    }

    // a program the installation names is started as it is, when it exists
    const QString installed = dir.filePath(QStringLiteral("podpora.sh"));
    QFile f(installed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(program);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    account.supportProgram = installed;
    account.supportKey.clear();
    QStringList started;
    QString workFolder;
    dialogs.clear();
    stahni_tv(app, account, [&](const QString& p, const QString& w) { return started << p, workFolder = w, true; });
    EXPECT_EQ(started, QStringList{installed});
    EXPECT_EQ(workFolder, dir.path());
    EXPECT_EQ(dialogs.messages().first().box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Nyní bude spuštěn program pro povolení vzdálené správy.V")));

    account.supportProgram = dir.filePath(QStringLiteral("chybi.sh"));
    app.podpora_telefon = QStringLiteral("123 456 789");
    started.clear();
    stahni_tv(app, account, [&](const QString& p, const QString&) { return started << p, true; });
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("telefon 123 456 789")));
}
