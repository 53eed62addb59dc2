// The class ftp against a local FTP server: folder downloads with their progress and failures,
// hostile listings, refused deletion and a closed port.

#include "service/ftp/ftp.h"

#include "platform/ui/dialogs.h"
#include "tests/platform/ftp/ftp_test_support.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Stands in for the progress window and keeps what it is told, so a test can read the log lines,
// both status texts and the way the window was finished.
struct Recorder : FtpProgress {
    QStringList lines, status1, status2;
    bool shown = false, closedByItself = false, finished = false;
    void show() override { shown = true; }
    void zapis(bool isNew, const QString& text, Icon) override
    {
        // A text that is not new replaces the last line, as when "downloading" turns into
        // "downloaded". With no line yet there is nothing to replace and the text is simply added.
        if (!isNew && !lines.isEmpty())
            lines.removeLast();
        lines << text;
    }
    // Section 1 goes to status1 and any other number to status2.
    void status(int section, const QString& text) override { (section == 1 ? status1 : status2) << text; }
    void finish(bool autoclose) override
    {
        finished = true;
        closedByItself = autoclose;
    }
};

// Holds everything an Ftp object points to (app, dialogs, recorder). The tests create their Ftp
// objects locally, so these are gone before the members are.
struct FtpFolder : ::testing::Test {
    QTemporaryDir local;
    AppState app;
    ui::ScriptedDialogs dialogs;
    Recorder rec;

    void SetUp() override { app.dialogs = &dialogs; }

    // Only fills in the settings and makes the target folder. Nothing is sent until the test calls
    // otevri_ftp, so a test can still change a setting in between.
    std::unique_ptr<Ftp> connect(const test::LocalFtpServer& server)
    {
        auto f = std::make_unique<Ftp>(app);
        f->xx_nazev_ftp = QStringLiteral("127.0.0.1");
        f->port = server.port();
        f->xx_jmeno_ftp = QStringLiteral("import");
        f->xx_heslo_ftp = QStringLiteral("tajne");
        f->timeoutSeconds = 5;
        f->xx_nesifrovane = true;  // the local server speaks plain FTP
        // The target mixes a slash with a trailing backslash on purpose: the files are expected in
        // PRAC itself, so the separators have to be normalised before a name is appended.
        f->xx_cilovy_adresar = local.path() + QStringLiteral("/PRAC\\");
        QDir().mkpath(local.filePath(QStringLiteral("PRAC")));
        f->progress = &rec;
        return f;
    }
    QString arrived(const QString& name) const { return local.filePath(QStringLiteral("PRAC/") + name); }
};

}  // namespace

TEST_F(FtpFolder, OneFailingFileOfThreeIsCountedAndTheOthersArrive)
{
    // the server lists a third name it cannot send
    test::LocalFtpServer server(QStringLiteral("import"), QStringLiteral("tajne"), {QStringLiteral("chybi.json")});
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/a.json"), "[1]");
    server.put(QStringLiteral("worker/b.json"), "[2]");
    server.put(QStringLiteral("worker/c.txt"), "no");
    auto f = connect(server);
    ASSERT_TRUE(f->otevri_ftp());
    f->xx_zdrojovy_adresar = QStringLiteral("worker");
    f->xx_maska = QStringLiteral("*.json");
    f->xx_smaz_po_kopirovani = true;

    // True means that the folder was worked through, not that each file arrived. The mask picks
    // a.json, b.json and chybi.json, the last fails, and the result is still true with one failure
    // counted.
    EXPECT_TRUE(f->adresar_z_ftp(false, true));
    EXPECT_TRUE(QFile::exists(arrived(QStringLiteral("a.json"))));
    EXPECT_TRUE(QFile::exists(arrived(QStringLiteral("b.json"))));
    EXPECT_FALSE(QFile::exists(arrived(QStringLiteral("c.txt"))));
    // With xx_smaz_po_kopirovani set, a downloaded file is removed from the server. c.txt stays
    // there because the mask never picked it.
    EXPECT_FALSE(QFile::exists(server.path(QStringLiteral("worker/a.json"))));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("worker/c.txt"))));
    EXPECT_EQ(rec.status1.last(), QStringLiteral("Během stahování došlo k 1 chybám."));
    EXPECT_TRUE(rec.status2.last().startsWith(QStringLiteral("Čas: ")));
    EXPECT_TRUE(rec.lines.contains(QStringLiteral("Soubor chybi.json se nepodařilo z FTP serveru stáhnout ...")));
    EXPECT_TRUE(rec.lines.contains(QStringLiteral("Soubor a.json byl stažen z FTP serveru ...")));
    EXPECT_TRUE(rec.finished);
    EXPECT_FALSE(rec.closedByItself);  // stays open after a failure
    // This run closes the connection itself at the end, unlike the early stop on an empty listing,
    // which leaves it open.
    EXPECT_FALSE(f->isOpen());
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Chyba při stažení souboru: chybi.json\n\n")));
}

