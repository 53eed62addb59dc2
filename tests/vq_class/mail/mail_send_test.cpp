// MAIL.CFG, the installation's SMTP server, and the two ways of fm_mail and posta1.
#include "platform/mail/mail_test_support.h"
#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"
#include "vq_class/mail/mail_cfg.h"
#include "vq_class/mail/mail_send.h"
#include "vq_class/mail/smtp_config.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the global
// namespace beside QString. Inside dufo or the unnamed namespace it would not be found, and a
// failed comparison would not show the text in readable form.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace dufo;

namespace {

// Every test gets a start folder of its own, so mail.cfg and the server settings never pass from
// one test to the next. The fixture covers both ends: `program` records what the mail program
// would be started with, `dialogs` what the user would be told. `app` keeps a plain pointer to
// `dialogs`, which is declared before it and so outlives it.
struct MailFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    test::RecordingMailProgram program;

    MailFixture()
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
    }
    // Replaces the whole file, so a test can call it again to change the way of sending. The text
    // is on disk on return, because the destructor of `f` closes the file.
    void writeCfg(const QByteArray& text)
    {
        QFile f(dir.filePath(QStringLiteral("mail.cfg")));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    // User and password must equal those the tests give to LocalSmtpServer. A failed ASSERT_TRUE
    // leaves only this helper; the calling test runs on.
    void setServer(int port)
    {
        mail::SmtpSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.tls = mail::TlsMode::None;
        s.allowPlain = true;  // the local server has no TLS
        s.user = QStringLiteral("mzdy");
        // At 38 characters it would show a store that cuts long passwords, since the test below
        // compares the whole text read back.
        s.password = QStringLiteral("tajne-heslo-k-serveru-delsi-nez-dvacet");
        s.from = QStringLiteral("mzdy@firma.cz");
        s.timeoutSeconds = 10;
        ASSERT_TRUE(saveSmtpSettings(app, s));
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& s : dialogs.messages())
            out << s.box.text;
        return out;
    }
};

}  // namespace

TEST(MailCfg, ReadsTheWayAndTheWindowFlagAndWritesTwoLines)
{
    // SMTP counts as the `outlook` way too, while MAPI and an empty text do not. `hidden` is the
    // negation of ZOBRAZOVAT, so OFF gives true. The last row has text before the first key and no
    // line end between the two entries: a parser that split the text into lines would fail it.
    const struct {
        const char* text;
        bool outlook, hidden;
    } cases[] = {
        {"mail = outlook\r\nzobrazovat = off\r\n", true, true},
        {"MAIL=MAPI\r\nZOBRAZOVAT=ON\r\n", false, false},
        {"MAIL=SMTP", true, false},
        {"", false, false},
        {"xx MAIL=OUTLOOKzobrazovat=off", true, true},
    };
    for (const auto& c : cases) {
        const MailCfg cfg = parseMailCfg(c.text);
        EXPECT_EQ(cfg.outlook, c.outlook) << c.text;
        EXPECT_EQ(cfg.nezobrazovat, c.hidden) << c.text;
    }
    // Only the first 512 bytes count.
    EXPECT_FALSE(parseMailCfg(QByteArray(512, ' ') + "MAIL=OUTLOOK").outlook);

    QTemporaryDir dir;
    // No file exists yet, and that reads like an empty one, without an error.
    EXPECT_FALSE(readMailCfg(dir.path()).outlook);
    // The mixed case matters where file names are case-sensitive: the writer must find this file,
    // not put a second one beside it. The folder listing below, with its single entry, checks
    // that.
    QFile old(dir.filePath(QStringLiteral("Mail.Cfg")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old text has 46 bytes and the new one 30, so a write that did not truncate would leave
    // 16 old bytes at the end and fail the exact comparison.
    old.write("MAIL=MAPI\r\nZOBRAZOVAT=ON\r\nlonger old content\r\n");
    old.close();
    ASSERT_TRUE(writeMailCfg(dir.path(), {true, true}));
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Mail.Cfg")});
    QFile f(dir.filePath(QStringLiteral("Mail.Cfg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("MAIL=OUTLOOK\r\nZOBRAZOVAT=OFF\r\n"));
    EXPECT_TRUE(readMailCfg(dir.path()).nezobrazovat);
}

TEST_F(MailFixture, ServerSettingsKeepThePasswordProtected)
{
    setServer(2525);
    QFile f(smtpConfigPath(app));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_FALSE(stored.contains("tajne-heslo")) << stored.constData();
    // The host is found in clear, so the missing password is not just the effect of a file that is
    // unreadable as a whole.
    EXPECT_TRUE(stored.contains("127.0.0.1"));
    const auto read = readSmtpSettings(app);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->password, QStringLiteral("tajne-heslo-k-serveru-delsi-nez-dvacet"));
    EXPECT_EQ(read->port, 2525);
    EXPECT_EQ(read->user, QStringLiteral("mzdy"));

    // A password written by hand is protected at its first reading.
    SavedVars hand;
    // The file is read whole and one variable replaced, so the host, port and user stay valid for
    // the readings that follow.
    ASSERT_TRUE(hand.read(smtpConfigPath(app)));
    hand.set(QStringLiteral("HESLO"), Value(QStringLiteral("rucne-zapsane")));
    ASSERT_TRUE(hand.write(smtpConfigPath(app)));
    // This reading has a side effect, it rewrites the file. The next one therefore already goes
    // through the protected form and must still give the same password.
    ASSERT_TRUE(readSmtpSettings(app));
    EXPECT_EQ(readSmtpSettings(app)->password, QStringLiteral("rucne-zapsane"));
    QFile again(smtpConfigPath(app));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_FALSE(again.readAll().contains("rucne-zapsane"));

    // Another installation's key cannot open it: said without the text.
    QFile::remove(QDir(app.startFolder).filePath(QStringLiteral("DATA_NAST/secrets.key")));
    QString error;
    // Without its key the reading yields no settings at all, rather than settings with an empty
    // password, and the caller learns why only through `error`.
    EXPECT_FALSE(readSmtpSettings(app, &error));
    EXPECT_EQ(error, QStringLiteral("Heslo k poštovnímu serveru nelze přečíst. Zadejte je znovu."));
}

TEST_F(MailFixture, TheSmtpWaySendsAtOnceAndTheOtherHandsOverToTheMailProgram)
{
    test::LocalSmtpServer server(QStringLiteral("mzdy"), QStringLiteral("tajne-heslo-k-serveru-delsi-nez-dvacet"));
    ASSERT_GT(server.port(), 0);
    // The server chooses its port, so it has to be running before the settings are saved.
    setServer(server.port());
    QFile file(dir.filePath(QStringLiteral("R0PASKY.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();

    writeCfg("MAIL=OUTLOOK\r\nZOBRAZOVAT=OFF\r\n");
    // The constructor takes both flags from mail.cfg, which is why the file is written first. They
    // are plain fields afterwards, and the test switches `outlook` by hand further down.
    MailHandOver m(app);
    EXPECT_TRUE(m.outlook);
    EXPECT_TRUE(m.nezobrazovat);
    m.addr_to = QStringLiteral("jan@example.cz");
    m.subject = QStringLiteral("Výplatní páska");
    m.text = QStringLiteral("V příloze najdete výplatní pásku.");
    m.att_add(file.fileName());
    // Each path is followed by a carriage return, the last one included.
    EXPECT_EQ(m.zobr_files, file.fileName() + u'\r');
    ASSERT_TRUE(m.send()) << messages().join(u'|').toStdString();
    // The message is already there when send() returns; nothing has to be waited for.
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0][u"subject"].toString(), QStringLiteral("Výplatní páska"));
    EXPECT_EQ(server.messages()[0][u"attachments"].toArray().size(), 1);
    EXPECT_FALSE(program.started(0));

    // The same object is sent again the other way, with its address, subject and attachment kept.
    m.outlook = false;
    m.addr_cc = QStringLiteral("kopie@example.cz");
    ASSERT_TRUE(m.send());
    const auto args = program.take();
    ASSERT_TRUE(args);
    EXPECT_EQ(args->last(), QStringLiteral("jan@example.cz"));
    EXPECT_TRUE(args->contains(file.fileName()));
    EXPECT_FALSE(args->contains(QStringLiteral("--cc"))) << "the mail program's way passes no copy";
    // Still one message: the second send did not reach the server as well.
    EXPECT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MailFixture, WithoutAServerTheWindowSaysSoAndPosta1FallsBack)
{
    // setServer is not called in this test, so mail.cfg asks for a way that has no server behind
    // it.
    writeCfg("MAIL=OUTLOOK\r\n");
    MailHandOver m(app);
    m.addr_to = QStringLiteral("jan@example.cz");
    EXPECT_FALSE(m.send());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Poštovní server pro odesílání e-mailů není nastaven.")});
    EXPECT_FALSE(program.started(0));

    // posta1: att_path without its backslash, the file found whatever the case of its name.
    QDir(dir.path()).mkpath(QStringLiteral("PRAC/pasky"));
    QFile f(dir.filePath(QStringLiteral("PRAC/pasky/p_0001.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    posta1 p(app);
    EXPECT_TRUE(p.outlook);
    p.to = QStringLiteral("jan@example.cz");
    p.cc = QStringLiteral("kopie@example.cz");
    p.subject = QStringLiteral("Páska");
    // The folder on disk is PRAC/pasky and the file p_0001.pdf. The arguments must carry the
    // spelling found on disk, as given by f.fileName(), not the one asked for here.
    p.att_path = dir.filePath(QStringLiteral("prac\\PASKY"));
    p.att_add(QStringLiteral("P_0001.PDF"));
    ASSERT_TRUE(p.send());
    // send() switches the flag itself when it falls back, so the object stays on the mail
    // program's way.
    EXPECT_FALSE(p.outlook);
    const auto args = program.take();
    ASSERT_TRUE(args);
    EXPECT_TRUE(args->contains(f.fileName())) << args->join(u' ').toStdString();
    EXPECT_FALSE(args->contains(QStringLiteral("kopie@example.cz")));
    EXPECT_EQ(messages().size(), 1) << "posta1 falls back without a message";

    p.new_();
    EXPECT_TRUE(p.to.isEmpty() && p.attachments.isEmpty() && p.att_nr == 0);
    // new_() empties the message but keeps the folder, so the next attachment can again be named
    // without it.
    EXPECT_FALSE(p.att_path.isEmpty());
}

TEST_F(MailFixture, ErrorMailGoesTheWayOfMailCfgAtOnce)
{
    test::LocalSmtpServer server(QStringLiteral("mzdy"), QStringLiteral("tajne-heslo-k-serveru-delsi-nez-dvacet"));
    ASSERT_GT(server.port(), 0);
    setServer(server.port());
    const ui::ErrorMail mail{QStringLiteral("podpora@example.cz"), QStringLiteral("Ohlášení chyby v programu DUFO"),
                             QStringLiteral("Program: DUFO\r\nČíslo chyby: 12\r\n")};
    // The window is switched on here, and still the message must be at the server when
    // sendErrorMail returns.
    writeCfg("mail=outlook\r\nzobrazovat=on\r\n");
    EXPECT_TRUE(sendErrorMail(app, mail));
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0][u"rcpt"].toArray()[0].toString(), QStringLiteral("podpora@example.cz"));
    // The CRLF line ends of the body arrive as plain LF.
    EXPECT_EQ(server.messages()[0][u"body"].toString(), QStringLiteral("Program: DUFO\nČíslo chyby: 12\n"));

    // The server settings are still in place, so it is mail.cfg, read again at each call, that
    // decides the way.
    writeCfg("MAIL=MAPI\r\n");
    EXPECT_TRUE(sendErrorMail(app, mail));
    const auto args = program.take();
    ASSERT_TRUE(args);
    EXPECT_EQ(args->last(), QStringLiteral("podpora@example.cz"));
    EXPECT_TRUE(args->contains(mail.subject));
}