TEST_F(FtpFolder, ListedNamesWithAPathAreRefused)
{
    // Four ways to leave the target folder: a parent step with a slash, one with a backslash, an
    // absolute path, and a parent step hidden in the middle of a name.
    const QStringList hostile{QStringLiteral("../x.json"), QStringLiteral("..\\y.json"), QStringLiteral("/tmp/z.json"),
                              QStringLiteral("sub/../w.json")};
    test::LocalFtpServer server(QStringLiteral("import"), QStringLiteral("tajne"), hostile);
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/ok.json"), "[1]");
    // This file lies beside worker on the server, so "../x.json" names something that really
    // exists there. It must be missing locally because the name was refused, not because there was
    // nothing to fetch.
    server.put(QStringLiteral("x.json"), "outside");
    auto f = connect(server);
    ASSERT_TRUE(f->otevri_ftp());
    f->xx_zdrojovy_adresar = QStringLiteral("worker");

    EXPECT_TRUE(f->adresar_z_ftp(false, true));
    // The refused names are kept unchanged and in the order of the listing.
    EXPECT_EQ(f->refused(), hostile);
    EXPECT_TRUE(QFile::exists(arrived(QStringLiteral("ok.json"))));
    // The folder above PRAC is where "../x.json" would land, so it must hold no file at all.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QDir(local.filePath(QStringLiteral("PRAC"))).entryList(QDir::Files), QStringList{QStringLiteral("ok.json")});
    // Each refused name counts as a failed file: four names, four failures, while ok.json still
    // arrives.
    EXPECT_EQ(rec.status1.last(), QStringLiteral("Během stahování došlo k 4 chybám."));
    EXPECT_FALSE(f->soubor_z_ftp(QStringLiteral("../x.json")));
}

TEST_F(FtpFolder, EmptyListingsAndOnlyDotEntries)
{
    test::LocalFtpServer server(QStringLiteral("import"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    // The folder is made without files, so this is the empty listing. The name chybi further down
    // is a folder that does not exist. Both end in false.
    QDir().mkpath(server.path(QStringLiteral("worker")));
    auto f = connect(server);
    ASSERT_TRUE(f->otevri_ftp());
    f->xx_zdrojovy_adresar = QStringLiteral("worker");
    EXPECT_FALSE(f->adresar_z_ftp());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nepodařilo se načíst adresář worker z FTP serveru, nebo je adresář "
                                                 "prázdný. Data nebudou stažena!"));
    EXPECT_TRUE(f->isOpen());  // stopped early: the caller closes

    // The same connection is used again without a new otevri_ftp, which works only because the
    // early stop left it open.
    f->xx_zdrojovy_adresar = QStringLiteral("chybi");
    dialogs.clear();
    EXPECT_FALSE(f->adresar_z_ftp(true));
    EXPECT_TRUE(dialogs.messages().isEmpty());  // quiet

    // A second server whose listing holds nothing but the two dot entries. They are skipped
    // without being counted as failures, so the run ends as a success, whereas a truly empty
    // listing ends in false.
    test::LocalFtpServer dots(QStringLiteral("import"), QStringLiteral("tajne"), {QStringLiteral("."), QStringLiteral("..")});
    auto g = connect(dots);
    ASSERT_TRUE(g->otevri_ftp());
    EXPECT_TRUE(g->adresar_z_ftp(false, true));
    // Both Ftp objects report to the same recorder, so the last entry belongs to the second run.
    EXPECT_EQ(rec.status1.last(), QStringLiteral("Stažení dat bylo dokončeno."));
    // With no failure the window may close by itself. One failed file is enough to keep it open,
    // as the test with chybi.json shows.
    EXPECT_TRUE(rec.closedByItself);
}

TEST_F(FtpFolder, RefusedDeletionFailsTheFileButKeepsTheDownload)
{
    // The last argument limits the rights of the account: changing the folder and downloading
    // still work here, deleting does not.
    test::LocalFtpServer server(QStringLiteral("import"), QStringLiteral("tajne"), {}, false, 0, QStringLiteral("elr"));
    ASSERT_GT(server.port(), 0);
    server.put(QStringLiteral("worker/a.json"), "[1]");
    auto f = connect(server);
    ASSERT_TRUE(f->otevri_ftp());
    // soubor_z_ftp is given a bare file name, so the server folder has to be changed first.
    ASSERT_TRUE(f->zmena_ftp_adresare(QStringLiteral("worker")));
    f->xx_smaz_po_kopirovani = true;
    // False covers the whole step of download and deletion. The local file is already complete, so
    // a caller must not take false to mean that nothing arrived.
    EXPECT_FALSE(f->soubor_z_ftp(QStringLiteral("a.json")));
    EXPECT_TRUE(QFile::exists(arrived(QStringLiteral("a.json"))));
    EXPECT_TRUE(QFile::exists(server.path(QStringLiteral("worker/a.json"))));
    EXPECT_TRUE(dialogs.messages().isEmpty());  // a failed deletion has no message
    EXPECT_FALSE(f->zmena_ftp_adresare(QStringLiteral("chybi")));
}

TEST_F(FtpFolder, ConnectionFailuresAreReported)
{
    // The server lives only in the inner block. Its port is noted while it is valid, and once the
    // server is destroyed nothing listens there, which gives a port that refuses connections.
    int closedPort = 0;
    {
        test::LocalFtpServer gone(QStringLiteral("import"), QStringLiteral("tajne"));
        closedPort = gone.port();
    }
    ASSERT_GT(closedPort, 0);
    // The password is left empty at first, so the attempt ends with the message about missing
    // details. Only after it is filled in does the attempt reach the closed port.
    Ftp f(app);
    f.xx_nazev_ftp = QStringLiteral("127.0.0.1");
    f.port = closedPort;
    f.xx_jmeno_ftp = QStringLiteral("import");
    EXPECT_FALSE(f.otevri_ftp());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Není zadáno jméno, název, nebo heslo pro připojení FTP !!!"));

    QStringList bar;
    app.statusBar = [&bar](const QString& t) { bar << t; };
    f.xx_heslo_ftp = QStringLiteral("tajne");
    dialogs.clear();
    EXPECT_FALSE(f.otevri_ftp());
    // A failed connection gives two messages: the general one, then the error number with its
    // text. The size is asserted first because both are read by index.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"));
    EXPECT_EQ(dialogs.messages()[0].box.caption, QStringLiteral("Upozornění ..."));
    EXPECT_TRUE(dialogs.messages()[1].box.text.startsWith(QStringLiteral("7 ")));  // could not connect
    EXPECT_FALSE(f.isOpen());
    // The last text sent to the status bar is empty, so no notice of connecting is left standing
    // after a failure.
    EXPECT_EQ(bar.last(), QString());

    // This switch silences both messages, but the result is still false and the caller has to
    // check it.
    f.llBezChybovychVypisu = true;
    dialogs.clear();
    EXPECT_FALSE(f.otevri_ftp());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(FtpFolder, APlainServerIsRefusedBeforeTheLoginUnlessAllowed)
{
    test::LocalFtpServer server(QStringLiteral("import"), QStringLiteral("tajne"));
    ASSERT_GT(server.port(), 0);
    auto f = connect(server);
    // connect() allows a plain connection for the other tests. Here the permission is withdrawn,
    // so a server without TLS has to be refused.
    f->xx_nesifrovane = false;
    EXPECT_FALSE(f->otevri_ftp());
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].box.text, QStringLiteral("Nepodařilo se provést spojení s FTP serverem !!!"));
    EXPECT_TRUE(dialogs.messages()[1].box.text.contains(QStringLiteral("FTP server nenabízí šifrované spojení (TLS)")))
        << dialogs.messages()[1].box.text.toStdString();
    // The server counts the passwords it receives. Zero shows that the refusal comes before the
    // password is sent, not after a login.
    EXPECT_EQ(server.passwordsReceived(), 0);
    EXPECT_FALSE(f->isOpen());

    // The same object can try again after a refusal. The count then reaches exactly 1, all of it
    // from this second attempt.
    f->xx_nesifrovane = true;
    EXPECT_TRUE(f->otevri_ftp());
    EXPECT_EQ(server.passwordsReceived(), 1);
}
